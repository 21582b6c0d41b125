/*
 * Chases the ball with a target point clamped to the min and max box, then sets the roll in
 * lateUpdate, from where that frame's move ended. Movement waits for canMove, switched by the
 * match handler that start subscribes once. Without a ball the position freezes, yet the roll is
 * still set.
 */
#include "games/Table_Tennis/Q55_OpponentController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Table_Tennis/Q55_BallController.h"
#include "games/Table_Tennis/Q55_MatchController.h"

using namespace engine;

void Q55_OpponentController::start() {
    if (Q55_BallController* b = ball.get()) ballDistance = Vec3::distance(b->transform()->position(), transform()->position());
    if (Q55_MatchController* m = matchController.get(); m && !subscribed_) {
        subscribed_ = true;
        m->onMatchStateChanged.add(this, [this](Q55::MATCH_STATE s) { ControlOpponentBehaviour(s); });
    }
}

bool Q55_OpponentController::isOpponent(const GameObject* o) const {
    if (!o) return false;
    if (o == gameObject()) return true;
    const Transform* parent = o->transform()->parent();
    return parent && parent == transform();
}

void Q55_OpponentController::update() {
    if (!canMove) return;
    Q55_BallController* b = ball.get();
    if (!b) return;
    const Vec3 ballPos = b->transform()->position();
    Vec3 pos = transform()->position();
    const float distance = Vec3::distance(ballPos, pos);
    // Within hitDistance the last target is kept.
    if (distance > hitDistance)
        targetPosition = {std::clamp(ballPos.x, minX, maxX), std::clamp(ballPos.y, minY, maxY), std::clamp(ballPos.z, minZ, maxZ)};
    // A new record distance raises or lowers the target to 1.5, overriding the clamped height.
    if (distance >= ballDistance) {
        ballDistance = distance;
        targetPosition.y = 1.5f;
    }
    const Vec3 toTarget = targetPosition - pos;
    const float step = speed * Time::deltaTime;
    const float left = toTarget.length();
    // Landing on the target when it is within one step prevents overshoot and a division by zero.
    transform()->setPosition(left <= step || left <= 0 ? targetPosition : pos + toTarget * (step / left));
}

void Q55_OpponentController::lateUpdate() {
    const Vec3 p = transform()->position();
    // At z 7, x -3 gives -45 degrees and x 3 gives -135; below z 4 the angle turns positive and is
    // clamped to 0.
    const float roll = std::clamp(std::atan2(4 - p.z, -p.x) * kRad2Deg, -180.0f, 0.0f);
    const Vec3 e = transform()->eulerAngles();
    transform()->setEulerAngles({e.x, e.y, roll});
}
