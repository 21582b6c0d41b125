#pragma once
// Ticks in a row of _length along the scale's right axis, centred on it, from the left end
// (tick 0) to the right end.
#include "games/Zoda_Zu_Dodi/GaugeScale.h"

namespace Quorvel_ZodaZuDodi {

class LinearGaugeScale : public GaugeScale {
public:
    float _length = 4;

protected:
    void PlaceLine(engine::Transform& line, int32_t j, int32_t denominator) const override;
};

} // namespace Quorvel_ZodaZuDodi
