#pragma once
// One level's difficulty: the grid, how many obstacles it hides and how long they show.
#include <cstdint>

#include "games/A_Way_To_Home/GridSize.h"

namespace Quorvel_awaytohome {

struct DifficultyData {
    int32_t PlayerLevel = 1;
    GridSize SizeOfGrid = GridSize::_3x3;
    int32_t ObstacleCount = 1;
    float ObstacleShowDuration = 3;
};

} // namespace Quorvel_awaytohome
