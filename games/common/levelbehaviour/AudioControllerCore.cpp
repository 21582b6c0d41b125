/*
 * Starts and stops a scene's sounds on request, passing over a source that is unset or destroyed.
 * StopIntro silences the intro source alone, so a theme that PlayIntro started with it plays on.
 */
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace games::levelbehaviour {

namespace {
void play(const engine::Ref<engine::AudioSource>& s) {
    if (engine::AudioSource* source = s.get()) source->play();
}
} // namespace

void AudioControllerCore::PlayTheme() { play(_themeSource); }

void AudioControllerCore::PlayAmbient() { play(_ambientSource); }

void AudioControllerCore::PlayIntro() {
    play(_introSource);
    if (introPlaysTheme) play(_themeSource);
}

void AudioControllerCore::StopIntro() {
    if (engine::AudioSource* source = _introSource.get()) source->stop();
}

} // namespace games::levelbehaviour
