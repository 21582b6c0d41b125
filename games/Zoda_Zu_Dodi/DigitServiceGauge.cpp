#include "games/Zoda_Zu_Dodi/DigitServiceGauge.h"

#include <string>

#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

void DigitServiceGauge::setValue(float value) {
    ServiceGauge::setValue(value);
    engine::Text* text = _text.get();
    if (!text) return;
    std::string shown = std::to_string(ZodaMath::RoundToEven(_value * 100));
    // The gauge is set every frame: the label changes only with its number.
    if (text->text() != shown) text->setText(std::move(shown));
}

} // namespace Quorvel_ZodaZuDodi
