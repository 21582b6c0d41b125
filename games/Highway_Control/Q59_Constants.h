#pragma once
// Game Q59's sound keys, indexed by Q59_Enums::eQ59FxSoundStates (the game has no
// environment sounds; the empty enumeration stands for them in the shared controller code).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q59 {

enum class eQ59EnvironmentSoundStates : int {};

class Q59_Constants {
public:
    const std::array<std::string, 4> FxSoundList{"Q59_CorrectAnswer", "Q59_WrongAnswer", "Q59_TicketSound", "Q59_VehicleSound"};
};

} // namespace Q59

template <>
struct EnumNames<Q59::eQ59EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q59::eQ59EnvironmentSoundStates, std::string_view>, 0> entries{};
};
