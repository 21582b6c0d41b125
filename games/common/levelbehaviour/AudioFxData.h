#pragma once
// One entry of a game's effect list: an effect kind and a clip. Several entries may share a
// kind; a kind may have none; an entry may lack its clip (it plays nothing).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace games::levelbehaviour {

template <class FxType>
struct AudioFxData {
    FxType Type{};
    std::shared_ptr<engine::AudioClip> Clip;
};

} // namespace games::levelbehaviour
