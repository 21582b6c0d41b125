/*
 * Steers the camera by the ball's position: update picks one of the three path points that start
 * has filled and tweens toward it.
 */
#include "games/Table_Tennis/Q55_CameraController.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "games/Table_Tennis/Q55_BallController.h"

using namespace engine;

void Q55_CameraController::start() { path = {Vec3{-2.5f, 8, -9.5f}, Vec3{0, 8, -9.5f}, Vec3{2.5f, 8, -9.5f}}; }

const Vec3& Q55_CameraController::pathPointFor(float ballX) const {
    // The edges belong to the lower third: x = -1.5 still gives the left point and 1.5 the middle
    // one.
    if (ballX <= -1.5f) return path[0];
    if (ballX <= 1.5f) return path[1];
    return path[2];
}

void Q55_CameraController::update() {
    Q55_BallController* b = ball.get();
    if (!b) return;
    const Vec3 ballPos = b->transform()->position();
    if (ballPos.z <= kFollowZ) {
        // Each such frame starts the move afresh from where the camera is.
        if (previousTween_.isActive()) previousTween_.kill();
        previousTween_ = camTween;
        Transform* t = transform();
        camTween = tweenMove(t, pathPointFor(ballPos.x), kMoveSeconds).onUpdate([t] { t->lookAt(kLookAt); });
    }
    // Runs with or without a move under way, and keeps the other two angles.
    const Vec3 e = transform()->eulerAngles();
    if (e.z != 0) transform()->setEulerAngles({e.x, e.y, 0});
}
