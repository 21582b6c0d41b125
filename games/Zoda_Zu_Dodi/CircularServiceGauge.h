#pragma once
// The needle: its value turns it clockwise between _minAngle and _maxAngle (degrees from up).
#include "games/Zoda_Zu_Dodi/ServiceGauge.h"

namespace Quorvel_ZodaZuDodi {

class CircularServiceGauge : public ServiceGauge {
public:
    float _minAngle = -90;
    float _maxAngle = 90;

    void setValue(float value) override;
};

} // namespace Quorvel_ZodaZuDodi
