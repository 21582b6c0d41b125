#pragma once
// Game Q1's sound keys and the enumerations that index them. Of the effects only SHOW_TASK,
// FAIL and SUCCESS are played; the ships' engine plays BOAT_MOVING's clip on a source of its
// own, and the ambience is not played.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q1 {

enum class eQ1FxSoundStates : int {
    BOAT_MOVING = 0,
    BOAT_DOCKING = 1,
    BOAT_LEAVING = 2,
    SHOW_TASK = 3,
    FAIL = 4,
    SUCCESS = 5,
};

enum class eQ1EnvironmentSoundStates : int {
    AMBIENT = 0,
};

class Q1_Constants {
public:
    const std::array<std::string, 6> FxSoundList{"Q1_BOAT_MOVING", "Q1_BOAT_DOCKING", "Q1_BOAT_LEAVING",
                                                 "Q1_SHOW_TASK",   "Q1_FAIL",         "Q1_SUCCESS"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q1_AMBIANCE"};
};

} // namespace Q1

template <>
struct EnumNames<Q1::eQ1FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q1::eQ1FxSoundStates::BOAT_MOVING, std::string_view{"BOAT_MOVING"}},
        std::pair{Q1::eQ1FxSoundStates::BOAT_DOCKING, std::string_view{"BOAT_DOCKING"}},
        std::pair{Q1::eQ1FxSoundStates::BOAT_LEAVING, std::string_view{"BOAT_LEAVING"}},
        std::pair{Q1::eQ1FxSoundStates::SHOW_TASK, std::string_view{"SHOW_TASK"}},
        std::pair{Q1::eQ1FxSoundStates::FAIL, std::string_view{"FAIL"}},
        std::pair{Q1::eQ1FxSoundStates::SUCCESS, std::string_view{"SUCCESS"}},
    };
};

template <>
struct EnumNames<Q1::eQ1EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q1::eQ1EnvironmentSoundStates::AMBIENT, std::string_view{"AMBIENT"}},
    };
};
