#pragma once
// Game Q57's level table: row L is level L (0..9).
#include <vector>

#include "games/Electro_Birds/Q57_LevelConfig.h"

class Q57_LevelConfigs {
public:
    static const std::vector<Q57_LevelConfig> levelConfigs;
};
