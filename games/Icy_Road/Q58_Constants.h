#pragma once
// Game Q58's sound keys, the enumerations that index them (it has no environment sounds)
// and the drift directions of the lanes.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q58 {

// The value is the sign of the drift along x.
enum class FLOW : int {
    LEFT = -1,
    RIGHT = 1,
};

enum class eQ58FxSoundStates : int {
    JUMP = 0,
    SUCCESS = 1,
    FAIL = 2,
};

enum class eQ58EnvironmentSoundStates : int {};

class Q58_Constants {
public:
    const std::array<std::string, 3> FxSoundList{"Q58_PlayerJumped", "Q58_PlayerSuccess", "Q58_PlayerFail"};
};

} // namespace Q58

template <>
struct EnumNames<Q58::FLOW> {
    static constexpr std::array entries{
        std::pair{Q58::FLOW::LEFT, std::string_view{"LEFT"}},
        std::pair{Q58::FLOW::RIGHT, std::string_view{"RIGHT"}},
    };
};

template <>
struct EnumNames<Q58::eQ58FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q58::eQ58FxSoundStates::JUMP, std::string_view{"JUMP"}},
        std::pair{Q58::eQ58FxSoundStates::SUCCESS, std::string_view{"SUCCESS"}},
        std::pair{Q58::eQ58FxSoundStates::FAIL, std::string_view{"FAIL"}},
    };
};

template <>
struct EnumNames<Q58::eQ58EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q58::eQ58EnvironmentSoundStates, std::string_view>, 0> entries{};
};
