/*
 * Turns pointer drags round a wheel into a running angle, and the angle into one component of the
 * dot's speed. A press fixes the wheel's centre and the starting angle, each drag adds the change
 * since the last event, and a release zeroes the dot's speeds. The update then unwinds the free
 * wheel and shows its angle; it never writes a speed, so the unwinding does not move the dot.
 */
#include "games/prototypes/Q53/Q53_SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "games/prototypes/Q53/Q53_dotMovement.h"

using namespace engine;

void Q53_SteeringWheel::start() {
    if (GameObject* e = UI_Element.get()) rectT = RectTransform::of(e);
    InitEventsSystem();
}

void Q53_SteeringWheel::InitEventsSystem() {
    GameObject* e = UI_Element.get();
    if (!e) return;
    auto* trigger = e->getComponent<EventTrigger>();
    if (!trigger) trigger = e->addComponent<EventTrigger>();
    Ref<Q53_SteeringWheel> self(this);
    trigger->on(EventTriggerType::PointerDown).add(this, [self](BaseEventData& d) {
        if (auto* p = dynamic_cast<PointerEventData*>(&d); p && self) self->PressEvent(*p);
    });
    trigger->on(EventTriggerType::Drag).add(this, [self](BaseEventData& d) {
        if (auto* p = dynamic_cast<PointerEventData*>(&d); p && self) self->DragEvent(*p);
    });
    trigger->on(EventTriggerType::PointerUp).add(this, [self](BaseEventData& d) {
        if (auto* p = dynamic_cast<PointerEventData*>(&d); p && self) self->ReleaseEvent(*p);
    });
}

float Q53_SteeringWheel::angleFromUp(Vec2 offset) {
    const float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // At the centre there is no direction, and dividing by the length would fail.
    if (len < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, for which acos gives no number.
    const float c = std::clamp(offset.y / len, -1.0f, 1.0f);
    return std::acos(c) / kDeg2Rad;
}

void Q53_SteeringWheel::PressEvent(PointerEventData& eventData) {
    wheelBeingHeld = true;
    const Vec3 world = rectT ? rectT->position() : transform()->position();
    // The pressing camera, else the camera the wheel's canvas is seen through.
    Camera* cam = eventData.pressEventCamera.get();
    if (!cam)
        if (Canvas* canvas = gameObject()->getComponentInParent<Canvas>()) cam = canvas->eventCamera();
    // The centre must be in screen units like the pointer's position; without a camera the world
    // position is used as it is.
    if (cam) {
        const Vec3 s = cam->worldToScreenPoint(world);
        centerPoint = {s.x, s.y};
    } else {
        centerPoint = {world.x, world.y};
    }
    // Starts from the finger's own angle, so the first drag adds just the movement since the
    // press.
    wheelPrevAngle = angleFromUp(eventData.position - centerPoint);
}

void Q53_SteeringWheel::DragEvent(PointerEventData& eventData) {
    const Vec2 offset = eventData.position - centerPoint;
    const float a = angleFromUp(offset);
    if (offset.x != 0 || offset.y != 0) {
        // The angle from up is unsigned: a clockwise turn raises it on the right half and lowers
        // it on the left. Going from 30 to 40 on the right, or from 40 to 30 on the left, adds 10
        // either way.
        if (offset.x > 0) wheelAngle += a - wheelPrevAngle;
        else wheelAngle -= a - wheelPrevAngle;
    }
    if (Q53_dotMovement* dot = player.get(); dot && Time::deltaTime > 0) {
        // At 90 degrees and 60 frames a second this is 90 * 60 / 3600 = 1.5. The dot multiplies by
        // the frame time again, so the frame rate largely cancels out.
        const float speed = wheelAngle / Time::deltaTime / 3600;
        (ID == 0 ? dot->horVel : dot->verVel) = speed;
    }
    wheelPrevAngle = a;
}

void Q53_SteeringWheel::ReleaseEvent(PointerEventData&) {
    if (Q53_dotMovement* dot = player.get()) {
        dot->horVel = 0;
        dot->verVel = 0;
    }
    wheelBeingHeld = false;
}

void Q53_SteeringWheel::update() {
    if (!wheelBeingHeld && !approximately(wheelAngle, 0)) {
        const float step = wheelReleasedSpeed * Time::deltaTime;
        // Snaps to 0 within one step, otherwise the wheel would swing back and forth round it.
        if (std::fabs(wheelAngle) <= step) wheelAngle = 0;
        else wheelAngle -= wheelAngle > 0 ? step : -step;
    }
    // Positive z rotation is counter-clockwise, hence the minus for a clockwise angle.
    if (RectTransform* r = rectT.get()) r->setLocalEulerAngles({0, 0, -wheelAngle});
}
