/*
 * Defines the filter values and a table that pairs each with its name.
 */
#pragma once
// The games view's category filter; values 0 to 4 equal eGameMainCategory.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eGameCategoryFilterType : int32_t {
    // The value -1 keeps ALL outside the category numbers, so PERCEPTION, for example, can be 3 in
    // both enums.
    ALL = -1,
    MEMORY = 0,
    ATTENTION = 1,
    PROBLEMSOLVING = 2,
    PERCEPTION = 3,
    COORDINATION = 4
};

template <>
struct EnumNames<eGameCategoryFilterType> {
    // Entries start with ALL, so a value sits at index value + 1: MEMORY, which is 0, is at index
    // 1.
    static constexpr std::array entries{
        std::pair{eGameCategoryFilterType::ALL, std::string_view{"ALL"}},
        std::pair{eGameCategoryFilterType::MEMORY, std::string_view{"MEMORY"}},
        std::pair{eGameCategoryFilterType::ATTENTION, std::string_view{"ATTENTION"}},
        std::pair{eGameCategoryFilterType::PROBLEMSOLVING, std::string_view{"PROBLEMSOLVING"}},
        std::pair{eGameCategoryFilterType::PERCEPTION, std::string_view{"PERCEPTION"}},
        std::pair{eGameCategoryFilterType::COORDINATION, std::string_view{"COORDINATION"}}
    };
};
