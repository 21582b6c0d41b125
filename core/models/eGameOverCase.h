#pragma once
// The panel the game-over view shows.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eGameOverCase : int32_t {
    FIRST_TRY = 0,
    NICE_TRY = 1,
    NEW_RECORD = 2
};

template <>
struct EnumNames<eGameOverCase> {
    static constexpr std::array entries{
        std::pair{eGameOverCase::FIRST_TRY, std::string_view{"FIRST_TRY"}},
        std::pair{eGameOverCase::NICE_TRY, std::string_view{"NICE_TRY"}},
        std::pair{eGameOverCase::NEW_RECORD, std::string_view{"NEW_RECORD"}}
    };
};
