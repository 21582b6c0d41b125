#pragma once
// The time machine's sounds on five sources: the intro's ambient loop (full volume during
// the intro, 0.4 under the rounds), the typing loop, the clock's gears and ambience (a clock
// sound stops the one before), the clock's ticks, and the other effects. Each effect type has
// one clip, a source and a volume (kFxRoutes).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Vadu_Vorudar/AudioFxType.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"

namespace Quorvel_VaduVorudar {

class AudioController : public games::levelbehaviour::AudioControllerBase<AudioFxType> {
public:
    enum class Source { Fx, ClockFx, Clock };
    struct Route {
        AudioFxType type;
        Source source;
        float volume;
        bool stopFirst;  // the source is stopped, then the clip plays once on it
    };
    static const Route kFxRoutes[11];

    static constexpr float kIntroVolume = 1;
    static constexpr float kUnderRoundsVolume = 0.4f;

    // _introSource (the base's) holds the ambient loop.
    engine::Ref<engine::AudioSource> _introTypingSource;
    engine::Ref<engine::AudioSource> _clockSource;
    engine::Ref<engine::AudioSource> _clockFxSource;

    AudioController();

    void PlayFx(AudioFxType type);
    void PlayIntro();
    void OnIntroEnd();
    void ToggleTyping(bool active);
};

} // namespace Quorvel_VaduVorudar
