/*
 * Starts and plays the slope game's sounds on shared sources. Missing sources and clips are
 * skipped without a message.
 */
#include "games/Vozozi_Ruzazevu/AudioController.h"

#include <string>

#include "engine/core/Log.h"

namespace Quorvel_VozoziRuzazevu {

using namespace engine;

namespace {
// A source that is still playing is left alone, so calling PlayBg again does not restart the wind
// or the ski hiss.
void playOnceIfSilent(const Ref<AudioSource>& ref, const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = ref.get();
    if (!source || !clip || source->isPlaying()) return;
    source->setClip(clip);
    source->play();
}
} // namespace

bool AudioController::valid(SoundType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kSoundCount;
}

void AudioController::PlayIntro() {
    if (AudioSource* theme = _themeSource.get()) {
        theme->setVolume(1.0f);
        theme->play();
    }
}

void AudioController::PlayBg() {
    // This only lowers the volume; PlayIntro is what starts the theme and sets it back to 1.0.
    if (AudioSource* theme = _themeSource.get()) theme->setVolume(0.25f);
    playOnceIfSilent(_ambientSource, _ambient);
    playOnceIfSilent(_skiSource, _skiFx);
}

void AudioController::PlayFx(SoundType soundType) {
    // The check has to come before the indexing below: a cast value of 7 would read past the seven
    // clips.
    if (!valid(soundType)) {
        Log::error(Log::format("Specified argument was out of the range of valid values. (Parameter 'soundType') Actual value was {0}.",
                               {std::to_string(static_cast<int>(soundType))}));
        return;
    }
    const auto& clip = _clips[static_cast<size_t>(soundType)];
    if (AudioSource* fx = _fxSource.get(); fx && clip) fx->playOneShot(clip);
}

} // namespace Quorvel_VozoziRuzazevu
