/*
 * Looks up templates by walking the lists from the front, so the first live entry of a type wins
 * and empty references are skipped. A type with no entry yields null, or nullopt for the
 * ingredient list.
 */
#include "games/Ziruz_Erozoro/PrefabData.h"

#include "engine/core/Random.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

Ingredient* PrefabData::GetIngredient(IngredientType type) const {
    for (const auto& ref : IngredientPrefabs)
        if (Ingredient* i = ref.get(); i && i->Type() == type) return i;
    return nullptr;
}

SpritePtr PrefabData::GetIngredientSprite(IngredientType type) const {
    const Ingredient* i = GetIngredient(type);
    return i ? i->Sprite() : nullptr;
}

std::optional<std::vector<IngredientType>> PrefabData::GetIngredientList(FoodType foodType) const {
    for (const auto& ref : FoodPrefabs)
        if (const Food* f = ref.get(); f && f->Type() == foodType) return f->IngredientTypes();
    return std::nullopt;
}

SpritePtr PrefabData::GetRandomCustomerSprite(const SpritePtr& current) const {
    std::vector<const SpritePtr*> others;
    for (const auto& s : CustomerSprites)
        if (s && (!current || s != current)) others.push_back(&s);
    // When current is the single look there is nothing else to draw from, and range(0, 0) would
    // leave no index to read.
    if (others.empty()) return current;
    return *others[static_cast<size_t>(Random::range(0, static_cast<int>(others.size())))];
}

} // namespace Quorvel_ZiruzErozoro
