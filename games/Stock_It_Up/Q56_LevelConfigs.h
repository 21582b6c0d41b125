#pragma once
// Stock_It_Up's ten levels, counted from 0: the row of level L is row L.
#include <vector>

#include "games/Stock_It_Up/Q56_LevelConfig.h"

class Q56_LevelConfigs {
public:
    static const std::vector<Q56_LevelConfig> levelConfigs;
};
