/*
 * Lists the station's effect kinds and gives each its text through an EnumNames specialisation.
 */
#pragma once
// The station's sound effects.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZodaZuDodi {

enum class AudioFxType { Success = 0, Fail = 1, Tick = 2, ServiceRequest = 3, Submit = 4 };

} // namespace Quorvel_ZodaZuDodi

template <>
struct EnumNames<Quorvel_ZodaZuDodi::AudioFxType> {
    using E = Quorvel_ZodaZuDodi::AudioFxType;
    // The array size is fixed at 5, so a new kind needs a larger size and its own pair here.
    static constexpr std::array<std::pair<E, std::string_view>, 5> entries{{{E::Success, "Success"}, {E::Fail, "Fail"}, {E::Tick, "Tick"}, {E::ServiceRequest, "ServiceRequest"}, {E::Submit, "Submit"}}};
};
