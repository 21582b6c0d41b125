#pragma once
// The vertical slider: the handle moves along its parent's y axis.
#include "games/Zoda_Zu_Dodi/SliderServiceButton.h"

namespace Quorvel_ZodaZuDodi {

class VerticalServiceButton : public SliderServiceButton {
public:
    VerticalServiceButton() : SliderServiceButton(1) {}
};

} // namespace Quorvel_ZodaZuDodi
