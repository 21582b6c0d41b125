#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace Quorvel_zizuVodazeze {

// The person not to hire.
struct BadCriteria {
    std::string Name;
    engine::SpritePtr Picture;
};

} // namespace Quorvel_zizuVodazeze
