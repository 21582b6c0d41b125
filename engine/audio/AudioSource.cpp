/*
 * Controls the voices one scene object plays: a main voice for its clip and a list of one-shots.
 * Settings are kept here and pushed to live voices when they change, while starting and stopping
 * go through Audio so that they are recorded. Voices may end by themselves, so stored ids can be
 * stale; the mixer ignores those, and prune drops them from the one-shot list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// main_, paused_ and shots_ keep their defaults; with shared ids, destroying the copy would
// silence the original.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip_(o.clip_), volume_(o.volume_), pitch_(o.pitch_), loop_(o.loop_), playOnAwake_(o.playOnAwake_) {}

void AudioSource::prune() const {
    auto& m = Audio::mixer();
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return !m.isPlaying(s.id); }),
                 shots_.end());
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    // Setting the same clip again does not interrupt it. One-shots keep playing in either case.
    if (c == clip_) return;
    if (main_) {
        Audio::stop(main_);
        main_ = 0;
        paused_ = false;
    }
    clip_ = std::move(c);
}

void AudioSource::setVolume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    auto& m = Audio::mixer();
    if (main_) m.setVolume(main_, volume_);
    prune();
    // The scale applies on top of the source volume: 0.5 with a one-shot scale of 0.4 gives 0.2.
    for (auto& s : shots_) m.setVolume(s.id, volume_ * s.scale);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::isfinite(p) ? std::clamp(p, 0.0f, AudioMixer::kMaxPitch) : 1.0f;
    auto& m = Audio::mixer();
    if (main_) m.setPitch(main_, pitch_);
    prune();
    for (auto& s : shots_) m.setPitch(s.id, pitch_);
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    if (main_) Audio::mixer().setLoop(main_, on);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source");
        return;
    }
    if (main_) Audio::stop(main_);
    // Cleared before the clip check, so a source without a clip holds no old voice.
    main_ = 0;
    paused_ = false;
    if (!clip_) return;
    main_ = Audio::start({clip_, volume_, pitch_, loop_, 0}, gameObject() ? gameObject()->name() : "", false);
}

void AudioSource::stop() {
    stopVoices();
}

void AudioSource::stopVoices() {
    if (main_) Audio::stop(main_);
    main_ = 0;
    paused_ = false;
    for (auto& s : shots_) Audio::stop(s.id);
    shots_.clear();
}

void AudioSource::pause() {
    // Pauses the main voice only; one-shots go on. An ended voice is left alone, so paused_ is set
    // only for one that can resume.
    if (!main_ || !Audio::mixer().isPlaying(main_)) return;
    Audio::mixer().setPaused(main_, true);
    paused_ = true;
}

void AudioSource::unPause() {
    if (!main_ || !paused_) return;
    Audio::mixer().setPaused(main_, false);
    paused_ = false;
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source");
        return;
    }
    float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 0.0f;
    prune();
    auto id = Audio::start({c, volume_ * scale, pitch_, false, 0}, gameObject() ? gameObject()->name() : "", true);
    if (id) shots_.push_back({id, scale});
}

bool AudioSource::isPlaying() const {
    auto& m = Audio::mixer();
    // The mixer counts paused voices as playing, hence the separate paused_ test.
    if (main_ && !paused_ && m.isPlaying(main_)) return true;
    prune();
    return !shots_.empty();
}

float AudioSource::time() const {
    // Also 0 once the clip has ended, because the mixer no longer knows the voice.
    return main_ ? static_cast<float>(Audio::mixer().time(main_)) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    // Without a main voice this has no effect, and play starts from 0 regardless.
    if (main_) Audio::mixer().setTime(main_, seconds);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stopVoices(); }
// Harmless after onDisable: the ids are already cleared.
void AudioSource::onDestroy() { stopVoices(); }

} // namespace engine
