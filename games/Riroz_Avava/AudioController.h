#pragma once
// The game's sounds: the theme, the intro source (not used by this game) and the effect
// source with the effect list of the scene.
#include "games/Riroz_Avava/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_RirozAvava {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {};

} // namespace Quorvel_RirozAvava
