#pragma once
// The game's intro panel, skip button and end panel.
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_RirozAvava {

class UIController : public games::levelbehaviour::UIControllerBase {};

} // namespace Quorvel_RirozAvava
