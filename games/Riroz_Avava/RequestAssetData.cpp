/*
 * Answers two lookups for requests: which house colours a level may use, drawn at random without
 * repeats, and which icon belongs to an alignment.
 */
#include "games/Riroz_Avava/RequestAssetData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Quorvel_RirozAvava {

std::vector<HouseColorData> RequestAssetData::GetRandomHouseColors(int count, int32_t playerLevel) const {
    const int32_t level = std::clamp(playerLevel, kLowestLevel, kHighestLevel);
    std::vector<HouseColorData> candidates, result;
    // With MinLevel values 1, 1, 1, 4, 7 and 10, level 5 leaves four candidates; level 0 counts as
    // 1 and leaves three.
    for (const auto& c : _houseColors)
        if (c.MinLevel <= level) candidates.push_back(c);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int pick = engine::Random::range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    return result;
}

engine::SpritePtr RequestAssetData::GetAlignmentSprite(HouseAlignment alignment) const {
    for (const auto& e : _alignmentSprites)
        if (e.Alignment == alignment) return e.Sprite;
    return nullptr;
}

} // namespace Quorvel_RirozAvava
