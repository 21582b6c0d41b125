#pragma once
// The SDL2 audio device: stereo float at the mixer's rate, pulled by SDL's audio thread.
#include <SDL.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override { close(); }
    const char* name() const override { return "sdl"; }
    bool open(AudioMixer& mixer) override;
    void close() override;

private:
    static void callback(void* user, Uint8* stream, int len);
    SDL_AudioDeviceID dev_ = 0;
    AudioMixer* mixer_ = nullptr;
    bool initedSubsystem_ = false;
};

} // namespace engine
