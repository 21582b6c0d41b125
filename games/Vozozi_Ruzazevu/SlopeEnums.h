/*
 * Defines the slope game's shared enumerations and the text names of its sounds.
 */
#pragma once
// The slope game's enumerations.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_VozoziRuzazevu {

enum class Side { Left = 0, Right = 1 };
// Checkpoint sits at -1, which leaves the numbers from 0 up to the real obstacles.
enum class ObstacleType { Checkpoint = -1, Log = 0, Rock = 1, Tree = 2 };
enum class ObstacleAlignment { Edge = 0, Aisle = 1 };
enum class CheckpointTriggerType { Hit = 0, Miss = 1 };

// The values index the audio controller's clip array, so they must run from 0 without gaps and
// stay below kSoundCount.
enum class SoundType {
    Checkpoint = 0,
    CrashRock = 1,
    CrashTree = 2,
    Fail = 3,
    TimesUp = 4,
    JumpStart = 5,
    JumpLand = 6,
};

inline Side otherSide(Side s) { return s == Side::Left ? Side::Right : Side::Left; }

} // namespace Quorvel_VozoziRuzazevu

template <>
struct EnumNames<Quorvel_VozoziRuzazevu::SoundType> {
    using E = Quorvel_VozoziRuzazevu::SoundType;
    // A new sound needs an entry here and a larger array size, along with a higher kSoundCount.
    static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{
        {E::Checkpoint, "Checkpoint"},
        {E::CrashRock, "CrashRock"},
        {E::CrashTree, "CrashTree"},
        {E::Fail, "Fail"},
        {E::TimesUp, "TimesUp"},
        {E::JumpStart, "JumpStart"},
        {E::JumpLand, "JumpLand"},
    }};
};
