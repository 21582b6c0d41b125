#pragma once
// Game Q16's sound lists and state enumerations. The effects list is declared and left
// empty: the game plays its four effects by key (Q16_V2_GameController's k...Sound).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q16 {

enum class eQ16FxSoundStates : int {};
enum class eQ16EnvironmentSoundStates : int { AMBIENT = 0 };
// The play's phases.
enum class GameState : int { Playing = 0, Finish = 1 };

class Q16_Constants {
public:
    const std::array<std::string, 0> FxSoundList{};
    const std::array<std::string, 1> EnvironmentSoundList{"Q16_AmbientSound"};
};

} // namespace Q16

template <>
struct EnumNames<Q16::eQ16FxSoundStates> {
    static constexpr std::array<std::pair<Q16::eQ16FxSoundStates, std::string_view>, 0> entries{};
};

template <>
struct EnumNames<Q16::eQ16EnvironmentSoundStates> {
    using E = Q16::eQ16EnvironmentSoundStates;
    static constexpr std::array entries{std::pair{E::AMBIENT, std::string_view{"AMBIENT"}}};
};
