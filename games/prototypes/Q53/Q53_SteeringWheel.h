#pragma once
// One of Q53's steering wheels (ID 0: the dot's horizontal speed, ID 1: its vertical one).
// Turning it clockwise grows its angle; the dot's speed component follows the angle while
// it is dragged, both speeds stop when either wheel is let go, and a free wheel turns back
// to 0 at wheelReleasedSpeed degrees a second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class Q53_dotMovement;

class Q53_SteeringWheel : public engine::Component {
public:
    int ID = 0;
    engine::Ref<Q53_dotMovement> player;
    engine::Ref<engine::GameObject> UI_Element;
    engine::Ref<engine::RectTransform> rectT;
    engine::Vec2 centerPoint{};
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200;
    float wheelAngle = 0, wheelPrevAngle = 0;
    bool wheelBeingHeld = false;

    void start() override;
    void update() override;
    void InitEventsSystem();
    void PressEvent(engine::PointerEventData& eventData);
    void DragEvent(engine::PointerEventData& eventData);
    void ReleaseEvent(engine::PointerEventData& eventData);
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    // The unsigned angle in degrees (0..180) between up and an offset; 0 for a tiny offset.
    static float angleFromUp(engine::Vec2 offset);
};
