#pragma once
// Difficulty of a workout (the workouts view filter).
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eWorkoutDifficulty : int32_t {
    CASUAL = 0,
    ADVANCED = 1
};

template <>
struct EnumNames<eWorkoutDifficulty> {
    static constexpr std::array entries{
        std::pair{eWorkoutDifficulty::CASUAL, std::string_view{"CASUAL"}},
        std::pair{eWorkoutDifficulty::ADVANCED, std::string_view{"ADVANCED"}}
    };
};
