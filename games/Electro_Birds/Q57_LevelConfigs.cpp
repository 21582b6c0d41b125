/*
 * Tunes ten levels of rising difficulty: birds never decrease, pulses quicken, and each interval
 * outlasts its row's pulse duration, from 3.6 against 3.0 s to 1.8 against 0.8 s.
 */
#include "games/Electro_Birds/Q57_LevelConfigs.h"

const std::vector<Q57_LevelConfig> Q57_LevelConfigs::levelConfigs{
    Q57_LevelConfig(0, 3, 3.0f, 3.6f, 100),  Q57_LevelConfig(1, 3, 2.5f, 3.4f, 200),
    Q57_LevelConfig(2, 5, 2.0f, 3.2f, 300),  Q57_LevelConfig(3, 5, 1.8f, 3.0f, 400),
    Q57_LevelConfig(4, 7, 1.5f, 2.8f, 500),  Q57_LevelConfig(5, 7, 1.3f, 2.6f, 600),
    Q57_LevelConfig(6, 9, 1.1f, 2.4f, 700),  Q57_LevelConfig(7, 9, 1.0f, 2.2f, 800),
    Q57_LevelConfig(8, 10, 0.9f, 2.0f, 900), Q57_LevelConfig(9, 10, 0.8f, 1.8f, 1000),
};
