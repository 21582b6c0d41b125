/*
 * Defines the sounds that answers and throws play, with a table pairing each with its text name.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RirozAvava {

enum class AudioFxType { Success = 0, Fail = 1, Miss = 2, Throw = 3 };

} // namespace Quorvel_RirozAvava

template <>
struct EnumNames<Quorvel_RirozAvava::AudioFxType> {
    using E = Quorvel_RirozAvava::AudioFxType;
    // A new effect needs an entry and a larger array size.
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{
        {{E::Success, "Success"}, {E::Fail, "Fail"}, {E::Miss, "Miss"}, {E::Throw, "Throw"}}};
};
