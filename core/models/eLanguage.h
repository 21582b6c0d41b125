#pragma once
// Languages of the language switch.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eLanguage : int32_t {
    ENGLISH = 0,
    TURKISH = 1
};

template <>
struct EnumNames<eLanguage> {
    static constexpr std::array entries{
        std::pair{eLanguage::ENGLISH, std::string_view{"ENGLISH"}},
        std::pair{eLanguage::TURKISH, std::string_view{"TURKISH"}}
    };
};
