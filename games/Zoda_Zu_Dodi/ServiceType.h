#pragma once
// The station's services; a question tier allows the services up to its highest one.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZodaZuDodi {

enum class ServiceType { Gasoline = 0, Diesel = 1, Electric = 2, Wheels = 3, Water = 4 };

} // namespace Quorvel_ZodaZuDodi

template <>
struct EnumNames<Quorvel_ZodaZuDodi::ServiceType> {
    using E = Quorvel_ZodaZuDodi::ServiceType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> entries{{{E::Gasoline, "Gasoline"}, {E::Diesel, "Diesel"}, {E::Electric, "Electric"}, {E::Wheels, "Wheels"}, {E::Water, "Water"}}};
};
