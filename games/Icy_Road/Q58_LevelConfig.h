#pragma once
// One level row of Q58: how many lanes to cross, how far apart the floes of a lane drift, how
// fast, whether each lane draws its own direction, and what a play ending at this level scores.
#include <cstdint>

class Q58_LevelConfig {
public:
    Q58_LevelConfig() = default;
    Q58_LevelConfig(int32_t levelIndex, int32_t numberOfLanes, float floeDistanceMax, float floeDistanceMin, float flowSpeedMax,
                    float flowSpeedMin, bool varyingDirection, int32_t levelScore)
        : levelIndex(levelIndex), numberOfLanes(numberOfLanes), floeDistanceMax(floeDistanceMax), floeDistanceMin(floeDistanceMin),
          flowSpeedMax(flowSpeedMax), flowSpeedMin(flowSpeedMin), varyingDirection(varyingDirection), levelScore(levelScore) {}

    int32_t levelIndex = 0;
    int32_t numberOfLanes = 0;
    float floeDistanceMax = 0;  // spacing between neighbouring floes of a lane
    float floeDistanceMin = 0;
    float flowSpeedMax = 0;  // drift speed, units per second
    float flowSpeedMin = 0;
    bool varyingDirection = false;  // each lane draws its own direction
    int32_t levelScore = 0;
};
