/*
 * Clamps the value to 0..1 before it is stored and drawn: 1.3 becomes 1, a full-width fill.
 */
#include "games/Ziruz_Erozoro/RefillBar.h"

#include <algorithm>

namespace Quorvel_ZiruzErozoro {

void RefillBar::setValue(float v) {
    _value = std::clamp(v, 0.0f, 1.0f);
    if (engine::Transform* pivot = _fillPivot.get()) {
        engine::Vec3 s = pivot->localScale();
        pivot->setLocalScale({_value, s.y, s.z});
    }
}

} // namespace Quorvel_ZiruzErozoro
