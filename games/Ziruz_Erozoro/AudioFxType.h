/*
 * Gives the game's sound effects their identifiers and, through an EnumNames specialisation, the
 * text by which each is known. The enum and its name table are kept by hand in parallel, so a new
 * kind needs an entry in both.
 */
#pragma once
// The game's effect kinds, each played by name from the effect list of the scene.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZiruzErozoro {

enum class AudioFxType {
    OrderGive = 0,
    SelectIngredient = 1,
    OrderServe = 2,
    RefillStart = 3,
    RefillComplete = 4,
    OrderFail = 5,
    OrderWin = 6,
    OrderWin2 = 7,
    BurgerPlate = 8,
    FriesPour = 9,
    SauceSplash = 10,
    DrinkPour = 11,
    TrashThrow = 12,
    TrashOpen = 13,
    TrashClose = 14,
    IntroPanelOpen = 15,
    IntroPanelClose = 16,
};

} // namespace Quorvel_ZiruzErozoro

template <>
struct EnumNames<Quorvel_ZiruzErozoro::AudioFxType> {
    using E = Quorvel_ZiruzErozoro::AudioFxType;
    // The array length is fixed at 17, matching kinds 0 to 16. A longer list fails to compile,
    // while a shorter one compiles and fills the tail with OrderGive paired with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 17> entries{{
        {E::OrderGive, "OrderGive"},
        {E::SelectIngredient, "SelectIngredient"},
        {E::OrderServe, "OrderServe"},
        {E::RefillStart, "RefillStart"},
        {E::RefillComplete, "RefillComplete"},
        {E::OrderFail, "OrderFail"},
        {E::OrderWin, "OrderWin"},
        {E::OrderWin2, "OrderWin2"},
        {E::BurgerPlate, "BurgerPlate"},
        {E::FriesPour, "FriesPour"},
        {E::SauceSplash, "SauceSplash"},
        {E::DrinkPour, "DrinkPour"},
        {E::TrashThrow, "TrashThrow"},
        {E::TrashOpen, "TrashOpen"},
        {E::TrashClose, "TrashClose"},
        {E::IntroPanelOpen, "IntroPanelOpen"},
        {E::IntroPanelClose, "IntroPanelClose"},
    }};
};
