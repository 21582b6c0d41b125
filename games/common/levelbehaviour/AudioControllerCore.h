#pragma once
// The sources every level-behaviour game's audio controller may have, and the plays the
// manager asks of it. A source the scene does not set is skipped. The app's sound switch
// mutes these sources through the listener volume.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace games::levelbehaviour {

class AudioControllerCore : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _themeSource;
    engine::Ref<engine::AudioSource> _introSource;
    engine::Ref<engine::AudioSource> _fxSource;
    engine::Ref<engine::AudioSource> _ambientSource;
    // Whether PlayIntro starts the theme with the intro sound.
    bool introPlaysTheme = false;

    void PlayTheme();
    void PlayAmbient();
    void PlayIntro();
    void StopIntro();
};

} // namespace games::levelbehaviour
