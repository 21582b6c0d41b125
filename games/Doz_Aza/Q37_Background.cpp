/*
 * Keeps the clouds around the plane: once it is further away than the offset on either axis, the
 * whole layer jumps to it, keeping its own z, and every cloud present gets a new tilt and, if
 * there are sprites, a random picture.
 */
#include "games/Doz_Aza/Q37_Background.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;

void Q37_Background::update() {
    Q37_Player* p = player.get();
    if (!p) return;
    const Vec3 at = p->transform()->position();
    const Vec3 here = transform()->position();
    // A distance equal to the offset still counts as near.
    if (std::fabs(at.x - here.x) <= static_cast<float>(cloudOffsetX) && std::fabs(at.y - here.y) <= static_cast<float>(cloudOffsetY))
        return;
    transform()->setPosition({at.x, at.y, here.z});
    for (const auto& ref : clouds) {
        SpriteRenderer* cloud = ref.get();
        if (!cloud) continue;
        if (!cloudSprites.empty())
            cloud->sprite = cloudSprites[static_cast<size_t>(Random::range(0, static_cast<int>(cloudSprites.size())))];
        cloud->transform()->setLocalEulerAngles({0, 0, static_cast<float>(Random::range(0, 30))});
    }
}
