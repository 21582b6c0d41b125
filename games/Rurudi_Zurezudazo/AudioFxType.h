#pragma once
// The game's effects: a boat leaves satisfied, a boat leaves upset, a boat reached its berth.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RurudiZurezudazo {

enum class AudioFxType { CorrectPlay = 0, FailPlay = 1, ShipNear = 2 };

} // namespace Quorvel_RurudiZurezudazo

template <>
struct EnumNames<Quorvel_RurudiZurezudazo::AudioFxType> {
    using E = Quorvel_RurudiZurezudazo::AudioFxType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{
        {{E::CorrectPlay, "CorrectPlay"}, {E::FailPlay, "FailPlay"}, {E::ShipNear, "ShipNear"}}};
};
