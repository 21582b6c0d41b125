/*
 * Plays one clip at a time on the component's object. start() makes a clip the playing one,
 * rewinds it and, when the component is active, registers it with AnimationSystem, which calls
 * animate() each frame. That moves time_ on and hands the old and new time to advance(), which
 * fires the events in between and then writes the pose. Event callbacks can stop, replace or
 * destroy the player, so advance() checks itself and playing_ again after them.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Animation::Animation(std::shared_ptr<const AnimationClip> clip) { addClip(std::move(clip)); }

// The copy shares the clips but starts idle: playing_, time_ and bindings_ keep their defaults.
Animation::Animation(const Animation& o)
    : Component(o), Animated(), playAutomatically(o.playAutomatically), speed(o.speed), unscaledTime(o.unscaledTime),
      clip_(o.clip_), clips_(o.clips_) {}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    clips_.push_back({std::move(name), clip});
    if (!clip_) clip_ = std::move(clip);
}

void Animation::setClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // Compares the clip itself, not its name, so setting a listed clip again adds no second entry.
    if (clip_ && std::none_of(clips_.begin(), clips_.end(), [&](const Named& n) { return n.clip == clip_; }))
        clips_.push_back({clip_->name(), clip_});
}

std::shared_ptr<const AnimationClip> Animation::getClip(const std::string& name) const {
    for (auto& n : clips_)
        if (n.name == name) return n.clip;
    return nullptr;
}

bool Animation::play() {
    if (!clip_) return false;
    start(clip_);
    return true;
}

bool Animation::play(const std::string& name) {
    auto c = getClip(name);
    if (!c) {
        Log::warning("Animation: no clip named " + name);
        return false;
    }
    start(c);
    return true;
}

void Animation::start(std::shared_ptr<const AnimationClip> c) {
    playing_ = std::move(c);
    time_ = 0;
    // Cached objects are matched to curves by index, so they must not carry over to another clip.
    bindings_.clear();
    if (isActiveAndEnabled()) {
        AnimationSystem::add(this, this);
        advance(-1, 0);
    }
}

void Animation::stop() { playing_.reset(); }

bool Animation::isPlaying(const std::string& name) const {
    return playing_ && getClip(name) == playing_;
}

void Animation::onEnable() {
    AnimationSystem::add(this, this);
    if (playAutomatically && clip_) start(clip_);
}

void Animation::onDisable() {
    AnimationSystem::remove(this);
    playing_.reset();
}

void Animation::advance(float from, float to) {
    GameObject* go = gameObject();
    auto c = playing_;  // events may stop or replace the clip
    if (!go || !c) return;
    Ref<Animation> self(this);
    float len = c->length();
    if (c->loop() && len > 0) {
        int k = from < 0 ? 0 : static_cast<int>(std::floor(from / len));
        // Each pass covers one loop. With len 2, from 1.5 and to 4.5, the passes run events in 1.5
        // to 2, -1 to 2 and -1 to 0.5; the -1 lets events at 0 fire in each new loop. guard caps
        // one step at 1000 loops.
        for (int guard = 0; guard < 1000 && self && static_cast<float>(k) * len <= to; ++k, ++guard) {
            float base = static_cast<float>(k) * len;
            float lf = from - base;
            if (lf < 0) lf = -1;
            c->fireEvents(*go, lf, std::min(len, to - base));
            if (playing_ != c) return;
        }
        if (self && playing_ == c) c->sample(*go, std::fmod(std::max(0.0f, to), len), bindings_);
        return;
    }
    c->fireEvents(*go, from, std::min(to, len));
    if (!self || playing_ != c) return;
    c->sample(*go, std::clamp(to, 0.0f, len), bindings_);
    if (self && playing_ == c && to >= len) playing_.reset();  // finished on the last frame
}

void Animation::animate(float scaledDt, float unscaledDt) {
    if (!playing_) return;
    double from = time_;
    time_ += static_cast<double>(unscaledTime ? unscaledDt : scaledDt) * speed;
    advance(static_cast<float>(from), static_cast<float>(time_));
}

} // namespace engine
