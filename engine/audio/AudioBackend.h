#pragma once
// Where the mixed sound goes: the SDL audio device, or nowhere (headless runs).
namespace engine {

class AudioMixer;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts pulling from the mixer; false when the device cannot be opened.
    virtual bool open(AudioMixer& mixer) = 0;
    virtual void close() = 0;
    // Once per frame on the main thread with the frame's unscaled seconds.
    virtual void frame(float /*dt*/) {}
};

} // namespace engine
