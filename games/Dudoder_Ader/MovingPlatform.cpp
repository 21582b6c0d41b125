/*
 * Moves a platform's body sideways by a looping tween that runs a share of the loop from 0 to 1,
 * which PathOffset turns into an offset from the origin taken in start.
 */
#include "games/Dudoder_Ader/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace Quorvel_DudoderAder {

using namespace engine;

Vec2 MovingPlatform::PathOffset(float t) const {
    // Four legs of equal length: to the left end, back, to the right end, back.
    const float along = std::clamp(t, 0.0f, 1.0f) * 4;
    // At t = 1 along is 4; the min keeps leg 3 with f = 1, offset 0. Leg 4 with f = 0 would jump
    // to the right end.
    const int leg = std::min(3, static_cast<int>(along));
    const float f = along - static_cast<float>(leg);
    const float o = _moveOffset;
    switch (leg) {
    case 0: return {-o * f, 0};
    case 1: return {-o * (1 - f), 0};
    case 2: return {o * f, 0};
    default: return {o * (1 - f), 0};
    }
}

void MovingPlatform::start() {
    const float loop = LoopSeconds();
    if (loop <= 0) return;
    _origin = transform()->localPosition();
    Ref<MovingPlatform> self(this);
    _moveTween = Tweens::fromTo<float>(
                     this, [] { return 0.0f; },
                     [self](float t) {
                         MovingPlatform* p = self.get();
                         Rigidbody2D* body = p ? p->PlatformBody.get() : nullptr;
                         if (!body) return;
                         const Vec2 offset = p->PathOffset(t);
                         const Vec3 local{p->_origin.x + offset.x, p->_origin.y + offset.y, p->_origin.z};
                         Transform* parent = p->transform()->parent();
                         // The path is local to the parent, while the body is moved in world
                         // space.
                         const Vec3 world = parent ? parent->transformPoint(local) : local;
                         body->movePosition({world.x, world.y});
                     },
                     0.0f, 1.0f, loop)
                     .setEase(Ease::Linear)
                     .setLoops(-1, LoopType::Restart);
}

// The tween loops without end, so it has to be killed here.
void MovingPlatform::onDestroy() { _moveTween.kill(); }

} // namespace Quorvel_DudoderAder
