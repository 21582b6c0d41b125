#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

TweenManager& TweenManager::get() {
    static TweenManager m;
    return m;
}

void TweenManager::install() {
    if (installed_) return;
    installed_ = true;
    // Hooks persist across Engine::reset(); the shutdown hook only clears the tweens.
    Engine::addHook(Phase::Tweens, [] { TweenManager::get().step(Time::deltaTime, Time::unscaledDeltaTime); });
    Engine::addHook(Phase::Shutdown, [] { TweenManager::get().clear(); });
    reserve();
}

void TweenManager::reserve() {
    size_t want = static_cast<size_t>(std::max(0, tweenCapacity) + std::max(0, sequenceCapacity));
    if (list_.capacity() < want) list_.reserve(want);
}

void TweenManager::add(const std::shared_ptr<TweenCore>& c) {
    install();
    // A tween's clock starts when it is made: made during a frame, that frame's delta (which
    // ran before it existed) never reaches it.
    c->bornFrame = Engine::inFrame() ? Time::frameCount : -1;
    if (updating_) pending_.push_back(c);
    else list_.push_back(c);
}

void TweenManager::step(float scaledDt, float unscaledDt) {
    updating_ = true;
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = list_[i].get();
        if (!c->active || c->nested) {
            dirty_ = true;
            continue;
        }
        if (c->shouldDie()) {
            c->doKill(false);
            dirty_ = true;
            continue;
        }
        try {
            // Made earlier in this frame: started up at zero time; it advances from the next frame.
            const bool newThisFrame = c->bornFrame >= 0 && c->bornFrame == Time::frameCount;
            c->update(newThisFrame ? 0.0f : (c->unscaled ? unscaledDt : scaledDt));
        } catch (const std::exception& e) {
            // A throwing callback or setter ends its tween, not the frame.
            Log::error(std::string("Exception in tween: ") + e.what());
            c->doKill(false);
        }
        if (!c->active) dirty_ = true;
    }
    updating_ = false;
    compact();
}

void TweenManager::compact() {
    if (dirty_) {
        dirty_ = false;
        auto keep = std::remove_if(list_.begin(), list_.end(), [](const std::shared_ptr<TweenCore>& c) {
            if (c->nested) return true;  // the sequence owns it now
            if (!c->active) {
                c->release();
                return true;
            }
            return false;
        });
        list_.erase(keep, list_.end());
    }
    if (!pending_.empty()) {
        auto moved = std::move(pending_);
        pending_.clear();
        for (auto& c : moved) {
            if (c->nested) continue;
            if (!c->active) {
                c->release();
                continue;
            }
            list_.push_back(std::move(c));
        }
    }
}

void TweenManager::clear() {
    auto a = std::move(list_);
    auto b = std::move(pending_);
    list_.clear();
    pending_.clear();
    for (auto* v : {&a, &b})
        for (auto& c : *v) {
            c->active = false;
            c->release();
        }
    dirty_ = false;
    updating_ = false;
    reserve();
}

} // namespace engine::detail
