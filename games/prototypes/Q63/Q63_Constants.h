#pragma once
// Game Q63's sound keys and the enumerations that index them. The game plays its keys
// directly; the sound-state operations exist but nothing calls them.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q63 {

enum class eQ63FxSoundStates : int { CORRECT_ANSWER = 0, WRONG_ANSWER = 1 };
enum class eQ63EnvironmentSoundStates : int { BACKGROUND_MUSIC = 0 };

class Q63_Constants {
public:
    const std::array<std::string, 2> FxSoundList{"Q63_WrongAnswerSound", "Q63_CorrectAnswerSound"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q63_BackGroundSound"};
};

} // namespace Q63

template <>
struct EnumNames<Q63::eQ63FxSoundStates> {
    using E = Q63::eQ63FxSoundStates;
    static constexpr std::array entries{
        std::pair{E::CORRECT_ANSWER, std::string_view{"CORRECT_ANSWER"}},
        std::pair{E::WRONG_ANSWER, std::string_view{"WRONG_ANSWER"}},
    };
};

template <>
struct EnumNames<Q63::eQ63EnvironmentSoundStates> {
    using E = Q63::eQ63EnvironmentSoundStates;
    static constexpr std::array entries{std::pair{E::BACKGROUND_MUSIC, std::string_view{"BACKGROUND_MUSIC"}}};
};
