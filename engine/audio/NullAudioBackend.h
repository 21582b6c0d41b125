#pragma once
// The headless backend: no device. Each frame it mixes as many frames as the frame's
// unscaled time covers, so voices advance and end on the engine clock exactly as they
// would on a device, and keeps the loudest sample of the frame for tests.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool open(AudioMixer& mixer) override;
    void close() override;
    void frame(float dt) override;

    // Peak absolute sample of the last frame's mix.
    float lastPeak() const { return peak_; }
    // The last frame's mix (interleaved stereo).
    const std::vector<float>& lastMix() const { return buf_; }

private:
    AudioMixer* mixer_ = nullptr;
    double owed_ = 0;  // fractional frames carried to the next frame
    std::vector<float> buf_;
    float peak_ = 0;
};

} // namespace engine
