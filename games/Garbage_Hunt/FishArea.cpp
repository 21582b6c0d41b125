/*
 * Holds the fish crossing one area, each with the handle of its event subscription. AddFish
 * chooses a start beyond the entry side, subscribes and sets the fish swimming; its FishComplete
 * is then raised again with the area added. A finished fish keeps its slot until the listener
 * calls RemoveFish.
 */
#include "games/Garbage_Hunt/FishArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

bool FishArea::AddFish(Fish* fish) {
    if (!fish) return false;
    const std::string quoted = "\"" + fish->gameObject()->name() + "\"";
    for (auto& [f, h] : _fishes)
        if (f.get() == fish) {
            Log::error("Area " + gameObject()->name() + " was tried given a duplicate fish " + quoted);
            return false;
        }
    if (FishCount() >= MaxFishesPerArea) {
        Log::error("Area " + gameObject()->name() + " was tried given too much fish " + quoted);
        return false;
    }
    BoxCollider* box = _collider.get();
    // Without a collider the band shrinks to the area's own position, so start and end lie at most
    // the random offset apart before any push.
    const Bounds b = box ? box->bounds() : Bounds(transform()->position(), Vec3{});
    const float r = Random::range(0.0f, 1.0f);
    const bool leftRight = _direction == FishDirection::LeftRight;
    // With a band from -4 to 4 and r at 0.5, a left-to-right fish starts at -4.5 and ends at 4;
    // the other way it runs from 4.5 to -4.
    float startX = leftRight ? b.min().x - r : b.max().x + r;
    const float endX = leftRight ? b.max().x : b.min().x;
    // Twelve steps of 0.3 limit the push to 3.6. With another fish at -4.5, a start of -4.4 moves
    // to -4.7, then -5.0, and settles at -5.3, the first one at least 0.6 away.
    for (int i = 0; i < 12; ++i) {
        bool close = false;
        for (auto& [f, h] : _fishes)
            if (Fish* other = f.get()) close = close || std::fabs(other->transform()->localPosition().x - startX) < 0.6f;
        if (!close) break;
        startX += leftRight ? -0.3f : 0.3f;
    }
    // The handler captures this area, so the handle must be removed before the area goes.
    const EventHandle h = fish->FishComplete.add(this, [this](Fish* f, bool done) { FishComplete.raise(this, f, done); });
    _fishes.emplace_back(fish, h);
    fish->MoveX(endX, _fishBaseMoveSpeed);
    fish->transform()->setParent(transform(), true);
    fish->transform()->setPosition({startX, b.center.y, b.center.z});
    fish->transform()->setRotation(leftRight ? Quat{} : Quat::euler({0, 180, 0}));
    return true;
}

// Lets go of the fish without hiding or destroying it; a fish not listed here is ignored.
// FishController calls this while the fish's FishComplete is still being raised.
void FishArea::RemoveFish(Fish* fish) {
    auto it = std::find_if(_fishes.begin(), _fishes.end(), [&](const auto& p) { return p.first.get() == fish; });
    if (it == _fishes.end()) return;
    if (Fish* f = it->first.get()) f->FishComplete.remove(it->second);
    _fishes.erase(it);
}

void FishArea::RemoveFish() {
    if (_fishes.empty()) {
        Log::error("Area " + gameObject()->name() + " does not contain any fish, but tried to remove");
        return;
    }
    RemoveFish(_fishes.back().first.get());
    if (!_fishes.empty() && !_fishes.back().first) _fishes.pop_back();
}

// Unlike RemoveFish, this destroys the fish as well, so the pool entries for them go dead.
void FishArea::Clear() {
    for (auto& [f, h] : _fishes)
        if (Fish* fish = f.get()) {
            fish->FishComplete.remove(h);
            GameObject::destroy(fish->gameObject());
        }
    _fishes.clear();
}

void FishArea::onDestroy() {
    // The fish may outlive the area; a handler left on one would call into a destroyed object.
    for (auto& [f, h] : _fishes)
        if (Fish* fish = f.get()) fish->FishComplete.remove(h);
    _fishes.clear();
}

} // namespace Quorvel_GarbageHunt
