#pragma once
// The levels of the game: one level template per grid size (indexed by GridSize) and one
// difficulty row per level.
//
// GetLevel takes the first row of the level; a level without a row takes the nearest lower
// row (else the first) and logs it. Validate, run when the data is read, logs a grid size
// without a template and gives it the nearest smaller size's template (else the nearest
// larger one).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/A_Way_To_Home/DifficultyData.h"

namespace Quorvel_awaytohome {

class LevelData {
public:
    std::vector<engine::Ref<engine::GameObject>> _levelTemplates;
    std::vector<DifficultyData> _difficultyData;

    void Validate();
    // The template of the level's grid size and its difficulty row; nullptr (and a log line)
    // when there are no rows or no template at all.
    engine::GameObject* GetLevel(int32_t playerLevel, DifficultyData& difficulty) const;

    // The shipped levels 1..20.
    static std::vector<DifficultyData> defaultDifficulties();
};

} // namespace Quorvel_awaytohome
