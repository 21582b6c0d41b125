#pragma once
// The checks a sequence passes before a trial plays it: notes to play, every index a mushroom
// of the row, times from 0 up that never decrease, and a last time above 0 (the bar divides
// by it).
#include <string>
#include <vector>

#include "games/Rhythm_Of_Forest/SequenceElement.h"

namespace Quorvel_rotf {

class SequenceCheck {
public:
    // The first fault found, or the empty text for a sound sequence.
    static std::string Fault(const std::vector<SequenceElement>& items, int mushroomCount);
};

} // namespace Quorvel_rotf
