/*
 * Places each tick by turning an up vector of length _radius through that tick's angle.
 */
#include "games/Zoda_Zu_Dodi/CircularGaugeScale.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void CircularGaugeScale::PlaceLine(Transform& line, int32_t j, int32_t denominator) const {
    // A counter-clockwise turn about the view axis.
    const float r = angle / 2 - angle / static_cast<float>(denominator) * static_cast<float>(j);
    // With angle 60 and 4 ticks, j = 0, 2 and 4 give 30, 0 and -30 degrees.
    const Vec3 position = Quat::euler(0, 0, r) * Vec3{0, _radius, 0};
    line.setLocalPosition(position);
    line.setLocalRotation(Quat::lookRotation({0, 0, 1}, position));
}

} // namespace Quorvel_ZodaZuDodi
