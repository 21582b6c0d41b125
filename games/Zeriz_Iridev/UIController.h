#pragma once
// The game's interface controller: the plain end panel of the level-behaviour games (the
// round's end routine shows it).
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_ZerizIridev {

class UIController : public games::levelbehaviour::UIControllerBase {};

} // namespace Quorvel_ZerizIridev
