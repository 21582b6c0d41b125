/*
 * Eases a camera over the sea, either dragging it with a finger or following the selected ship.
 * Each update counts down the return timer, pulls the camera back into its bounds, then lets pan
 * or follow set new targets on the two axis tweens, which moveCamera advances last. The pointer
 * handlers only switch between these two modes and forget the old finger.
 */
#include "games/Vazoziror_Evuv/Q32_MapScrollController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "games/Vazoziror_Evuv/Q32_MainController.h"

using namespace engine;

void Q32_MapScrollController::AxisTween::restart(float current, float target, float seconds) {
    from = current;
    to = target;
    duration = seconds;
    elapsed = 0;
    active = true;
}

// With from 0, to 10 and a duration of 0.5, an elapsed 0.25 gives t = 0.5, eased 0.75 and the
// value 7.5. A duration of zero or less lands on the target at once.
float Q32_MapScrollController::AxisTween::advance(float current, float dt) {
    if (!active) return current;
    elapsed += dt;
    const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    if (t >= 1) active = false;
    const float eased = 1 - (1 - t) * (1 - t);  // out-quad
    return from + (to - from) * eased;
}

void Q32_MapScrollController::start() {
    Camera* c = cam.get();
    if (!c) return;
    // The gentle swell of the sea: a slow, faint roll of the camera, for ever.
    shake_ = tweenShakeRotation(c->transform(), 2, 0.1f, 1, 15, true).setLoops(-1).bindTo(this);
    // The camera looks at the sea at a slant, so its own y is not the y it shows. Adding this
    // offset to a ship's y brings the ship to the middle of the view.
    if (Q32_MainController* g = mc.get())
        if (auto centre = g->seaPointOfViewport({0.5f, 0.5f})) followOffsetY = c->transform()->position().y - centre->y;
}

void Q32_MapScrollController::onPointerDown(PointerEventData&) {
    scrollingActive = true;
    haveStart_ = false;
    usedFinger_ = -1;
}

void Q32_MapScrollController::onPointerUp(PointerEventData&) {
    scrollingActive = false;
    haveStart_ = false;
    usedFinger_ = -1;
}

void Q32_MapScrollController::update() {
    Camera* c = cam.get();
    if (!c) return;
    returnToSelectedShipTimer -= Time::deltaTime;
    if (returnToSelectedShipTimer < 0) returnToShip = true;
    clampCamera();
    if (!scrollingActive) follow();
    else pan();
    moveCamera();
}

void Q32_MapScrollController::pan() {
    Camera* c = cam.get();
    Q32_MainController* g = mc.get();
    const int n = Input::touchCount();
    if (!c || !g || n < 1) return;
    returnToShip = false;
    returnToSelectedShipTimer = returnToSelectedShipTimerReset;
    int index = 0;
    // With two or more touches, a first one in the top fifth of the view is passed over for the
    // second.
    if (n >= 2) {
        const Vec3 first = c->screenToViewportPoint({Input::getTouch(0).position.x, Input::getTouch(0).position.y, 0});
        if (first.y > 0.8f) index = 1;
    }
    const Touch touch = Input::getTouch(index);
    const auto at = g->seaPointOfScreen(touch.position);
    if (!at) return;
    // A new or changed finger only sets the anchor, so the view does not jump to it.
    if (touch.phase == TouchPhase::Began || !haveStart_ || touch.fingerId != usedFinger_) {
        touchStartPos = *at;
        haveStart_ = true;
        usedFinger_ = touch.fingerId;
        return;
    }
    if (touch.phase != TouchPhase::Moved) return;
    touchMovePos = *at;
    touchDeltaPos = touchMovePos - touchStartPos;
    const Vec3 p = c->transform()->position();
    // The camera moves against the drag: from sea x 5 to 8 the delta is 3, and a camera at 0 heads
    // for -3.
    targetPos = {p.x - touchDeltaPos.x, p.y - touchDeltaPos.y};
    // The axes are tested apart, so a drag past the side bounds can still scroll up or down.
    if (targetPos.x >= minX && targetPos.x <= maxX) xTween.restart(p.x, targetPos.x, panSeconds);
    if (targetPos.y >= minY && targetPos.y <= maxY) yTween.restart(p.y, targetPos.y, panSeconds);
}

void Q32_MapScrollController::follow() {
    Q32_MainController* g = mc.get();
    Camera* c = cam.get();
    if (!returnToShip || !g || !c) return;
    Rigidbody* body = g->currentRigidbody.get();
    if (!body || body->destroyRequested()) return;
    const Vec3 ship = body->transform()->position();
    const Vec3 p = c->transform()->position();
    targetPos = {ship.x, ship.y + followOffsetY};
    // Restarted every frame, the tween covers a share of the remaining way each time, about 4.4 %
    // at 60 frames a second.
    if (targetPos.x >= minX && targetPos.x <= maxX) xTween.restart(p.x, targetPos.x, followSeconds);
    if (targetPos.y >= minY && targetPos.y <= maxY) yTween.restart(p.y, targetPos.y, followSeconds);
    returnToSelectedShipTimer = returnToSelectedShipTimerReset;
}

void Q32_MapScrollController::moveCamera() {
    Camera* c = cam.get();
    if (!c || (!xTween.active && !yTween.active)) return;
    Transform* t = c->transform();
    Vec3 p = t->position();
    const float dt = Time::deltaTime;
    p.x = xTween.advance(p.x, dt);
    p.y = yTween.advance(p.y, dt);
    t->setPosition(p);
}

void Q32_MapScrollController::clampCamera() {
    Camera* c = cam.get();
    if (!c) return;
    Transform* t = c->transform();
    // Half the view's extent at depth 0 (nothing for a perspective camera).
    const Vec3 hi = c->viewportToWorldPoint({1, 1, 0}), lo = c->viewportToWorldPoint({0, 0, 0});
    const float w = std::abs(hi.x - lo.x) / 2, h = std::abs(hi.y - lo.y) / 2;
    Vec3 p = t->position();
    // std::clamp needs ordered limits. If w were 40 the low limit would be 11 and the high one
    // -11, so std::max lifts the high one to 11.
    p.x = std::clamp(p.x, minX + w, std::max(minX + w, maxX - w));
    p.y = std::clamp(p.y, minY - h, maxY + h);
    t->setPosition(p);
}
