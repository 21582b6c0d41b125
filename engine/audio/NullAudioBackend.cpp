/*
 * Drives the mixer from elapsed time where a device would pull from it; open must come first,
 * since frame does nothing without a mixer.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

bool NullAudioBackend::open(AudioMixer& mixer) {
    mixer_ = &mixer;
    owed_ = 0;
    peak_ = 0;
    return true;
}

void NullAudioBackend::close() {
    mixer_ = nullptr;
    buf_.clear();
}

void NullAudioBackend::frame(float dt) {
    if (!mixer_ || dt <= 0) return;
    owed_ += static_cast<double>(dt) * mixer_->outputRate();
    // The epsilon stops a sum such as 734.9999999 from losing a whole frame to truncation.
    int frames = static_cast<int>(owed_ + 1e-6);
    owed_ -= frames;
    buf_.assign(2 * static_cast<size_t>(frames), 0.0f);
    mixer_->mix(buf_.data(), frames);
    peak_ = 0;
    for (float s : buf_) peak_ = std::max(peak_, std::fabs(s));
}

} // namespace engine
