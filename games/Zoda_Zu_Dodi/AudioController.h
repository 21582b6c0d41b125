#pragma once
// The station's sounds: the theme (started with the intro sound and kept after it), the intro
// sound, the ambient loop of the round and the effect source, each effect played by the first
// entry of its kind.
#include "games/Zoda_Zu_Dodi/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_ZodaZuDodi {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {
public:
    AudioController() {
        fxChoice = games::levelbehaviour::FxChoice::First;
        introPlaysTheme = true;
    }
};

} // namespace Quorvel_ZodaZuDodi
