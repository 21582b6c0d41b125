/*
 * Keeps a gauge's reading, clamped so that it stays within 0..1.
 */
#include "games/Zoda_Zu_Dodi/ServiceGauge.h"

#include <algorithm>

namespace Quorvel_ZodaZuDodi {

void ServiceGauge::setValue(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

} // namespace Quorvel_ZodaZuDodi
