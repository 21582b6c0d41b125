/*
 * Keeps one star in play: a pick-up raises the controller's two counters and moves the same object
 * to a new place instead of removing it.
 */
#include "games/Doz_Aza/Q37_StarCollectible.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;

void Q37_StarCollectible::start() {
    Q37Collectible::start();
    moveNearPlane();
}

void Q37_StarCollectible::moveNearPlane() {
    Vec3 p{};
    // Without a plane the offsets count from the origin.
    if (Q37_Player* pl = player.get()) p = pl->transform()->position();
    const int dx = Random::range(-maxOffsetX, maxOffsetX);
    const int dy = Random::range(-maxOffsetY, maxOffsetY);
    transform()->setPosition({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy), 0});
}

void Q37_StarCollectible::pickedUp() {
    Q37_MainController* c = mc.get();
    if (c) {
        ++c->numberOfCollectedStars;
        ++c->numberOfCollectedStarsAtLevel;
        // Called after both counters have risen, so it sees the new star.
        c->controlLevel();
    }
    moveNearPlane();
    if (c) c->playFxBySoundState(Q37::eQ37FxSoundStates::COLLECT_STAR);
}
