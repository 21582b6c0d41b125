/*
 * Places and sizes the shadow from the ball's position each frame, and picks the sorting orders of
 * both.
 */
#include "games/Table_Tennis/Q55_BallShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

using namespace engine;

void Q55_BallShadow::lateUpdate() {
    Transform* b = ball.get();
    if (!b) return;
    const Vec3 p = b->position();
    const bool overTable = std::fabs(p.x) <= tableHalfSize.x && std::fabs(p.z) <= tableHalfSize.y && p.y >= tableTopY;
    const float groundY = overTable ? tableTopY : floorY;
    transform()->setPosition({p.x, groundY + 0.01f, p.z});
    // At height 2 over the table the scale is 1 - 2 * 0.12 = 0.76; beside it the floor is 5 below,
    // and 0.4 is raised to 0.45.
    const float s = std::clamp(1.0f - (p.y - groundY) * 0.12f, 0.45f, 1.0f);
    transform()->setLocalScale({s, 1, s});
    if (MeshRenderer* r = shadowRenderer.get()) r->sortingOrder = overTable ? shadowOrderTable : shadowOrderFloor;
    if (MeshRenderer* r = ballRenderer.get()) r->sortingOrder = p.y < tableTopY ? ballOrderBelow : ballOrderAbove;
}
