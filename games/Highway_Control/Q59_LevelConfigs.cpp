/*
 * Lists the ten levels in constructor order: level, lanes, speed, spawn delay, switches and score,
 * with each row's first value equal to its position in the table.
 */
#include "games/Highway_Control/Q59_LevelConfigs.h"

const std::vector<Q59_LevelConfig> Q59_LevelConfigs::levelConfigs{
    Q59_LevelConfig(0, 1, 10, 2.0f, 0, 100),  Q59_LevelConfig(1, 1, 15, 1.75f, 1, 200), Q59_LevelConfig(2, 1, 20, 1.5f, 2, 300),
    Q59_LevelConfig(3, 2, 15, 1.0f, 0, 400),  Q59_LevelConfig(4, 2, 20, 1.0f, 1, 500),  Q59_LevelConfig(5, 2, 25, 1.0f, 2, 600),
    Q59_LevelConfig(6, 3, 25, 1.0f, 0, 700),  Q59_LevelConfig(7, 3, 30, 1.0f, 1, 800),  Q59_LevelConfig(8, 3, 35, 0.5f, 2, 900),
    Q59_LevelConfig(9, 3, 40, 0.5f, 3, 1000),
};
