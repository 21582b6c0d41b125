#pragma once
// The app's sound system: one mixer, one backend, and the record of what played.
//
// The backend is chosen at the first sound or frame: the SDL audio device in the window
// runtime (unless QUORVEL_AUDIO=null), the null backend otherwise. Every voice started
// through here is recorded (clip, source, frame, time, volume, listener volume, pitch,
// loop, one-shot, and when it ended), which is what headless tests read. Everything is
// cleared when the engine resets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioBackend;
class NullAudioBackend;

struct AudioPlayRecord {
    AudioMixer::VoiceId voice = 0;
    std::string clip;
    std::string source;      // the source's object name; empty for app-wide sounds
    int64_t frame = 0;
    double time = 0;         // unscaled seconds
    float volume = 1;        // source volume times the one-shot scale
    float listenerVolume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    int64_t endFrame = -1;   // -1 while it plays
    double endTime = -1;
    bool ended() const { return endFrame >= 0; }
};

class Audio {
public:
    // Hooks into the frame loop (idempotent).
    static void install();

    static AudioMixer& mixer();
    static const char* backendName();
    // The null backend when it is the one in use, else nullptr.
    static NullAudioBackend* nullBackend();
    // Replaces the backend (tests, or a device chosen by the app).
    static void setBackend(std::unique_ptr<AudioBackend> b);

    // Starts a voice and records it; 0 when there is nothing to play.
    static AudioMixer::VoiceId start(const AudioMixer::VoiceParams& p, const std::string& source, bool oneShot);
    // Stops a voice and records its end.
    static void stop(AudioMixer::VoiceId v);
    // An app-wide sound not tied to a source.
    static AudioMixer::VoiceId playOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1);

    static const std::vector<AudioPlayRecord>& played();
    static const AudioPlayRecord* record(AudioMixer::VoiceId v);
    // Records of a clip, oldest first.
    static std::vector<AudioPlayRecord> playedClip(const std::string& clip);

    static constexpr size_t kMaxRecords = 4096;
};

} // namespace engine
