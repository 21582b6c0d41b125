#pragma once
// A platform that swings sideways: from where it was placed its body runs a looping path
// through the local points (-_moveOffset, 0), (0, 0), (_moveOffset, 0) and back to (0, 0),
// at an even speed, one loop in 10 / _moveSpeed seconds, for ever. The body is kinematic and
// follows the path through movePosition in the physics steps, so a cube resting on it is
// carried along. The movement dies with the platform.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "games/Dudoder_Ader/Platform.h"

namespace Quorvel_DudoderAder {

class MovingPlatform : public Platform {
public:
    QV_CLONABLE(MovingPlatform)

    float _moveOffset = 5;
    float _moveSpeed = 5;
    engine::Tween _moveTween;

    // The seconds of one loop.
    float LoopSeconds() const { return _moveSpeed > 0 ? 10 / _moveSpeed : 0; }
    // The local offset from the start after a share t (0..1) of a loop.
    engine::Vec2 PathOffset(float t) const;

    void start() override;
    void onDestroy() override;

private:
    engine::Vec3 _origin;
};

} // namespace Quorvel_DudoderAder
