#pragma once
// One row of game Q59's level table.
#include <cstdint>

class Q59_LevelConfig {
public:
    Q59_LevelConfig() = default;
    Q59_LevelConfig(int32_t levelIndex, int32_t numberOfLanes, float carTravelSpeed, float carSpawnDelay, float gateSwitchCount,
                    int32_t levelScore)
        : levelIndex(levelIndex),
          numberOfLanes(numberOfLanes),
          carTravelSpeed(carTravelSpeed),
          carSpawnDelay(carSpawnDelay),
          gateSwitchCount(gateSwitchCount),
          levelScore(levelScore) {}

    int32_t levelIndex = 0;
    int32_t numberOfLanes = 1;
    float carTravelSpeed = 0;   // scene units per second
    float carSpawnDelay = 0;    // seconds between spawn attempts
    float gateSwitchCount = 0;  // billboard switches in a play
    int32_t levelScore = 0;
};
