#pragma once
// One level of game Q33: the wave's meteors, their speed (negative: downwards), the time
// between two of them, the time a meteor takes to fade, the special items the wave may
// place and the background's speed.
#include <cstdint>

namespace Q33_Scripts {

class Q33_Level {
public:
    Q33_Level() = default;
    Q33_Level(int32_t level, int32_t meteorCount, float meteorSpeed, float meteorSpawnTime, float meteorInvisibilityTime,
              int32_t specialItemCount, float dynamicObjectSpeed)
        : Level(level),
          MeteorCount(meteorCount),
          MeteorSpeed(meteorSpeed),
          MeteorSpawnTime(meteorSpawnTime),
          MeteorInvisibilityTime(meteorInvisibilityTime),
          SpecialItemCount(specialItemCount),
          DynamicObjectSpeed(dynamicObjectSpeed) {}

    int32_t Level = 0;
    int32_t MeteorCount = 0;
    float MeteorSpeed = 0;
    float MeteorSpawnTime = 0;         // seconds
    float MeteorInvisibilityTime = 0;  // seconds
    int32_t SpecialItemCount = 0;
    float DynamicObjectSpeed = 0;
};

} // namespace Q33_Scripts
