/*
 * Plays the game's one-shot clips on the effect source and chains the two stamp sounds in a
 * routine. _stampRoutine holds that routine's id while its second sound is still due, and
 * PlayStamp reads it to tell whether there is something to cut short.
 */
#include "games/Lets_Hire/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;

void AudioController::awake() {
    if (AudioController* older = Instance.get(); older && older != this) GameObject::destroy(older->gameObject());
    Instance = this;
}

void AudioController::playOnce(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (AudioSource* source = _fxSource.get()) source->playOneShot(clip);
}

void AudioController::PlayStamp(bool accepted) {
    if (_stampRoutine) {
        stopRoutine(_stampRoutine);
        if (AudioSource* source = _fxSource.get()) source->stop();
    }
    _stampRoutine = startRoutine(StampRoutine(accepted));
}

Routine AudioController::StampRoutine(bool accepted) {
    playOnce(_stampClip);
    auto wait = seconds(kPageAfterStamp);
    co_await wait;
    playOnce(accepted ? _pageFlipClip : _pageCrumpleClip);
    // Cleared at the end so that the next PlayStamp neither stops a finished routine nor cuts off
    // the page sound still playing.
    _stampRoutine = 0;
}

void AudioController::PlayClock() { playOnce(_clockClip); }
void AudioController::PlayFinish() { playOnce(_finishClip); }

void AudioController::StopTheme() {
    if (AudioSource* source = _themeSource.get()) source->stop();
}

} // namespace Quorvel_zizuVodazeze
