#pragma once
// The harbour's sounds: the theme (started as the intro ends) and the effect source with
// the scene's effect list, each kind played by its first entry. The round's end cancels
// effects still waiting and stops the effect source.
#include "games/Zevud_Eziroz/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_VazozirorEvuv {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {
public:
    AudioController() { fxChoice = games::levelbehaviour::FxChoice::First; }
    void OnFinish();
};

} // namespace Quorvel_VazozirorEvuv
