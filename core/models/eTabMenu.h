#pragma once
// The five bottom tabs of the shell.
// Stored and sent as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

enum class eTabMenu : int32_t {
    Home = 0,
    Games = 1,
    Workouts = 2,
    Lab = 3,
    Settings = 4
};

template <>
struct EnumNames<eTabMenu> {
    static constexpr std::array entries{
        std::pair{eTabMenu::Home, std::string_view{"Home"}},
        std::pair{eTabMenu::Games, std::string_view{"Games"}},
        std::pair{eTabMenu::Workouts, std::string_view{"Workouts"}},
        std::pair{eTabMenu::Lab, std::string_view{"Lab"}},
        std::pair{eTabMenu::Settings, std::string_view{"Settings"}}
    };
};
