#pragma once
// Where a tutorial pop-up's panel sits.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eTutorialPopUpPositionState : int32_t {
    TOP = 0,
    CENTER = 1,
    BOTTOM = 2
};

template <>
struct EnumNames<eTutorialPopUpPositionState> {
    static constexpr std::array entries{
        std::pair{eTutorialPopUpPositionState::TOP, std::string_view{"TOP"}},
        std::pair{eTutorialPopUpPositionState::CENTER, std::string_view{"CENTER"}},
        std::pair{eTutorialPopUpPositionState::BOTTOM, std::string_view{"BOTTOM"}}
    };
};
