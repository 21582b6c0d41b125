/*
 * Moves a fish along world x towards _endX and raises FishComplete when it arrives or is caught.
 * MoveX starts the swim, and Swimming gates update, so a resting fish costs nothing per frame.
 */
#include "games/Garbage_Hunt/Fish.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

void Fish::MoveX(float endX, float baseMoveSpeed) {
    _endX = endX;
    _baseMoveSpeed = baseMoveSpeed;
    Swimming = true;
}

void Fish::update() {
    if (!Swimming) return;
    Vec3 p = transform()->position();
    const float d = _endX - p.x;
    // The margin of 0.15 counts as arrived, which keeps a fish from stepping back and forth across
    // _endX.
    if (std::fabs(d) > 0.15f) {
        GameManager* m = GameManager::Instance.get();
        const float factor = GarbageHuntRules::FishSpeedFactor(m ? m->PlayerLevel : 1);
        p.x += (d >= 0 ? 1.0f : -1.0f) * Time::deltaTime * _baseMoveSpeed * factor;
        transform()->setPosition(p);
        return;
    }
    // Cleared before the event, so a listener that calls MoveX at once is not undone afterwards.
    Swimming = false;
    FishComplete.raise(this, true);
}

void Fish::Catch() {
    Swimming = false;
    FishComplete.raise(this, false);
}

void Fish::ResetFish() {
    // Being inactive is also what marks the fish as free for FishController.
    gameObject()->setActive(false);
    transform()->setPosition({-100, -100, -100});
}

} // namespace Quorvel_GarbageHunt
