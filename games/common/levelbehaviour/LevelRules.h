#pragma once
// The level and score rules every level-behaviour game shares.
//
// Levels move by whole steps and are stored without a bound by some games, so a step
// saturates at the 32-bit limits: a stored level at the limit stays there instead of
// overflowing. A game that bounds its level clamps after the step.
//
// A play's score is the game's formula as a float, clamped to the game's range and rounded up
// to a whole number; a game may round up first and clamp after. A formula that is not a
// number (a share of no answers) scores the range's lowest value.
#include <cstdint>

namespace games::levelbehaviour {

// level + delta, held within the 32-bit range.
int32_t stepLevel(int32_t level, int32_t delta);

struct ScoreRange {
    float lowest = 0;
    float highest = 1000;
    bool roundUpFirst = false;  // ceil, then clamp (the default clamps, then rounds up)
};

int32_t finalScore(float formula, const ScoreRange& range = {});

} // namespace games::levelbehaviour
