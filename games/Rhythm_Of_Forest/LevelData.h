#pragma once
// The recorded sequences, as named text assets ("Sequence_{id}-{take}"). The shipped set is
// read from the data folder (Games/Rhythm_Of_Forest/Sequences/).
#include <optional>
#include <string>
#include <vector>

namespace Quorvel_rotf {

struct TextAsset {
    std::string name;
    std::string text;
};

class LevelData {
public:
    static constexpr const char* MenuName = "Data/RhythmOfForest/LevelData";
    static constexpr const char* kFolder = "Games/Rhythm_Of_Forest/Sequences/";
    static constexpr int kIds = 4;
    static constexpr int kTakes = 6;

    std::vector<TextAsset> _levelData;

    // "Sequence_{id}-{take}".
    static std::string AssetName(int id, int take);
    // Every shipped sequence that the data folder holds (ids 0..3, takes 0..5).
    static LevelData standard();

    // The text of the asset named for the id and take; none (logged as an error) when no
    // asset has that name.
    std::optional<std::string> GetLevelData(int id, int take) const;
};

} // namespace Quorvel_rotf
