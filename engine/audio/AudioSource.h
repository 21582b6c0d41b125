#pragma once
// A sound source on a scene object: a clip with volume, pitch and loop, played from the
// start with play(), and any number of overlapping one-shots. Volume and pitch changes
// reach the one-shots already playing (a one-shot keeps its own volume scale). Disabling
// or destroying the source stops everything it plays; a disabled source does not play.
// Sound ignores the time scale.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // the settings, not what plays
    QV_CLONABLE(AudioSource)

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> c);
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float p);   // clamped to [0, 3]
    bool loop() const { return loop_; }
    void setLoop(bool on);
    // Plays the clip whenever the source becomes enabled (default off).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void play();  // restarts the clip from the beginning
    void stop();  // stops the clip and every one-shot
    void pause();
    void unPause();
    void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);

    // The clip or a one-shot is playing (a paused clip is not).
    bool isPlaying() const;
    // Position of the clip in seconds.
    float time() const;
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Shot {
        AudioMixer::VoiceId id;
        float scale;
    };
    void prune() const;
    void stopVoices();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    AudioMixer::VoiceId main_ = 0;
    mutable std::vector<Shot> shots_;
};

} // namespace engine
