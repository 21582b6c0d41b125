/*
 * Spaces tick j evenly along local x: with length 4 and denominator 8, j = 2 sits at -1.
 */
#include "games/Zoda_Zu_Dodi/LinearGaugeScale.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void LinearGaugeScale::PlaceLine(Transform& line, int32_t j, int32_t denominator) const {
    line.setLocalPosition({_length / static_cast<float>(denominator) * static_cast<float>(j) - _length / 2, 0, 0});
    line.setLocalRotation(Quat::identity());
}

} // namespace Quorvel_ZodaZuDodi
