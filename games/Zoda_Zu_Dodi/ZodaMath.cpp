/*
 * Rounds values and brings angles into a half turn either way.
 */
#include "games/Zoda_Zu_Dodi/ZodaMath.h"

#include <cmath>

namespace Quorvel_ZodaZuDodi {

int32_t ZodaMath::RoundToEven(float value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(static_cast<double>(value));  // the default rounding: to nearest, ties to even
    // The limits come before the cast, because casting an out-of-range double is undefined.
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

float ZodaMath::NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod leaves less than a full turn, so one correction is enough: 270 gives -90.
    if (a > 180) a -= 360;
    else if (a < -180) a += 360;
    return a;
}

float ZodaMath::ClockwiseAngleFromUp(engine::Vec2 from, engine::Vec2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    constexpr float kDegrees = 57.29577951308232f;
    return NormalizeAngle(std::atan2(dx, dy) * kDegrees);
}

} // namespace Quorvel_ZodaZuDodi
