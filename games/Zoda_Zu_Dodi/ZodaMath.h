#pragma once
// The station's number rules: rounding to the nearest whole number with halves to even, and
// the angles of the knobs and gauges (degrees, clockwise from the screen's up direction,
// brought into (-180, 180]).
#include <cstdint>

#include "engine/core/Math.h"

namespace Quorvel_ZodaZuDodi {

class ZodaMath {
public:
    // The nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4); held
    // within the 32-bit range, and 0 for a value that is not a number.
    static int32_t RoundToEven(float value);
    // The remainder of division by 360 (keeping the sign), then less 360 above 180 or plus
    // 360 below -180.
    static float NormalizeAngle(float degrees);
    // The clockwise angle from the screen's up direction to the direction from `from` to
    // `to` (screen points, y up): right of `from` is 90, left -90, straight below 180.
    static float ClockwiseAngleFromUp(engine::Vec2 from, engine::Vec2 to);
};

} // namespace Quorvel_ZodaZuDodi
