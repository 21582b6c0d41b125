/*
 * Looks up an ingredient's template, clones it under a parent and destroys the clones again on
 * reset. The kinds' AddIngredient methods call TemplateOf, then MakePiece, and store the result in
 * _ingredients, the list ResetFood walks to find what to destroy.
 */
#include "games/Ziruz_Erozoro/Food.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/PrefabData.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

bool Food::HasType(IngredientType type) const {
    return std::find(_ingredientTypes.begin(), _ingredientTypes.end(), type) != _ingredientTypes.end();
}

void Food::ResetFood() {
    for (const auto& piece : _ingredients)
        if (Ingredient* i = piece.get()) GameObject::destroy(i->gameObject());
    _ingredients.clear();
    _complete = false;
}

void Food::PlayFx() {}

Ingredient* Food::TemplateOf(IngredientType type) {
    const Quorvel_ZiruzErozoro::PrefabData* data = GameManager::PrefabData();
    // Without a live manager or its data there is no template, and AddIngredient then refuses the
    // type.
    return data ? data->GetIngredient(type) : nullptr;
}

Ingredient* Food::MakePiece(const Ingredient& templ, Transform* parent, Vec3 localPosition, int sortingOffset) {
    GameObject* go = GameObject::instantiate(*templ.gameObject(), parent ? parent->gameObject() : nullptr);
    go->transform()->setLocalScale({1, 1, 1});
    go->transform()->setLocalPosition(localPosition);
    // The offset is added to each sprite's own order, so the sprites of one piece keep their order
    // among themselves.
    if (sortingOffset != 0)
        for (SpriteRenderer* r : go->getComponentsInChildren<SpriteRenderer>(true)) r->sortingOrder += sortingOffset;
    return go->getComponent<Ingredient>();
}

} // namespace Quorvel_ZiruzErozoro
