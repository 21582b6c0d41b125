/*
 * Ties each sound state of the game to its key by position and gives the states their names as
 * text. A state's value is the index of its key in FxSoundList, while EnumNames pairs the same
 * value with its spelling, so the three lists have to change together.
 */
#pragma once
// Game Q14's sound keys and the enumerations that index them (the game has no environment
// sounds).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q14 {

// The values run from 0 to 8 without gaps because they serve as array indexes.
enum class eQ14FxSoundStates : int {
    BUTTON_CLICK = 0,
    CORRECT_ANSWER = 1,
    WRONG_ANSWER = 2,
    GAME_OVER = 3,
    TAP = 4,
    TRANSITION_ENTRY = 5,
    TRANSITION_EXIT = 6,
    WIN = 7,
    FAIL = 8,
};

enum class eQ14EnvironmentSoundStates : int {};

class Q14_Constants {
public:
    // The order follows the enum: CORRECT_ANSWER is 1 and finds "Q14_Correct". The size is fixed,
    // so a tenth key does not compile until it is raised, while a removed one leaves an empty
    // string at the end.
    const std::array<std::string, 9> FxSoundList{"Q14_ButtonClick", "Q14_Correct",         "Q14_Wrong",
                                                 "Q14_GameOver",    "Q14_Tap",             "Q14_TransitionEntry",
                                                 "Q14_TransitionExit", "Q14_Win",          "Q14_Fail"};
};

} // namespace Q14

template <>
struct EnumNames<Q14::eQ14FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q14::eQ14FxSoundStates::BUTTON_CLICK, std::string_view{"BUTTON_CLICK"}},
        std::pair{Q14::eQ14FxSoundStates::CORRECT_ANSWER, std::string_view{"CORRECT_ANSWER"}},
        std::pair{Q14::eQ14FxSoundStates::WRONG_ANSWER, std::string_view{"WRONG_ANSWER"}},
        std::pair{Q14::eQ14FxSoundStates::GAME_OVER, std::string_view{"GAME_OVER"}},
        std::pair{Q14::eQ14FxSoundStates::TAP, std::string_view{"TAP"}},
        std::pair{Q14::eQ14FxSoundStates::TRANSITION_ENTRY, std::string_view{"TRANSITION_ENTRY"}},
        std::pair{Q14::eQ14FxSoundStates::TRANSITION_EXIT, std::string_view{"TRANSITION_EXIT"}},
        std::pair{Q14::eQ14FxSoundStates::WIN, std::string_view{"WIN"}},
        std::pair{Q14::eQ14FxSoundStates::FAIL, std::string_view{"FAIL"}},
    };
};

template <>
struct EnumNames<Q14::eQ14EnvironmentSoundStates> {
    // The array type is spelled out because an empty list gives the compiler nothing to deduce it
    // from; a loop over it simply does nothing.
    static constexpr std::array<std::pair<Q14::eQ14EnvironmentSoundStates, std::string_view>, 0> entries{};
};
