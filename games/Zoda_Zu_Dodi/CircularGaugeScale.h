#pragma once
// Ticks on an arc of `angle` degrees at _radius, centred on the scale's up direction, from
// the left end (tick 0) to the right end; each line points away from the centre.
#include "games/Zoda_Zu_Dodi/GaugeScale.h"

namespace Quorvel_ZodaZuDodi {

class CircularGaugeScale : public GaugeScale {
public:
    float _radius = 0.2f;
    float angle = 60;

protected:
    void PlaceLine(engine::Transform& line, int32_t j, int32_t denominator) const override;
};

} // namespace Quorvel_ZodaZuDodi
