#pragma once
// One note of a recorded rhythm: the mushroom it plays (its position in the mushroom list)
// and its time in seconds after the first note.
#include <cstdint>

namespace Quorvel_rotf {

struct SequenceElement {
    int32_t Index = 0;
    float Time = 0;

    SequenceElement() = default;
    SequenceElement(int32_t index, float time) : Index(index), Time(time) {}
    bool operator==(const SequenceElement&) const = default;
};

} // namespace Quorvel_rotf
