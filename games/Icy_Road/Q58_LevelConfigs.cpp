/*
 * Supplies the level table as one shared, unchanging vector; in each row the maximum precedes the
 * minimum, so level 0 spaces its floes from 20 down to 15.
 */
#include "games/Icy_Road/Q58_LevelConfigs.h"

const std::vector<Q58_LevelConfig>& Q58_LevelConfigs::levelConfigs() {
    static const std::vector<Q58_LevelConfig> rows{
        {0, 3, 20, 15, 7, 2, true, 100},  {1, 3, 25, 20, 8, 2, true, 200},  {2, 4, 30, 20, 9, 2, true, 300},
        {3, 5, 30, 20, 10, 2, true, 400}, {4, 6, 30, 22, 11, 2, true, 500}, {5, 7, 35, 25, 12, 2, true, 600},
        {6, 8, 35, 25, 13, 2, true, 700}, {7, 8, 35, 30, 14, 2, true, 800}, {8, 8, 35, 30, 15, 2, true, 900},
        {9, 8, 35, 30, 16, 2, true, 1000},
    };
    return rows;
}
