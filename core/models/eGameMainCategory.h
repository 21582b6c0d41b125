/*
 * Numbers the main categories from 0 and pairs each with its name as text.
 */
#pragma once
// The five main skill categories of the games.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

// eGameCategoryFilterType repeats these numbers and adds ALL at -1; a change here has to be made
// there too, or the two no longer agree.
enum class eGameMainCategory : int32_t {
    MEMORY = 0,
    ATTENTION = 1,
    PROBLEMSOLVING = 2,
    PERCEPTION = 3,
    COORDINATION = 4
};

template <>
struct EnumNames<eGameMainCategory> {
    static constexpr std::array entries{
        std::pair{eGameMainCategory::MEMORY, std::string_view{"MEMORY"}},
        std::pair{eGameMainCategory::ATTENTION, std::string_view{"ATTENTION"}},
        std::pair{eGameMainCategory::PROBLEMSOLVING, std::string_view{"PROBLEMSOLVING"}},
        std::pair{eGameMainCategory::PERCEPTION, std::string_view{"PERCEPTION"}},
        std::pair{eGameMainCategory::COORDINATION, std::string_view{"COORDINATION"}}
    };
};
