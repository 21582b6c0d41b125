#pragma once
// The end reason a game submits.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eGameOverStatus : int32_t {
    GAMEOVER = 0,
    TIMESUP = 1
};

template <>
struct EnumNames<eGameOverStatus> {
    static constexpr std::array entries{
        std::pair{eGameOverStatus::GAMEOVER, std::string_view{"GAMEOVER"}},
        std::pair{eGameOverStatus::TIMESUP, std::string_view{"TIMESUP"}}
    };
};
