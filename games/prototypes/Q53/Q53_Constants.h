#pragma once
// Game Q53's sound keys and the enumerations that index them. Play itself uses the two fixed
// keys of Q53_GameManager; the environment list is empty.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q53 {

enum class eQ53FxSoundStates : int { BALL_ROLL = 0, BALL_WRONG_ROLL = 1, BREAK = 2, DEFORMATION = 3, VALVE = 4 };
enum class eQ53EnvironmentSoundStates : int {};

class Q53_Constants {
public:
    const std::array<std::string, 5> FxSoundList{"Q53_BallRollSound", "Q53_BallWrongRollSound", "Q53_BreakSound", "Q53_DeformationSound",
                                                 "Q53_ValveSound"};
    const std::array<std::string, 0> EnvironmentSoundList{};
};

} // namespace Q53

template <>
struct EnumNames<Q53::eQ53FxSoundStates> {
    using E = Q53::eQ53FxSoundStates;
    static constexpr std::array entries{
        std::pair{E::BALL_ROLL, std::string_view{"BALL_ROLL"}},     std::pair{E::BALL_WRONG_ROLL, std::string_view{"BALL_WRONG_ROLL"}},
        std::pair{E::BREAK, std::string_view{"BREAK"}},             std::pair{E::DEFORMATION, std::string_view{"DEFORMATION"}},
        std::pair{E::VALVE, std::string_view{"VALVE"}},
    };
};

template <>
struct EnumNames<Q53::eQ53EnvironmentSoundStates> {
    using E = Q53::eQ53EnvironmentSoundStates;
    static constexpr std::array<std::pair<E, std::string_view>, 0> entries{};
};
