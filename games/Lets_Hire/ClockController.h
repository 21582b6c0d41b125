#pragma once
// The wall clock: two hands turned from the start time to the end time as the play runs.
// Angles are clockwise from twelve; with the defaults the hour hand goes from three to nine
// and the minute hand turns six times.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvel_zizuVodazeze {

class ClockController : public engine::Component {
public:
    engine::Ref<engine::Transform> _hourHand;
    engine::Ref<engine::Transform> _minuteHand;
    float _startHours = 3;
    float _startMinutes = 0;
    float _endHours = 9;
    float _endMinutes = 0;

    // t: elapsed over play time.
    void SetNormalizedTime(float t);
    float HourAngle(float t) const;
    float MinuteAngle(float t) const;
};

} // namespace Quorvel_zizuVodazeze
