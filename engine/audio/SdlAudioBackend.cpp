/*
 * Lets SDL request audio from the mixer through a callback, between a successful open and close.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

void SdlAudioBackend::callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudioBackend*>(user);
    // len is in bytes and a stereo float frame takes 8, so 8192 bytes make 1024 frames.
    self->mixer_->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

bool SdlAudioBackend::open(AudioMixer& mixer) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warning(std::string("No audio device: ") + SDL_GetError());
            return false;
        }
        // Remembered so that close shuts down the audio subsystem only if this object started it.
        initedSubsystem_ = true;
    }
    // Must be set before the device starts, because the callback uses it.
    mixer_ = &mixer;
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = this;
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev_ == 0) {
        Log::warning(std::string("No audio device: ") + SDL_GetError());
        close();
        return false;
    }
    SDL_PauseAudioDevice(dev_, 0);
    Log::info(std::string("Audio device opened: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return true;
}

void SdlAudioBackend::close() {
    // Closing the device ends the callbacks, so it must precede clearing mixer_.
    if (dev_) SDL_CloseAudioDevice(dev_);
    dev_ = 0;
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initedSubsystem_ = false;
    mixer_ = nullptr;
}

} // namespace engine
