#pragma once
// One row of the audio manager's music table: the key code asks for the music by and its clip.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Libs {

struct BackgroundMusicItem {
    std::string Key;
    std::shared_ptr<engine::AudioClip> Clip;
};

} // namespace Libs
