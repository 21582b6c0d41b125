#include "games/Lets_Hire/ClockController.h"

#include "engine/core/Math.h"

namespace Quorvel_zizuVodazeze {

float ClockController::HourAngle(float t) const {
    return ((_startMinutes / 60.0f + _startHours) / 12.0f) * 360.0f + ((_endHours - _startHours) / 12.0f) * 360.0f * t;
}

float ClockController::MinuteAngle(float t) const {
    return (_startMinutes / 60.0f) * 360.0f + ((_endMinutes - _startMinutes) / 720.0f + (_endHours - _startHours)) * 360.0f * t;
}

void ClockController::SetNormalizedTime(float t) {
    // The transforms turn counter-clockwise for a positive z, so the clockwise angle is negated.
    if (engine::Transform* h = _hourHand.get()) h->setLocalRotation(engine::Quat::euler(0, 0, -HourAngle(t)));
    if (engine::Transform* m = _minuteHand.get()) m->setLocalRotation(engine::Quat::euler(0, 0, -MinuteAngle(t)));
}

} // namespace Quorvel_zizuVodazeze
