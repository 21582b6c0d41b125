#pragma once
// The mixer: any number of voices, each a clip played at a volume and pitch (pitch by
// resampling with linear interpolation, so pitch 2 is an octave up and twice as fast),
// looping or not, summed into interleaved stereo float frames and scaled by the master
// volume. Thread-safe: the audio device pulls mix() from its own thread while the main
// thread starts and changes voices. Knows nothing of devices, so tests mix into buffers.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

class AudioMixer {
public:
    using VoiceId = uint64_t;
    struct VoiceParams {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        double startSeconds = 0;  // position in the clip
    };

    explicit AudioMixer(int outputRate = 44100);

    int outputRate() const { return rate_; }

    // 0 when there is nothing to play.
    VoiceId play(const VoiceParams& p);
    void stop(VoiceId v);
    void stopAll();
    void setVolume(VoiceId v, float volume);
    void setPitch(VoiceId v, float pitch);
    void setLoop(VoiceId v, bool loop);
    void setPaused(VoiceId v, bool paused);
    void setTime(VoiceId v, double seconds);

    bool isPlaying(VoiceId v) const;  // exists, not ended (paused voices count)
    bool isPaused(VoiceId v) const;
    double time(VoiceId v) const;     // clip seconds; 0 when gone
    size_t voiceCount() const;

    float masterVolume() const;
    void setMasterVolume(float v);

    // Writes `frames` stereo frames (2 * frames floats), advancing every voice.
    void mix(float* out, int frames);
    // Voices that came to their end by themselves since the last call.
    std::vector<VoiceId> takeFinished();

    static constexpr float kMaxPitch = 3.0f;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double pos;  // clip frames
        float volume, pitch;
        bool loop, paused;
    };
    Voice* find(VoiceId v);
    const Voice* find(VoiceId v) const;

    int rate_;
    mutable std::mutex m_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> finished_;
    VoiceId next_ = 0;
    float master_ = 1;
};

} // namespace engine
