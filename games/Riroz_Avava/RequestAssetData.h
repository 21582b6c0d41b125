#pragma once
// The request icons by alignment and the house palette, whose colours join as the level
// rises (each entry's MinLevel).
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "games/Riroz_Avava/AlignmentSpriteData.h"
#include "games/Riroz_Avava/HouseColorData.h"

namespace Quorvel_RirozAvava {

class RequestAssetData {
public:
    static constexpr int32_t kLowestLevel = 1;
    static constexpr int32_t kHighestLevel = 25;

    std::vector<AlignmentSpriteData> _alignmentSprites;
    std::vector<HouseColorData> _houseColors;

    // count different palette entries of the level (clamped to 1..25), fewer when the
    // palette of that level has fewer.
    std::vector<HouseColorData> GetRandomHouseColors(int count, int32_t playerLevel) const;
    // The icon of the first entry with that alignment, or none.
    engine::SpritePtr GetAlignmentSprite(HouseAlignment alignment) const;
};

} // namespace Quorvel_RirozAvava
