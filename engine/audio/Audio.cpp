/*
 * Plays sound through one process-wide state: a mixer, the backend that outputs it and a list of
 * play records. A sound enters through start, which gets a voice from the mixer and appends a
 * record. That record is closed by stop or, when the voice ends by itself, by the per-frame hook
 * that collects finished voices from the mixer. The shutdown hook empties the state but leaves the
 * hooks installed, so the next frame or sound picks a backend again.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDemo.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct State {
    bool installed = false;
    AudioMixer mixer{44100};
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioPlayRecord> records;
};
// Built on the first call, because g_autoInstalled below already needs it during static
// initialization.
State& st() {
    static State s;
    return s;
}

void ensureBackend() {
    auto& s = st();
    // The first choice sticks: a window opened later does not replace a null backend.
    if (s.backend) return;
    const char* env = std::getenv("QUORVEL_AUDIO");
    bool wantDevice = WindowRuntime::window() != nullptr && !(env && std::strcmp(env, "null") == 0);
    if (wantDevice) {
        auto dev = std::make_unique<SdlAudioBackend>();
        if (dev->open(s.mixer)) {
            s.backend = std::move(dev);
            return;
        }
    }
    // Also reached when the device fails to open, so callers can use the backend without a null
    // check.
    auto null = std::make_unique<NullAudioBackend>();
    null->open(s.mixer);
    s.backend = std::move(null);
}

void markEnded(AudioMixer::VoiceId v) {
    auto& r = st().records;
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (it->voice == v) {
            // A voice can be reported twice, by stop and by takeFinished; the first end is the one
            // kept. A voice whose record was already trimmed is ignored.
            if (!it->ended()) {
                it->endFrame = Time::frameCount;
                it->endTime = Time::unscaledTime;
            }
            return;
        }
}

void frame() {
    auto& s = st();
    ensureBackend();
    s.backend->frame(Time::unscaledDeltaTime);
    // Collected after the backend's frame, so a voice that ends during that call gets this frame
    // as its end.
    for (auto v : s.mixer.takeFinished()) markEnded(v);
}

void shutdown() {
    auto& s = st();
    if (s.backend) s.backend->close();
    s.backend.reset();
    s.mixer.stopAll();
    s.mixer.setMasterVolume(1);
    s.records.clear();
    AudioClip::clearCache();
    AudioDemo::reset();
}

} // namespace

void Audio::install() {
    auto& s = st();
    if (s.installed) return;
    s.installed = true;
    Engine::addHook(Phase::PostRender, frame);
    Engine::addHook(Phase::Shutdown, shutdown);
    AudioDemo::install();
}

// Installed as soon as the audio module is part of the program.
namespace {
[[maybe_unused]] const bool g_autoInstalled = (Audio::install(), true);
}

AudioMixer& Audio::mixer() {
    install();
    return st().mixer;
}

const char* Audio::backendName() {
    install();
    ensureBackend();
    return st().backend->name();
}

NullAudioBackend* Audio::nullBackend() {
    install();
    ensureBackend();
    return dynamic_cast<NullAudioBackend*>(st().backend.get());
}

void Audio::setBackend(std::unique_ptr<AudioBackend> b) {
    install();
    auto& s = st();
    if (s.backend) s.backend->close();
    s.backend = std::move(b);
    // With a null or unopenable backend none is left, and ensureBackend makes the default choice
    // at the next sound or frame.
    if (s.backend && !s.backend->open(s.mixer)) s.backend.reset();
}

AudioMixer::VoiceId Audio::start(const AudioMixer::VoiceParams& p, const std::string& source, bool oneShot) {
    install();
    ensureBackend();
    auto& s = st();
    AudioMixer::VoiceId id = s.mixer.play(p);
    if (!id) return 0;
    AudioPlayRecord r;
    r.voice = id;
    // A nonzero id means the mixer accepted the clip, so it is not null here.
    r.clip = p.clip->name();
    r.source = source;
    r.frame = Time::frameCount;
    r.time = Time::unscaledTime;
    r.volume = std::clamp(p.volume, 0.0f, 1.0f);
    r.listenerVolume = s.mixer.masterVolume();
    r.pitch = std::clamp(p.pitch, 0.0f, AudioMixer::kMaxPitch);
    r.loop = p.loop;
    r.oneShot = oneShot;
    // Drops the oldest quarter at once, so that a full list is not shifted on each start: 4096
    // records become 3072, then 3073 with the new one.
    if (s.records.size() >= kMaxRecords) s.records.erase(s.records.begin(), s.records.begin() + kMaxRecords / 4);
    s.records.push_back(std::move(r));
    return id;
}

void Audio::stop(AudioMixer::VoiceId v) {
    if (!v) return;
    auto& s = st();
    if (!s.mixer.isPlaying(v)) return;
    s.mixer.stop(v);
    markEnded(v);
}

AudioMixer::VoiceId Audio::playOneShot(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    return start({clip, volume, pitch, false, 0}, "", true);
}

const std::vector<AudioPlayRecord>& Audio::played() { return st().records; }

// Points into the record list, so the result is valid only until the next start or shutdown.
const AudioPlayRecord* Audio::record(AudioMixer::VoiceId v) {
    for (auto it = st().records.rbegin(); it != st().records.rend(); ++it)
        if (it->voice == v) return &*it;
    return nullptr;
}

std::vector<AudioPlayRecord> Audio::playedClip(const std::string& clip) {
    std::vector<AudioPlayRecord> out;
    for (auto& r : st().records)
        if (r.clip == clip) out.push_back(r);
    return out;
}

} // namespace engine
