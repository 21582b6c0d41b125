#pragma once
// Game Q11's sound keys and the enumerations that index them. The game plays none of them by
// state: its four effects are played by key through the audio manager.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q11 {

enum class eQ11FxSoundStates : int { CARD_FLIP = 0, CORRECT_SOUND = 1, WRONG_SOUND = 2, LEVELCOMPLETE_SOUND = 3 };
enum class eQ11EnvironmentSoundStates : int { NONE = 0 };

class Q11_Constants {
public:
    const std::array<std::string, 4> FxSoundList{"Q11_CardFlipSound", "Q11_CorrectAnswerSound", "Q11_WrongAnswerSound",
                                                 "Q11_LevelCompleteSound"};
    const std::array<std::string, 1> EnvironmentSoundList{""};
};

} // namespace Q11

template <>
struct EnumNames<Q11::eQ11FxSoundStates> {
    using E = Q11::eQ11FxSoundStates;
    static constexpr std::array entries{
        std::pair{E::CARD_FLIP, std::string_view{"CARD_FLIP"}},
        std::pair{E::CORRECT_SOUND, std::string_view{"CORRECT_SOUND"}},
        std::pair{E::WRONG_SOUND, std::string_view{"WRONG_SOUND"}},
        std::pair{E::LEVELCOMPLETE_SOUND, std::string_view{"LEVELCOMPLETE_SOUND"}},
    };
};

template <>
struct EnumNames<Q11::eQ11EnvironmentSoundStates> {
    using E = Q11::eQ11EnvironmentSoundStates;
    static constexpr std::array entries{std::pair{E::NONE, std::string_view{"NONE"}}};
};
