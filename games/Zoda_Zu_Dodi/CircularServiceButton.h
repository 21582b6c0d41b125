#pragma once
// The knob: its value turns it between _minAngle and _maxAngle (degrees clockwise from up).
// A drag points it at the finger: the finger's angle about the knob (clockwise from the
// screen's up direction) is snapped to the nearest tick, halves to even, and clamped, so a
// finger below the knob sends it to the nearer end.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/ServiceButton.h"

namespace Quorvel_ZodaZuDodi {

class CircularServiceButton : public ServiceButton {
public:
    float _minAngle = -135;
    float _maxAngle = 135;
    engine::Ref<engine::Transform> _rotation;  // what turns

    void setValue(float value) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    // The value a finger at `pointer` gives a knob at `knob` (screen points).
    float ValueAt(engine::Vec2 knob, engine::Vec2 pointer) const;
};

} // namespace Quorvel_ZodaZuDodi
