#pragma once
// Game Q59's level table: row L is level L (0..9).
#include <vector>

#include "games/Highway_Control/Q59_LevelConfig.h"

class Q59_LevelConfigs {
public:
    static const std::vector<Q59_LevelConfig> levelConfigs;
};
