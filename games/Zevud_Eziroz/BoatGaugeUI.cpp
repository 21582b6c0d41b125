/*
 * Shows the commanded boat's throttle: choosing a boat writes the reading at once, and the frame
 * update then refreshes it from that same boat.
 */
#include "games/Zevud_Eziroz/BoatGaugeUI.h"

#include <cmath>
#include <string>

namespace Quorvel_VazozirorEvuv {

using namespace engine;

void BoatGaugeUI::setCurrentBoat(Boat* boat) {
    _currentBoat = boat;
    const bool shown = boat != nullptr;
    if (Image* logo = _boatLogo.get()) {
        logo->gameObject()->setActive(shown);
        if (boat) logo->setSprite(boat->Logo());
    }
    if (Text* speed = _speedText.get()) speed->gameObject()->setActive(shown);
    if (GameObject* waves = _waves.get()) waves->setActive(shown);
    setSpeedPercentage(boat ? boat->Throttle() : 0.0f);
}

void BoatGaugeUI::setSpeedPercentage(float value) {
    if (Image* fill = _boatSpeedFill.get()) fill->setFillAmount(clamp01(value));
    // Only the fill is clamped to 0..1; the number is not. Rounding up makes a slight throttle
    // read 1 (0.01 x 16 = 0.16), while 0.5 reads 8.
    if (Text* speed = _speedText.get()) speed->setText(std::to_string(static_cast<long long>(std::ceil(value * kSpeedScale))));
}

void BoatGaugeUI::update() {
    if (Boat* boat = _currentBoat.get()) setSpeedPercentage(boat->Throttle());
}

} // namespace Quorvel_VazozirorEvuv
