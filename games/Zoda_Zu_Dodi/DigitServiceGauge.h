#pragma once
// The number: its label shows the value in hundredths, rounded to the nearest whole number
// with halves to even (0.625 shows 62).
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/Zoda_Zu_Dodi/ServiceGauge.h"

namespace Quorvel_ZodaZuDodi {

class DigitServiceGauge : public ServiceGauge {
public:
    engine::Ref<engine::Text> _text;

    void setValue(float value) override;
};

} // namespace Quorvel_ZodaZuDodi
