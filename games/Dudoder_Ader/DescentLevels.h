#pragma once
// The descent's level table: how fast the view frame speeds up and how fast it may get, and
// the chances of moving platforms, obstacles and moving obstacles, for the levels 1 to 11.
// A level outside the table reads its nearest row.
#include <array>
#include <cstdint>

namespace Quorvel_DudoderAder {

struct DescentLevel {
    float speedFactor;           // a: the frame's acceleration and top speed
    float topSpeedFactor;        // m: the top speed only
    float movingPlatformChance;  // from level 4
    float obstacleChance;
    float movingObstacleChance;
};

class DescentLevels {
public:
    static constexpr int32_t kFirst = 1;
    static constexpr int32_t kLast = 11;

    static constexpr std::array<DescentLevel, 11> kTable{{
        {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {1.1f, 1.0f, 0.0f, 0.0f, 0.0f},
        {1.2f, 1.0f, 0.0f, 0.15f, 0.0f},
        {1.2f, 1.0f, 0.15f, 0.15f, 0.0f},
        {1.2f, 1.2f, 0.15f, 0.225f, 0.15f},
        {1.2f, 1.2f, 0.225f, 0.225f, 0.15f},
        {1.3f, 1.2f, 0.3f, 0.3f, 0.3f},
        {1.3f, 1.4f, 0.4f, 0.3f, 0.3f},
        {1.4f, 1.4f, 0.4f, 0.3f, 0.4f},
        {1.5f, 1.4f, 0.4f, 0.3f, 0.4f},
        {1.5f, 1.4f, 0.4f, 0.3f, 0.4f},
    }};

    static const DescentLevel& At(int32_t level) {
        const int32_t l = level < kFirst ? kFirst : (level > kLast ? kLast : level);
        return kTable[static_cast<size_t>(l - kFirst)];
    }
};

} // namespace Quorvel_DudoderAder
