#pragma once
// Small generated sounds standing in for sound files: every key gets its own sound, the
// same on every run and machine. Words in the key pick the kind (music and ambience keys
// loop softly; "correct" rises, "wrong" falls, "click" clicks, "explosion" bursts...), a
// hash of the whole key picks pitch, length and colour, so two keys rarely sound alike.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class ProceduralSound {
public:
    enum class Kind { Tone, RisingChirp, FallingChirp, Sweep, Click, NoiseBurst, Music, Ambience };

    static constexpr int kSampleRate = 22050;

    static Kind kindFor(const std::string& key);
    static std::shared_ptr<AudioClip> make(const std::string& key);
    // A stable 64-bit hash of the key (FNV-1a).
    static uint64_t hash(const std::string& key);
};

} // namespace engine
