#pragma once
// One row of the audio manager's sound-effect table: the key code asks for the sound by
// ("Controller_Count") and its clip.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Libs {

struct SoundFXItem {
    std::string Key;
    std::shared_ptr<engine::AudioClip> Clip;
};

} // namespace Libs
