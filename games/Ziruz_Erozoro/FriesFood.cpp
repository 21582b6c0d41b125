/*
 * Places the fries and the sauces in the box. IngredientCanBeAdded turns down only types the box
 * does not accept and duplicates, while AddIngredient enforces the order: no sauce before the
 * fries and none beyond the last slot. _complete doubles as the mark that the fries have gone in.
 */
#include "games/Ziruz_Erozoro/FriesFood.h"

#include "engine/core/GameObject.h"
#include "games/Ziruz_Erozoro/FriesIngredient.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/SauceIngredient.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void FriesFood::awake() {
    if (Transform* fries = _friesTransform.get()) fries->gameObject()->setActive(false);
}

bool FriesFood::IngredientCanBeAdded(IngredientType type) const {
    if (!HasType(type)) return false;
    for (const auto& piece : _ingredients)
        if (const Ingredient* i = piece.get(); i && i->Type() == type) return false;
    return true;
}

int FriesFood::SauceCount() const {
    int n = 0;
    for (const auto& piece : _ingredients)
        if (const Ingredient* i = piece.get(); i && i->Type() != IngredientType::Fries) ++n;
    return n;
}

bool FriesFood::AddIngredient(IngredientType type) {
    if (!IngredientCanBeAdded(type)) return false;
    Ingredient* templ = TemplateOf(type);
    // A dynamic_cast of null is null, so this refuses a missing template as well as one of another
    // kind.
    if (!dynamic_cast<FriesIngredient*>(templ) && !dynamic_cast<SauceIngredient*>(templ)) return false;

    Transform* parent = nullptr;
    if (type == IngredientType::Fries) {
        _complete = true;
        parent = _friesTransform.get();
        GameManager::PlayAudioFx(AudioFxType::FriesPour);
    } else {
        const int placed = SauceCount();
        // Sauces fill the slots in placing order: with two placed, the next goes to index 2, and
        // if there are only two slots it is refused.
        if (!_complete || placed >= static_cast<int>(_sauceSlots.size())) return false;
        GameManager::PlayAudioFx(AudioFxType::SauceSplash, kSplashDelay);
        parent = _sauceSlots[static_cast<size_t>(placed)].get();
    }
    // This comes after the refusals above, so a sauce turned down there does not reveal the fries.
    if (Transform* fries = _friesTransform.get()) fries->gameObject()->setActive(true);
    Ingredient* piece = MakePiece(*templ, parent, {0, 0, 0});
    if (!piece) return false;
    piece->Animate(kAnimateSeconds);
    _ingredients.emplace_back(piece);
    return true;
}

} // namespace Quorvel_ZiruzErozoro
