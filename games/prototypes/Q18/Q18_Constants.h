#pragma once
// Game Q18's sound lists and state enumerations: declared, left empty. The game plays its
// three effects by key (Q18_GameController's k...Sound constants).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q18 {

enum class eQ18FxSoundStates : int {};
enum class eQ18EnvironmentSoundStates : int {};

class Q18_Constants {
public:
    const std::array<std::string, 0> FxSoundList{};
    const std::array<std::string, 0> EnvironmentSoundList{};
};

} // namespace Q18

template <>
struct EnumNames<Q18::eQ18FxSoundStates> {
    static constexpr std::array<std::pair<Q18::eQ18FxSoundStates, std::string_view>, 0> entries{};
};

template <>
struct EnumNames<Q18::eQ18EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q18::eQ18EnvironmentSoundStates, std::string_view>, 0> entries{};
};
