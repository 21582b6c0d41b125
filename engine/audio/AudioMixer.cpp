/*
 * Sums playing voices into a stereo buffer, resampling each clip to the output rate. play adds a
 * voice, the setters change it by id, and mix advances it and moves its id to the finished list
 * once it passes its end. takeFinished hands that list over. One mutex guards voices, finished ids
 * and master volume, since mix may run on another thread than the rest.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// std::clamp would let NaN through, and one NaN would spoil the whole sum, so non-finite volumes
// become silence and non-finite pitches become 1.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float clampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, AudioMixer::kMaxPitch) : 1.0f; }
} // namespace

AudioMixer::AudioMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 44100) {}

// Call with m_ held; it does not lock, as the mutex is not recursive. The pointer is valid until
// voices_ changes.
AudioMixer::Voice* AudioMixer::find(VoiceId v) {
    for (auto& x : voices_)
        if (x.id == v) return &x;
    return nullptr;
}
const AudioMixer::Voice* AudioMixer::find(VoiceId v) const {
    for (auto& x : voices_)
        if (x.id == v) return &x;
    return nullptr;
}

AudioMixer::VoiceId AudioMixer::play(const VoiceParams& p) {
    if (!p.clip || p.clip->samples() == 0) return 0;
    std::lock_guard<std::mutex> lock(m_);
    double start = std::clamp(p.startSeconds, 0.0, static_cast<double>(p.clip->length()));
    // Ids count up from 1 and are not reused, even after stopAll, so 0 can mean no voice and a
    // stale id finds nothing. The position is in clip frames: 0.5 s at 22050 Hz is 11025.
    Voice v{++next_, p.clip, start * p.clip->frequency(), clampVolume(p.volume), clampPitch(p.pitch), p.loop, false};
    voices_.push_back(std::move(v));
    return next_;
}

// A voice stopped here does not show up in takeFinished; Audio::stop records its end itself.
void AudioMixer::stop(VoiceId v) {
    std::lock_guard<std::mutex> lock(m_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; }), voices_.end());
}

void AudioMixer::stopAll() {
    std::lock_guard<std::mutex> lock(m_);
    voices_.clear();
    finished_.clear();
}

void AudioMixer::setVolume(VoiceId v, float volume) {
    std::lock_guard<std::mutex> lock(m_);
    if (auto* x = find(v)) x->volume = clampVolume(volume);
}
void AudioMixer::setPitch(VoiceId v, float pitch) {
    std::lock_guard<std::mutex> lock(m_);
    if (auto* x = find(v)) x->pitch = clampPitch(pitch);
}
void AudioMixer::setLoop(VoiceId v, bool loop) {
    std::lock_guard<std::mutex> lock(m_);
    if (auto* x = find(v)) x->loop = loop;
}
void AudioMixer::setPaused(VoiceId v, bool paused) {
    std::lock_guard<std::mutex> lock(m_);
    if (auto* x = find(v)) x->paused = paused;
}
void AudioMixer::setTime(VoiceId v, double seconds) {
    std::lock_guard<std::mutex> lock(m_);
    if (auto* x = find(v)) {
        double frames = static_cast<double>(x->clip->samples());
        // Seeking past the end lands on the last frame, so the voice ends in mix and is reported
        // as usual.
        x->pos = std::clamp(seconds * x->clip->frequency(), 0.0, std::max(0.0, frames - 1));
    }
}

bool AudioMixer::isPlaying(VoiceId v) const {
    std::lock_guard<std::mutex> lock(m_);
    return find(v) != nullptr;
}
bool AudioMixer::isPaused(VoiceId v) const {
    std::lock_guard<std::mutex> lock(m_);
    auto* x = find(v);
    return x && x->paused;
}
double AudioMixer::time(VoiceId v) const {
    std::lock_guard<std::mutex> lock(m_);
    auto* x = find(v);
    return x ? x->pos / x->clip->frequency() : 0.0;
}
size_t AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(m_);
    return voices_.size();
}
float AudioMixer::masterVolume() const {
    std::lock_guard<std::mutex> lock(m_);
    return master_;
}
void AudioMixer::setMasterVolume(float v) {
    std::lock_guard<std::mutex> lock(m_);
    master_ = clampVolume(v);
}

std::vector<AudioMixer::VoiceId> AudioMixer::takeFinished() {
    std::lock_guard<std::mutex> lock(m_);
    return std::exchange(finished_, {});
}

void AudioMixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    std::lock_guard<std::mutex> lock(m_);
    for (auto& v : voices_) {
        if (v.paused) continue;
        const AudioClip& c = *v.clip;
        const int64_t n = c.samples();
        // Clip frames per output frame: a 22050 Hz clip at 44100 output and pitch 2 gives 0.5 * 2
        // = 1. At pitch 0 the position stands still and the voice does not end.
        const double step = static_cast<double>(c.frequency()) / rate_ * v.pitch;
        const float gain = v.volume * master_;
        const bool stereo = c.channels() == 2;
        const float* d = c.data().data();
        for (int i = 0; i < frames; ++i) {
            if (v.pos >= static_cast<double>(n)) {
                if (!v.loop) break;
                // Keeps the fraction, so the loop stays in time: with 100 frames, 100.5 becomes
                // 0.5.
                v.pos = std::fmod(v.pos, static_cast<double>(n));
            }
            int64_t i0 = static_cast<int64_t>(v.pos);
            int64_t i1 = i0 + 1;
            // The last frame blends into the first when looping, otherwise into silence (-1): a
            // last sample of 0.8 at fraction 0.5 gives 0.4.
            if (i1 >= n) i1 = v.loop ? 0 : -1;
            float f = static_cast<float>(v.pos - static_cast<double>(i0));
            float l, r;
            if (stereo) {
                float l0 = d[2 * i0], r0 = d[2 * i0 + 1];
                float l1 = i1 >= 0 ? d[2 * i1] : 0.0f, r1 = i1 >= 0 ? d[2 * i1 + 1] : 0.0f;
                l = l0 + (l1 - l0) * f;
                r = r0 + (r1 - r0) * f;
            } else {
                float s0 = d[i0], s1 = i1 >= 0 ? d[i1] : 0.0f;
                l = r = s0 + (s1 - s0) * f;
            }
            // A muted voice adds nothing but still advances, so it ends on time and is in the
            // right place when unmuted.
            if (gain > 0) {
                out[2 * i] += l * gain;
                out[2 * i + 1] += r * gain;
            }
            v.pos += step;
        }
        // Without this wrap, a setLoop(false) before the next mix would find the position past the
        // end and finish the voice at once.
        if (v.loop && v.pos >= static_cast<double>(n)) v.pos = std::fmod(v.pos, static_cast<double>(n));
    }
    // Voices that ran past their end are done.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->loop && it->pos >= static_cast<double>(it->clip->samples())) {
            finished_.push_back(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Limited after the sum, not per voice: two voices at 0.8 give 1.6, cut to 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
