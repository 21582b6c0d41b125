/*
 * Walks a recorded sequence once from the front and returns at the first broken rule, naming the
 * item by its zero-based position.
 */
#include "games/Rhythm_Of_Forest/SequenceCheck.h"

#include <cmath>

namespace Quorvel_rotf {

std::string SequenceCheck::Fault(const std::vector<SequenceElement>& items, int mushroomCount) {
    if (items.empty()) return "\"Items\" is empty";
    float previous = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const SequenceElement& e = items[i];
        const std::string at = "item " + std::to_string(i);
        if (e.Index < 0 || e.Index >= mushroomCount)
            return at + ": \"Index\" " + std::to_string(e.Index) + " is not a mushroom (0.." + std::to_string(mushroomCount - 1) + ")";
        // NaN compares false with everything, so the decrease check below would let it through.
        if (!std::isfinite(e.Time) || e.Time < 0) return at + ": \"Time\" is below 0 or not a number";
        if (e.Time < previous) return at + ": \"Time\" decreases";
        previous = e.Time;
    }
    // Times never decrease, so the last is the largest.
    if (!(items.back().Time > 0)) return "the last \"Time\" is not above 0";
    return {};
}

} // namespace Quorvel_rotf
