#pragma once
// One row of game Q57's level table.
#include <cstdint>

class Q57_LevelConfig {
public:
    Q57_LevelConfig() = default;
    Q57_LevelConfig(int32_t levelIndex, int32_t numberOfBirds, float electricFlowDuration, float flowInterval,
                    int32_t levelScore)
        : levelIndex(levelIndex),
          numberOfBirds(numberOfBirds),
          electricFlowDuration(electricFlowDuration),
          flowInterval(flowInterval),
          levelScore(levelScore) {}

    int32_t levelIndex = 0;
    int32_t numberOfBirds = 0;
    float electricFlowDuration = 0;  // seconds the pulse takes to run along a cable
    float flowInterval = 0;          // seconds between pulse attempts
    int32_t levelScore = 0;
};
