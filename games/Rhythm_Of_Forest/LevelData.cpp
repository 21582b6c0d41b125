/*
 * Loads the sequence texts into memory under their asset names and finds them again by the same
 * name, so both sides build it with AssetName.
 */
#include "games/Rhythm_Of_Forest/LevelData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Quorvel_rotf {

std::string LevelData::AssetName(int id, int take) { return "Sequence_" + std::to_string(id) + "-" + std::to_string(take); }

LevelData LevelData::standard() {
    LevelData data;
    for (int id = 0; id < kIds; ++id)
        for (int take = 0; take < kTakes; ++take) {
            const std::string name = AssetName(id, take);
            // Tries 4 x 6 = 24 names; one that does not load is left out and shows up later as a
            // failed lookup.
            if (auto text = engine::Assets::loadTextResource(std::string(kFolder) + name)) data._levelData.push_back({name, *text});
        }
    return data;
}

std::optional<std::string> LevelData::GetLevelData(int id, int take) const {
    const std::string name = AssetName(id, take);
    for (const TextAsset& asset : _levelData)
        if (asset.name == name) return asset.text;
    engine::Log::error(name + " could not be found n files");
    return std::nullopt;
}

} // namespace Quorvel_rotf
