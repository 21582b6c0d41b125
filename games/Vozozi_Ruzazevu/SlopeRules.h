#pragma once
// The slope game's tables and score: speed by level, obstacle counts by level, the ramp's
// offset beside its obstacle, and the share of gates collected.
#include <cstdint>

#include "games/Vozozi_Ruzazevu/SlopeEnums.h"

namespace Quorvel_VozoziRuzazevu {

class SlopeRules {
public:
    // The riding speed's factor, a step function of the level (3 or less, negatives too: 1.0).
    static float SpeedMultiplierFor(int32_t level);
    // The excluded upper end of a floor's obstacle count (the count is drawn from 2 up to it).
    static int ObstacleCountEndFor(int32_t level);
    // A ramp's local x beside its obstacle: nearer for an aisle obstacle, signed by side.
    static float RampOffsetFor(ObstacleAlignment alignment, Side side);
    // (collected - crashes / 2) / (collected + missed) * 1000 in single precision, clamped to
    // 10..1000 and rounded up. A play with no gate met has no share: 10 with a crash, else 0.
    static int32_t ScoreFor(int32_t collected, int32_t missed, int32_t crashes);
};

} // namespace Quorvel_VozoziRuzazevu
