#pragma once
// The harbour's sounds: the ambient loop of the round, the theme and the intro sound (both
// started with the intro), the effect source with the effect list (the first entry of a kind
// plays), and the service source with one sound per service. A service sound asked for at
// once plays on the service source; one asked for after a delay plays on the effect source.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Rurudi_Zurezudazo/AudioFxType.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"
#include "games/Rurudi_Zurezudazo/ServiceAudioFxData.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_RurudiZurezudazo {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {
public:
    engine::Ref<engine::AudioSource> _serviceFxSource;
    std::vector<ServiceAudioFxData> _serviceAudioFxData;

    AudioController();

    using AudioControllerBase::PlayFx;
    void PlayFx(RequestType type, float delay = 0);
};

} // namespace Quorvel_RurudiZurezudazo
