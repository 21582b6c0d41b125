#pragma once
// Q58's level rows, 0..9: the row of level L is row L.
#include <vector>

#include "games/Icy_Road/Q58_LevelConfig.h"

class Q58_LevelConfigs {
public:
    // Built once, when first used.
    static const std::vector<Q58_LevelConfig>& levelConfigs();
};
