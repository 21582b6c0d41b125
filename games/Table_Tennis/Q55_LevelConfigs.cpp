/*
 * Holds the fixed level table: the movement values of rows 0 to 4 repeat in rows 5 to 9, while the
 * score climbs by 100 a row.
 */
#include "games/Table_Tennis/Q55_LevelConfigs.h"

const std::vector<Q55_LevelConfig>& Q55_LevelConfigs::levelConfigs() {
    static const std::vector<Q55_LevelConfig> rows{
        {0, 4.5f, 4.5f, 100}, {1, 5.0f, 4.0f, 200}, {2, 5.5f, 3.8f, 300}, {3, 6.0f, 3.5f, 400}, {4, 6.5f, 3.5f, 500},
        {5, 4.5f, 4.5f, 600}, {6, 5.0f, 4.0f, 700}, {7, 5.5f, 3.8f, 800}, {8, 6.0f, 3.5f, 900}, {9, 6.5f, 3.5f, 1000},
    };
    return rows;
}
