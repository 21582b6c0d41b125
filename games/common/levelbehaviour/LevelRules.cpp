/*
 * Turns level steps and formula results into whole numbers that fit the 32-bit range.
 */
#include "games/common/levelbehaviour/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace games::levelbehaviour {

int32_t stepLevel(int32_t level, int32_t delta) {
    // Widened before adding: 2147483647 + 1 is held as 2147483648, then clamped back to
    // 2147483647.
    const int64_t next = static_cast<int64_t>(level) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t finalScore(float formula, const ScoreRange& range) {
    if (std::isnan(formula)) return static_cast<int32_t>(std::ceil(range.lowest));
    // The order matters for fractional bounds: with highest 99.5, a formula of 120 gives 99 when
    // rounded first and 100 when clamped first.
    const float value = range.roundUpFirst ? std::clamp(std::ceil(formula), range.lowest, range.highest)
                                           : std::ceil(std::clamp(formula, range.lowest, range.highest));
    return static_cast<int32_t>(value);
}

} // namespace games::levelbehaviour
