#pragma once
// The game's sounds: the music and the rain on sources of their own, the intro music and the
// effects on the controller's own source. One per scene: it becomes Instance when it wakes
// and leaves it when destroyed; every operation is static and does nothing when no
// controller is live.
//
// Once the round has started the music (PlayBG), it is played again whenever it has
// stopped, with a shower of rain on the rain source.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/Zeriz_Iridev/AudioType.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_ZerizIridev {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    static inline engine::Ref<AudioController> Instance;

    engine::Ref<engine::AudioSource> _backgroundMusic;
    engine::Ref<engine::AudioSource> _backgroundRain;
    engine::Ref<engine::AudioSource> _source;  // the controller's own
    std::shared_ptr<engine::AudioClip> _introMusic;
    std::shared_ptr<engine::AudioClip> _rain;
    std::vector<std::shared_ptr<engine::AudioClip>> _sounds;  // by AudioType
    bool _started = false;

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void PlayIntro();
    static void PlayBG();
    static void ToggleRain(bool active);
    static void Play(AudioType audioType, float volume);
    // An entry of the list by its number (animation events); out of range plays nothing.
    static void PlayIndex(int audioIndex, float volume);
    static void Stop();
};

} // namespace Quorvel_ZerizIridev
