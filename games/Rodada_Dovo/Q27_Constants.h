#pragma once
// Game Q27's sound and text keys and the enumerations that index them. The game plays no
// environment sound; WALK names the walking clip, which loops on the maze's own sources
// instead of being played as an effect.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q27 {

enum class eQ27FxSoundStates : int {
    FAIL = 0,
    SUCCESS = 1,
    WALK = 2,
};

enum class eQ27EnvironmentSoundStates : int {};

enum class eQ27LocalizationDefKey : int {
    GET_READY = 0,
};

class Q27_Constants {
public:
    const std::array<std::string, 3> FxSoundList{"Q27_Fail", "Q27_Success", "Q27_Walk"};
    const std::array<std::string, 0> EnvironmentSoundList{};
    const std::array<std::string, 1> LocalizationKeys{"getReady"};
};

} // namespace Q27

template <>
struct EnumNames<Q27::eQ27FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q27::eQ27FxSoundStates::FAIL, std::string_view{"FAIL"}},
        std::pair{Q27::eQ27FxSoundStates::SUCCESS, std::string_view{"SUCCESS"}},
        std::pair{Q27::eQ27FxSoundStates::WALK, std::string_view{"WALK"}},
    };
};

template <>
struct EnumNames<Q27::eQ27EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q27::eQ27EnvironmentSoundStates, std::string_view>, 0> entries{};
};
