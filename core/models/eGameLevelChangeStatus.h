#pragma once
// The level step of the controller games; the value is added to the level.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eGameLevelChangeStatus : int32_t {
    LEVELDOWN = -1,
    LEVELUP = 1
};

template <>
struct EnumNames<eGameLevelChangeStatus> {
    static constexpr std::array entries{
        std::pair{eGameLevelChangeStatus::LEVELDOWN, std::string_view{"LEVELDOWN"}},
        std::pair{eGameLevelChangeStatus::LEVELUP, std::string_view{"LEVELUP"}}
    };
};
