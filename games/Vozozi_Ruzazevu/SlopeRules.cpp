/*
 * Computes the slope game's level-dependent values and its score from the arguments alone, without
 * stored state.
 */
#include "games/Vozozi_Ruzazevu/SlopeRules.h"

#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_VozoziRuzazevu {

float SlopeRules::SpeedMultiplierFor(int32_t level) {
    struct Tier {
        int32_t upTo;
        float multiplier;
    };
    static constexpr Tier tiers[] = {{3, 1.0f},   {5, 1.1f},   {8, 1.2f},   {11, 1.3f},
                                     {15, 1.4f},  {19, 1.5f},  {24, 1.6f},  {28, 1.7f}};
    // The first tier that fits wins, so upTo must stay in ascending order: level 6 passes over 3
    // and 5, stops at 8 and gives 1.2.
    for (const auto& t : tiers)
        if (level <= t.upTo) return t.multiplier;
    return 1.8f;
}

int SlopeRules::ObstacleCountEndFor(int32_t level) {
    if (level <= 4) return 4;
    if (level <= 7) return 5;
    if (level <= 11) return 6;
    return 7;
}

float SlopeRules::RampOffsetFor(ObstacleAlignment alignment, Side side) {
    const float x = alignment == ObstacleAlignment::Aisle ? 1.21f : 2.78f;
    return side == Side::Right ? x : -x;
}

int32_t SlopeRules::ScoreFor(int32_t collected, int32_t missed, int32_t crashes) {
    const int32_t met = collected + missed;
    // Has to come before the division, which would otherwise divide by zero.
    if (met <= 0) return crashes > 0 ? 10 : 0;
    // With 6 collected, 2 missed and 1 crash: (6 - 0.5) / 8 * 1000 = 687.5, which ends as 688.
    const float share = (static_cast<float>(collected) - 0.5f * static_cast<float>(crashes)) /
                        static_cast<float>(met) * 1000.0f;
    return games::levelbehaviour::finalScore(share, {10.0f, 1000.0f});
}

} // namespace Quorvel_VozoziRuzazevu
