/*
 * Each added kind of goods restarts the side switches at one; blocks stay 50 throws long.
 */
#include "games/Stock_It_Up/Q56_LevelConfigs.h"

const std::vector<Q56_LevelConfig> Q56_LevelConfigs::levelConfigs{
    {0, 2, 0, 50, 100}, {1, 2, 1, 50, 200}, {2, 2, 2, 50, 300}, {3, 3, 1, 50, 400}, {4, 3, 2, 50, 500},
    {5, 3, 3, 50, 600}, {6, 4, 1, 50, 700}, {7, 4, 2, 50, 800}, {8, 4, 3, 50, 900}, {9, 4, 4, 50, 1000},
};
