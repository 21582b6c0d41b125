/*
 * Turns the needle to the stored value: with the default angles 0.25 gives a = -45, a z rotation
 * of +45.
 */
#include "games/Zoda_Zu_Dodi/CircularServiceGauge.h"

#include "engine/core/Transform.h"

namespace Quorvel_ZodaZuDodi {

void CircularServiceGauge::setValue(float value) {
    ServiceGauge::setValue(value);
    const float a = _minAngle + (_maxAngle - _minAngle) * _value;
    transform()->setLocalRotation(engine::Quat::euler(0, 0, -a));
}

} // namespace Quorvel_ZodaZuDodi
