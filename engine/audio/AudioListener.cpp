/*
 * Reads and writes the shared mixer's master volume, keeping no copy here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

float AudioListener::volume() { return Audio::mixer().masterVolume(); }
void AudioListener::setVolume(float v) { Audio::mixer().setMasterVolume(v); }

} // namespace engine
