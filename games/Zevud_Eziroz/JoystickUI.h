#pragma once
// The on-screen joystick that steers the boat under command. Dragging moves the knob to the
// pointer, held within _maxRadius of the centre (reference units of the joystick's own
// space); from _tresholdRadius out it raises OnMoved with the knob's offset over _maxRadius
// (length up to 1). Letting go puts the knob back and raises OnReleased.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel_VazozirorEvuv {

class JoystickUI : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _joystickTransform;  // the knob
    float _tresholdRadius = 1;
    float _maxRadius = 50;

    engine::Event<engine::Vec2> OnMoved;
    engine::Event<> OnReleased;

    // Bound to dragging the joystick and to letting it go; other event data is ignored.
    void OnDrag(engine::BaseEventData& eventData);
    void OnDrop(engine::BaseEventData& eventData);

    // The knob at a point of the joystick's space (what a drag there does).
    void DragTo(engine::Vec2 local);
    // The knob back to the centre, and OnReleased (what letting go does).
    void Release();
};

} // namespace Quorvel_VazozirorEvuv
