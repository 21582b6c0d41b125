/*
 * Ties each sound state to its key by position: the enumerator's number is the index into
 * FxSoundList. The EnumNames specialisations stand outside the namespace and give the states their
 * printable names.
 */
#pragma once
// Game Q57's sound keys and the enumeration that indexes them (the game has no environment
// sounds).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q57 {

// The numbers must follow the order of FxSoundList: JUMP is 1 and selects "Q57_BirdJump". A new
// state needs an entry there and in EnumNames.
enum class eQ57FxSoundStates : int {
    ELECTRIC = 0,
    JUMP = 1,
    ELECTROCUTE = 2,
};

enum class eQ57EnvironmentSoundStates : int {};

class Q57_Constants {
public:
    const std::array<std::string, 3> FxSoundList{"Q57_Electric", "Q57_BirdJump", "Q57_BirdElectrocute"};
};

} // namespace Q57

template <>
struct EnumNames<Q57::eQ57FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q57::eQ57FxSoundStates::ELECTRIC, std::string_view{"ELECTRIC"}},
        std::pair{Q57::eQ57FxSoundStates::JUMP, std::string_view{"JUMP"}},
        std::pair{Q57::eQ57FxSoundStates::ELECTROCUTE, std::string_view{"ELECTROCUTE"}},
    };
};

template <>
struct EnumNames<Q57::eQ57EnvironmentSoundStates> {
    // The type is written out because an empty list leaves nothing to deduce it from.
    static constexpr std::array<std::pair<Q57::eQ57EnvironmentSoundStates, std::string_view>, 0> entries{};
};
