#pragma once
// The game's five sources, played directly by the manager: the intro sound, the theme, the
// finish sound (the cube has died), the end sound (with the end video) and the ambient loop.
// There is no effect list: the ice cube plays its own clips.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_DudoderAder {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    engine::Ref<engine::AudioSource> _finishSource;
    engine::Ref<engine::AudioSource> _endSource;

    engine::AudioSource* IntroSource() const { return _introSource.get(); }
    engine::AudioSource* ThemeSource() const { return _themeSource.get(); }
    engine::AudioSource* FinishSource() const { return _finishSource.get(); }
    engine::AudioSource* EndSource() const { return _endSource.get(); }
    engine::AudioSource* AmbientSource() const { return _ambientSource.get(); }
};

} // namespace Quorvel_DudoderAder
