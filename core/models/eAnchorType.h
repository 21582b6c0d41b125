/*
 * Numbers the screen anchors and pairs each with its name as text.
 */
#pragma once
// The nine screen anchors, row by row from the top left.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

// With rows and columns counted from 0, the value is row * 3 + column: BOTTOMCENTER is 2 * 3 + 1 =
// 7, and 7 / 3 and 7 % 3 give back row 2 and column 1. Reordering would break this and the meaning
// of stored numbers.
enum class eAnchorType : int32_t {
    TOPLEFT = 0,
    TOPCENTER = 1,
    TOPRIGHT = 2,
    MIDDLELEFT = 3,
    MIDDLECENTER = 4,
    MIDDLERIGHT = 5,
    BOTTOMLEFT = 6,
    BOTTOMCENTER = 7,
    BOTTOMRIGHT = 8
};

template <>
struct EnumNames<eAnchorType> {
    static constexpr std::array entries{
        std::pair{eAnchorType::TOPLEFT, std::string_view{"TOPLEFT"}},
        std::pair{eAnchorType::TOPCENTER, std::string_view{"TOPCENTER"}},
        std::pair{eAnchorType::TOPRIGHT, std::string_view{"TOPRIGHT"}},
        std::pair{eAnchorType::MIDDLELEFT, std::string_view{"MIDDLELEFT"}},
        std::pair{eAnchorType::MIDDLECENTER, std::string_view{"MIDDLECENTER"}},
        std::pair{eAnchorType::MIDDLERIGHT, std::string_view{"MIDDLERIGHT"}},
        std::pair{eAnchorType::BOTTOMLEFT, std::string_view{"BOTTOMLEFT"}},
        std::pair{eAnchorType::BOTTOMCENTER, std::string_view{"BOTTOMCENTER"}},
        std::pair{eAnchorType::BOTTOMRIGHT, std::string_view{"BOTTOMRIGHT"}}
    };
};
