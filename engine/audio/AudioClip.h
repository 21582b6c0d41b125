#pragma once
// A sound: interleaved float samples (mono or stereo) at the clip's own sample rate.
// Clips are shared, immutable data; sources and the mixer hold them by shared_ptr.
//
// Clips by key: "Sounds/<key>.wav" in the data folder when it exists; otherwise (the app
// ships no sound files) a short procedural sound chosen from the key (see ProceduralSound).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }   // samples per second
    int channels() const { return channels_; }
    int64_t samples() const { return frames_; }  // sample frames per channel
    float length() const { return rate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / rate_) : 0.0f; }
    const std::vector<float>& data() const { return data_; }
    float sample(int64_t frame, int channel) const {
        return data_[static_cast<size_t>(frame * channels_ + (channel < channels_ ? channel : 0))];
    }

    // A pure sine tone (tests and demos).
    static std::shared_ptr<AudioClip> tone(std::string name, float hz, float seconds, int sampleRate = 44100,
                                           float amplitude = 0.5f);
    // A WAV file (any PCM or float format SDL reads); nullptr with a log line on failure.
    static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& path);
    // The clip for a sound key, cached until the engine resets.
    static std::shared_ptr<AudioClip> forKey(const std::string& key);
    static void clearCache();

private:
    std::string name_;
    int rate_;
    int channels_;
    int64_t frames_;
    std::vector<float> data_;
};

} // namespace engine
