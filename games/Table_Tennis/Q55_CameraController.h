#pragma once
// The Q55 camera: while the ball is on the player's side of z 2.25, it moves in 2 s toward
// the path point over the ball's third of the table (a new move every such frame), looking at
// the middle of the table at every step, and keeps its roll at 0.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Q55_BallController;

class Q55_CameraController : public engine::Component {
public:
    static constexpr float kFollowZ = 2.25f;
    static constexpr float kMoveSeconds = 2;
    static constexpr engine::Vec3 kLookAt{0, 0.25f, 2.25f};

    engine::Ref<Q55_BallController> ball;
    std::array<engine::Vec3, 3> path{};
    engine::Tween camTween;
    bool isCameraTweenActive = false;  // kept for the record; nothing reads it

    void start() override;
    void update() override;

    // The path point for a ball at x: left third, middle, right third.
    const engine::Vec3& pathPointFor(float ballX) const;

private:
    // The move started the frame before: a new move takes its first step only in the frame
    // after it is made, so the last one goes on for that step, then gives way.
    engine::Tween previousTween_;
};
