#pragma once
// Bid_Battle's fifteen levels; the row of level L is the L-th row (levelIndex L).
#include <vector>

#include "games/Bid_Battle/Q54_LevelConfig.h"

class Q54_LevelConfigs {
public:
    static const std::vector<Q54_LevelConfig> levelConfigs;
};
