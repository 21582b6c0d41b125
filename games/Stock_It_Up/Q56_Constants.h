#pragma once
// Stock_It_Up's sound keys and enumerations: the kinds of goods (and of bins), the two sides
// and the effect states that index the keys. The game has no environment sounds.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q56 {

enum class eQ56FxSoundStates : int {
    CORRECT_ANSWER = 0,
    WRONG_ANSWER = 1,
    SWITCH = 2,
};

enum class eQ56EnvironmentSoundStates : int {};

enum class MATERIAL_TYPE : int {
    DIARY = 0,
    DRINK = 1,
    FRUIT = 2,
    SNACK = 3,
};

enum class SIDE : int {
    LEFT = 0,
    RIGHT = 1,
};

class Q56_Constants {
public:
    const std::array<std::string, 3> FxSoundList{"Q56_CorrectAnswer", "Q56_WrongAnswer", "Q56_Switch"};
};

} // namespace Q56

template <>
struct EnumNames<Q56::eQ56FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q56::eQ56FxSoundStates::CORRECT_ANSWER, std::string_view{"CORRECT_ANSWER"}},
        std::pair{Q56::eQ56FxSoundStates::WRONG_ANSWER, std::string_view{"WRONG_ANSWER"}},
        std::pair{Q56::eQ56FxSoundStates::SWITCH, std::string_view{"SWITCH"}},
    };
};

template <>
struct EnumNames<Q56::eQ56EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q56::eQ56EnvironmentSoundStates, std::string_view>, 0> entries{};
};

template <>
struct EnumNames<Q56::MATERIAL_TYPE> {
    static constexpr std::array entries{
        std::pair{Q56::MATERIAL_TYPE::DIARY, std::string_view{"DIARY"}},
        std::pair{Q56::MATERIAL_TYPE::DRINK, std::string_view{"DRINK"}},
        std::pair{Q56::MATERIAL_TYPE::FRUIT, std::string_view{"FRUIT"}},
        std::pair{Q56::MATERIAL_TYPE::SNACK, std::string_view{"SNACK"}},
    };
};
