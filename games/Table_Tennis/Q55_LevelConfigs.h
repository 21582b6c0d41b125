#pragma once
// Q55's level rows, 0..9: the row of level L is row L.
#include <vector>

#include "games/Table_Tennis/Q55_LevelConfig.h"

class Q55_LevelConfigs {
public:
    // Built once, when first used.
    static const std::vector<Q55_LevelConfig>& levelConfigs();
};
