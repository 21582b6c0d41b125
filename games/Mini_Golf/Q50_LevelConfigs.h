#pragma once
// Mini_Golf's twenty-five levels; the row of level L is the L-th row (levelIndex L).
#include <vector>

#include "games/Mini_Golf/Q50_LevelConfig.h"

class Q50_LevelConfigs {
public:
    static const std::vector<Q50_LevelConfig> levelConfigs;
};
