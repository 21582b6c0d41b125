/*
 * Stores the value through the base class first, then slides the sprite linearly by the stored
 * _value.
 */
#include "games/Zoda_Zu_Dodi/LinearServiceGauge.h"

namespace Quorvel_ZodaZuDodi {

void LinearServiceGauge::setValue(float value) {
    ServiceGauge::setValue(value);
    if (engine::Transform* t = _spriteTransform.get()) t->setLocalPosition(_minOffset + (_maxOffset - _minOffset) * _value);
}

} // namespace Quorvel_ZodaZuDodi
