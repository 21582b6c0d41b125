#pragma once
// A food of the booth: its type, the ingredient types it accepts, and the pieces placed on it
// in placing order. The kinds decide what can be added and how a piece lands; a piece is made
// from the ingredient's template (PrefabData) under a parent of the food, and a piece whose
// template is missing or of another kind is refused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Ziruz_Erozoro/FoodType.h"
#include "games/Ziruz_Erozoro/IFood.h"
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

class Food : public engine::Component, public IFood {
public:
    FoodType _type = FoodType::Burger;
    std::vector<IngredientType> _ingredientTypes;
    std::vector<engine::Ref<Ingredient>> _ingredients;
    bool _complete = false;

    FoodType Type() const { return _type; }
    const std::vector<IngredientType>& IngredientTypes() const { return _ingredientTypes; }
    const std::vector<engine::Ref<Ingredient>>& Ingredients() const { return _ingredients; }

    bool IsComplete() const override = 0;
    bool HasType(IngredientType type) const override;
    virtual bool IngredientCanBeAdded(IngredientType type) const = 0;
    bool AddIngredient(IngredientType type) override = 0;
    // Destroys every placed piece, empties the list and clears _complete.
    virtual void ResetFood();
    virtual void PlayFx();

protected:
    // The template of an ingredient type (PrefabData), or none.
    static Ingredient* TemplateOf(IngredientType type);
    // A copy of the template as a child of parent, at scale 1 and the local position; its
    // sprites draw sortingOffset orders above the template's.
    static Ingredient* MakePiece(const Ingredient& templ, engine::Transform* parent, engine::Vec3 localPosition,
                                 int sortingOffset = 0);
};

} // namespace Quorvel_ZiruzErozoro
