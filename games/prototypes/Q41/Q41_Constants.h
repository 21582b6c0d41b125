/*
 * Keeps strings in arrays whose positions follow the enumerators' numbers, and gives the
 * enumerators of the two sound enumerations readable names.
 */
#pragma once
// Game Q41's sound keys, its one text key and the enumerations that index them.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Game_Scripts::Q41 {

// The numbers are places in FxSoundList: DOOR_PASS is 2, and entry 2 there is Q41_DoorPass. A new
// state needs its entry at the matching place.
enum class eQ41FxSoundStates : int { RUNNING = 0, COLOR_CHANGE = 1, DOOR_PASS = 2, LEVEL_UP = 3 };
enum class eQ41EnvironmentSoundStates : int { NONE = 0 };
enum class eQ41LocalizationDefKey : int { SCORE = 0 };

class Q41_Constants {
public:
    const std::array<std::string, 4> FxSoundList{"Q41_Running", "Q41_ColorChange", "Q41_DoorPass", "Q41_LevelUp"};
    const std::array<std::string, 1> EnvironmentSoundList{""};
    const std::array<std::string, 1> LocalizationKeys{"score"};
};

} // namespace Game_Scripts::Q41

// Stands outside the game's namespace because a specialisation must be declared in a namespace
// that encloses its template.
template <>
struct EnumNames<Game_Scripts::Q41::eQ41FxSoundStates> {
    using E = Game_Scripts::Q41::eQ41FxSoundStates;
    static constexpr std::array entries{
        std::pair{E::RUNNING, std::string_view{"RUNNING"}},
        std::pair{E::COLOR_CHANGE, std::string_view{"COLOR_CHANGE"}},
        std::pair{E::DOOR_PASS, std::string_view{"DOOR_PASS"}},
        std::pair{E::LEVEL_UP, std::string_view{"LEVEL_UP"}},
    };
};

template <>
struct EnumNames<Game_Scripts::Q41::eQ41EnvironmentSoundStates> {
    using E = Game_Scripts::Q41::eQ41EnvironmentSoundStates;
    static constexpr std::array entries{std::pair{E::NONE, std::string_view{"NONE"}}};
};
