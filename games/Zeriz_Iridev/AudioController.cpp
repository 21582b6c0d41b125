/*
 * Plays the game's sounds through static calls that reach the one live controller in Instance and
 * do nothing when there is none. The intro music and effects share _source as one-shots, while
 * music and rain have their own sources. PlayBG sets _started, and from then on update restarts
 * the music and rain whenever the track ends.
 */
#include "games/Zeriz_Iridev/AudioController.h"

#include "engine/core/GameObject.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

// A null clip keeps the one already on the source. Looping stays off so that isPlaying turns false
// at the track's end, which update waits for.
void playOnce(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!source) return;
    source->stop();
    if (clip) source->setClip(clip);
    source->setLoop(false);
    source->setVolume(volume);
    source->play();
}

} // namespace

void AudioController::awake() {
    Instance = this;
    if (!_source) _source = gameObject()->getComponent<AudioSource>();
}

void AudioController::onDestroy() {
    // Clears only its own entry, so an old controller destroyed late doesn't remove its successor.
    if (Instance.get() == this) Instance = nullptr;
}

void AudioController::update() {
    if (!_started) return;
    AudioSource* music = _backgroundMusic.get();
    if (!music || music->isPlaying()) return;
    playOnce(music, nullptr, 1);
    // Rain starts again from its beginning too, even if it was still playing.
    playOnce(_backgroundRain.get(), _rain, 0.6f);
}

void AudioController::PlayIntro() {
    AudioController* a = Instance.get();
    if (!a) return;
    if (AudioSource* s = a->_source.get(); s && a->_introMusic) s->playOneShot(a->_introMusic, 0.9f);
    playOnce(a->_backgroundRain.get(), a->_rain, 0.4f);
}

void AudioController::PlayBG() {
    AudioController* a = Instance.get();
    if (!a) return;
    // Cuts off the intro music, which plays on this source.
    if (AudioSource* s = a->_source.get()) s->stop();
    if (AudioSource* s = a->_backgroundRain.get()) s->stop();
    if (AudioSource* s = a->_backgroundMusic.get()) s->stop();
    playOnce(a->_backgroundMusic.get(), nullptr, 0.8f);
    playOnce(a->_backgroundRain.get(), a->_rain, 0.4f);
    a->_started = true;
}

void AudioController::ToggleRain(bool active) {
    AudioController* a = Instance.get();
    if (!a) return;
    AudioSource* rain = a->_backgroundRain.get();
    if (!rain) return;
    if (active) {
        if (!rain->isPlaying()) playOnce(rain, a->_rain, 0.4f);
    } else if (rain->isPlaying()) {
        rain->stop();
    }
}

void AudioController::Play(AudioType audioType, float volume) { PlayIndex(static_cast<int>(audioType), volume); }

void AudioController::PlayIndex(int audioIndex, float volume) {
    AudioController* a = Instance.get();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!a || audioIndex < 0 || static_cast<size_t>(audioIndex) >= a->_sounds.size()) return;
    const auto& clip = a->_sounds[static_cast<size_t>(audioIndex)];
    if (AudioSource* s = a->_source.get(); s && clip) s->playOneShot(clip, volume);
}

// Silences effects and intro music only; background music and rain go on.
void AudioController::Stop() {
    AudioController* a = Instance.get();
    if (!a) return;
    if (AudioSource* s = a->_source.get()) s->stop();
}

} // namespace Quorvel_ZerizIridev
