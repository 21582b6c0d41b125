/*
 * Gives each ingredient a fixed number and, through EnumNames, a text name spelled like its
 * enumerator. A new ingredient needs an enumerator, a name entry and a larger array size.
 */
#pragma once
// What a container gives and a food is built from. Order pictures are named after these
// names.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZiruzErozoro {

enum class IngredientType : int32_t {
    BreadBottom = 0,
    BreadTop = 1,
    Beef = 2,
    Chicken = 3,
    Cheddar = 4,
    Lettuce = 5,
    Tomato = 6,
    Onion = 7,
    // FriesFood tests for this value: it completes the box, and a placed piece of another type
    // counts as a sauce.
    Fries = 8,
    Ketchup = 9,
    Mustard = 10,
    Red_Soda = 11,
    Green_Soda = 12,
    Blue_Soda = 13,
};

} // namespace Quorvel_ZiruzErozoro

template <>
struct EnumNames<Quorvel_ZiruzErozoro::IngredientType> {
    using E = Quorvel_ZiruzErozoro::IngredientType;
    // The underscore in the soda names is part of the text, so picture names have to carry it too.
    static constexpr std::array<std::pair<E, std::string_view>, 14> entries{{
        {E::BreadBottom, "BreadBottom"},
        {E::BreadTop, "BreadTop"},
        {E::Beef, "Beef"},
        {E::Chicken, "Chicken"},
        {E::Cheddar, "Cheddar"},
        {E::Lettuce, "Lettuce"},
        {E::Tomato, "Tomato"},
        {E::Onion, "Onion"},
        {E::Fries, "Fries"},
        {E::Ketchup, "Ketchup"},
        {E::Mustard, "Mustard"},
        {E::Red_Soda, "Red_Soda"},
        {E::Green_Soda, "Green_Soda"},
        {E::Blue_Soda, "Blue_Soda"},
    }};
};
