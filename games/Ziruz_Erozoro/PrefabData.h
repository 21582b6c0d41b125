#pragma once
// The game's data: the food templates (each with its type and accepted ingredient types),
// the ingredient templates (each with its type and its order picture) and the customers'
// looks, with the lookups the customer and the kitchen use. Missing entries read as none.
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/Ziruz_Erozoro/Food.h"
#include "games/Ziruz_Erozoro/FoodType.h"
#include "games/Ziruz_Erozoro/Ingredient.h"
#include "games/Ziruz_Erozoro/IngredientType.h"

namespace Quorvel_ZiruzErozoro {

class PrefabData {
public:
    std::vector<engine::Ref<Food>> FoodPrefabs;
    std::vector<engine::Ref<Ingredient>> IngredientPrefabs;
    std::vector<engine::SpritePtr> CustomerSprites;

    // The first ingredient template of the type, or none.
    Ingredient* GetIngredient(IngredientType type) const;
    // Its order picture, or none.
    engine::SpritePtr GetIngredientSprite(IngredientType type) const;
    // A copy of the accepted ingredient types of the first food template of the type, or
    // none when there is no such template.
    std::optional<std::vector<IngredientType>> GetIngredientList(FoodType foodType) const;
    // A random look other than current (any look when current is none). With no other look
    // to give, current stays (none without any look).
    engine::SpritePtr GetRandomCustomerSprite(const engine::SpritePtr& current) const;
};

} // namespace Quorvel_ZiruzErozoro
