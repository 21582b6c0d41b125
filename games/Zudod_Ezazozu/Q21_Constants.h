#pragma once
// Game Q21's sound keys, the enumerations that index them, and the kinds of the scrolling
// background's parts.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q21 {

enum class eQ21FxSoundStates : int {
    EXPLOSION = 0,
    CORRECT = 1,
    WRONG = 2,
    LEVEL_UP = 3,
    LEVEL_DOWN = 4,
};

// Not played through the list: the locomotive plays its own sound.
enum class eQ21EnvironmentSoundStates : int {
    LOCO = 0,
};

enum class eQ21DynamicParts : int {
    RAY_PART = 0,
    MOUNTAIN = 1,
    PLANT = 2,
    CLOUD = 3,
    SMALL_PLANT = 4,
};

class Q21_Constants {
public:
    const std::array<std::string, 5> FxSoundList{"Q21_Explosion", "Q21_Correct", "Q21_Wrong", "Q21_LevelUp", "Q21_LevelDown"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q21_Loco"};
};

} // namespace Q21

template <>
struct EnumNames<Q21::eQ21FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q21::eQ21FxSoundStates::EXPLOSION, std::string_view{"EXPLOSION"}},
        std::pair{Q21::eQ21FxSoundStates::CORRECT, std::string_view{"CORRECT"}},
        std::pair{Q21::eQ21FxSoundStates::WRONG, std::string_view{"WRONG"}},
        std::pair{Q21::eQ21FxSoundStates::LEVEL_UP, std::string_view{"LEVEL_UP"}},
        std::pair{Q21::eQ21FxSoundStates::LEVEL_DOWN, std::string_view{"LEVEL_DOWN"}},
    };
};

template <>
struct EnumNames<Q21::eQ21EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q21::eQ21EnvironmentSoundStates::LOCO, std::string_view{"LOCO"}},
    };
};
