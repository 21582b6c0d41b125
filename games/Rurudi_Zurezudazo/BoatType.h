#pragma once
// The kinds of boat: a regular one, an Event boat (several requests in a row) and a Vip boat
// (less time for each request).
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RurudiZurezudazo {

enum class BoatType { Regular = 0, Event = 1, Vip = 2 };

} // namespace Quorvel_RurudiZurezudazo

template <>
struct EnumNames<Quorvel_RurudiZurezudazo::BoatType> {
    using E = Quorvel_RurudiZurezudazo::BoatType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{
        {{E::Regular, "Regular"}, {E::Event, "Event"}, {E::Vip, "Vip"}}};
};
