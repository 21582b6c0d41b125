#pragma once
// One food a customer asks for: its type and its ingredients in order (bottom to top for a
// burger, the fries first for fries).
#include <utility>
#include <vector>

#include "games/Ziruz_Erozoro/FoodType.h"
#include "games/Ziruz_Erozoro/IngredientType.h"

namespace Quorvel_ZiruzErozoro {

struct Order {
    Quorvel_ZiruzErozoro::FoodType FoodType = Quorvel_ZiruzErozoro::FoodType::Burger;
    std::vector<IngredientType> Ingredients;

    Order() = default;
    Order(Quorvel_ZiruzErozoro::FoodType foodType, std::vector<IngredientType> ingredients)
        : FoodType(foodType), Ingredients(std::move(ingredients)) {}
};

} // namespace Quorvel_ZiruzErozoro
