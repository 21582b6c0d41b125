#pragma once
// Game Q17's sound lists and their enumerations. Nothing plays through them: the game plays
// its three effects by key (Q17_MainController's k...Sound). The bird-song state keeps the
// original name, with a dotted capital I, in its name table; the C++ name is BIRD_SOUNDS.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q17 {

enum class eQ17FxSoundStates : int { CORRECT_SOUND = 0, WRONG_SOUND = 1 };
enum class eQ17EnvironmentSoundStates : int { BIRD_SOUNDS = 0 };

class Q17_Constants {
public:
    const std::array<std::string, 2> FxSoundList{"Q17_WrongAnswerSound", "Q17_CorrectAnswerSound"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q17_BirdSounds"};
};

} // namespace Q17

template <>
struct EnumNames<Q17::eQ17FxSoundStates> {
    using E = Q17::eQ17FxSoundStates;
    static constexpr std::array entries{
        std::pair{E::CORRECT_SOUND, std::string_view{"CORRECT_SOUND"}},
        std::pair{E::WRONG_SOUND, std::string_view{"WRONG_SOUND"}},
    };
};

template <>
struct EnumNames<Q17::eQ17EnvironmentSoundStates> {
    using E = Q17::eQ17EnvironmentSoundStates;
    static constexpr std::array entries{std::pair{E::BIRD_SOUNDS, std::string_view{"B\u0130RD_SOUNDS"}}};
};
