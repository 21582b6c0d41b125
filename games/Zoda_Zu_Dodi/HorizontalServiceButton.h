#pragma once
// The horizontal slider: the handle moves along its parent's x axis.
#include "games/Zoda_Zu_Dodi/SliderServiceButton.h"

namespace Quorvel_ZodaZuDodi {

class HorizontalServiceButton : public SliderServiceButton {
public:
    HorizontalServiceButton() : SliderServiceButton(0) {}
};

} // namespace Quorvel_ZodaZuDodi
