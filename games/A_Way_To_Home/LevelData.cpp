/*
 * Turns a player level into a difficulty row and the level template for that row's grid size.
 * Validate fills gaps in the template list first, so that GetLevel can index it directly by
 * GridSize. Both log what they had to substitute, and GetLevel returns nullptr when nothing usable
 * is left.
 */
#include "games/A_Way_To_Home/LevelData.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"

namespace Quorvel_awaytohome {

using namespace engine;

std::vector<DifficultyData> LevelData::defaultDifficulties() {
    using G = GridSize;
    // Each row gives level, grid size, obstacle count and memorise seconds. The time stays at 3 up
    // to level 12, then shrinks to 2 at level 20.
    return {
        {1, G::_3x3, 1, 3},    {2, G::_3x3, 2, 3},    {3, G::_4x4, 2, 3},     {4, G::_4x4, 3, 3},
        {5, G::_4x5, 3, 3},    {6, G::_4x5, 4, 3},    {7, G::_5x5, 4, 3},     {8, G::_5x5, 5, 3},
        {9, G::_5x6, 5, 3},    {10, G::_5x6, 6, 3},   {11, G::_6x6, 6, 3},    {12, G::_6x6, 7, 3},
        {13, G::_6x7, 7, 2.8f}, {14, G::_6x7, 8, 2.7f}, {15, G::_6x7, 8, 2.6f}, {16, G::_6x7, 9, 2.5f},
        {17, G::_6x7, 10, 2.4f}, {18, G::_6x7, 10, 2.3f}, {19, G::_6x7, 11, 2.1f}, {20, G::_6x7, 12, 2},
    };
}

void LevelData::Validate() {
    _levelTemplates.resize(kGridSizeCount);
    // The search reads this copy, so a filled gap never serves as a source for the next one. With
    // templates only at 2 and 5, size 0 takes 2, size 4 takes 2 and size 6 takes 5.
    std::vector<Ref<GameObject>> given = _levelTemplates;
    for (int i = 0; i < kGridSizeCount; ++i) {
        if (given[i]) continue;
        int use = -1;
        for (int j = i - 1; j >= 0 && use < 0; --j)
            if (given[j]) use = j;
        for (int j = i + 1; j < kGridSizeCount && use < 0; ++j)
            if (given[j]) use = j;
        if (use < 0) {
            Log::error("A_Way_To_Home: no level templates");
            return;
        }
        Log::warning(Kit::KitFormat::compose("A_Way_To_Home: no level template for grid size {0}, using size {1}", i, use));
        _levelTemplates[i] = given[use];
    }
}

GameObject* LevelData::GetLevel(int32_t playerLevel, DifficultyData& difficulty) const {
    if (_difficultyData.empty()) {
        Log::error("A_Way_To_Home: no difficulty rows");
        return nullptr;
    }
    const DifficultyData* row = nullptr;
    for (const DifficultyData& d : _difficultyData)
        if (d.PlayerLevel == playerLevel) {
            row = &d;
            break;
        }
    if (!row) {
        // Keeps the highest row below the wanted level, whatever the row order. With rows 1 to 20,
        // level 25 gets row 20, while level 0 has no lower row and gets the first.
        for (const DifficultyData& d : _difficultyData)
            if (d.PlayerLevel < playerLevel && (!row || d.PlayerLevel > row->PlayerLevel)) row = &d;
        if (!row) row = &_difficultyData.front();
        Log::warning(Kit::KitFormat::compose("A_Way_To_Home: no difficulty row for level {0}, using the row of level {1}", playerLevel,
                                             row->PlayerLevel));
    }
    difficulty = *row;
    const int index = static_cast<int>(difficulty.SizeOfGrid);
    if (index < 0 || index >= static_cast<int>(_levelTemplates.size()) || !_levelTemplates[index]) {
        Log::error(Kit::KitFormat::compose("A_Way_To_Home: no level template for grid size {0}", index));
        return nullptr;
    }
    return _levelTemplates[index].get();
}

} // namespace Quorvel_awaytohome
