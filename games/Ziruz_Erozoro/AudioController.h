#pragma once
// The game's sounds: the theme and the intro sound, which the intro starts together, and the
// effect source playing the first entry of each effect kind.
#include "games/Ziruz_Erozoro/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_ZiruzErozoro {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {
public:
    AudioController() {
        fxChoice = games::levelbehaviour::FxChoice::First;
        introPlaysTheme = true;
    }
};

} // namespace Quorvel_ZiruzErozoro
