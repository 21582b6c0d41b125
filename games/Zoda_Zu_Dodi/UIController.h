#pragma once
// The station's intro panel, skip button and end panel, which shows once the blur image has
// faded in.
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_ZodaZuDodi {

class UIController : public games::levelbehaviour::UIControllerBase {};

} // namespace Quorvel_ZodaZuDodi
