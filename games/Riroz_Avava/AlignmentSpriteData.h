#pragma once
// The request icon of one alignment.
#include "engine/render/Sprite.h"
#include "games/Riroz_Avava/HouseAlignment.h"

namespace Quorvel_RirozAvava {

struct AlignmentSpriteData {
    HouseAlignment Alignment = HouseAlignment::None;
    engine::SpritePtr Sprite;
};

} // namespace Quorvel_RirozAvava
