/*
 * Numbers the foods and gives each value a text name through EnumNames; a new food needs an
 * enumerator, a name entry and a larger array size.
 */
#pragma once
// The three foods of the booth.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZiruzErozoro {

enum class FoodType : int32_t { Burger = 0, Fries = 1, Drink = 2 };

} // namespace Quorvel_ZiruzErozoro

template <>
struct EnumNames<Quorvel_ZiruzErozoro::FoodType> {
    using E = Quorvel_ZiruzErozoro::FoodType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{
        {{E::Burger, "Burger"}, {E::Fries, "Fries"}, {E::Drink, "Drink"}}};
};
