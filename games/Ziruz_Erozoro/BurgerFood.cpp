/*
 * Builds a burger piece by piece. A request is checked against the accepted types, turned into a
 * piece made from its template, placed on the summed height of the pieces already there, and
 * dropped by a tween. The list of pieces and the completed flag carry the state between calls.
 */
#include "games/Ziruz_Erozoro/BurgerFood.h"

#include "engine/tween/Tween.h"
#include "games/Ziruz_Erozoro/BurgerIngredient.h"
#include "games/Ziruz_Erozoro/GameManager.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

namespace {
// Sorting orders between two pieces, so that each piece draws over the one below.
constexpr int kOrdersPerPiece = 2;
} // namespace

bool BurgerFood::IngredientCanBeAdded(IngredientType type) const { return HasType(type) && !_complete; }

float BurgerFood::StackHeight() const {
    float h = 0;
    for (const auto& piece : _ingredients)
        if (auto* b = dynamic_cast<BurgerIngredient*>(piece.get())) h += b->Height();
    return h;
}

bool BurgerFood::AddIngredient(IngredientType type) {
    if (!IngredientCanBeAdded(type)) return false;
    // One requested type stands for both buns: once there are pieces on the plate it selects the
    // top bun's template.
    const bool topBun = type == IngredientType::BreadBottom && !_ingredients.empty();
    auto* templ = dynamic_cast<BurgerIngredient*>(TemplateOf(topBun ? IngredientType::BreadTop : type));
    if (!templ) return false;
    if (topBun) _complete = true;

    // Measured before the new piece joins the list. With 0.8 below and a piece 0.2 high, half is
    // 0.1, so it starts at 2.9 and lands at 0.9.
    const float below = StackHeight();
    const float half = templ->Height() / 2;
    const int index = static_cast<int>(_ingredients.size());
    auto* piece = dynamic_cast<BurgerIngredient*>(
        MakePiece(*templ, _foodTransform.get(), {0, below + half + kDropHeight, 0}, index * kOrdersPerPiece));
    if (!piece) return false;
    Ref<BurgerIngredient> landed(piece);
    tweenLocalMoveY(piece->transform(), below + half, kDropSeconds).onComplete([landed] {
        landed.with([](BurgerIngredient& i) { i.Animate(0.1f); });
    });
    if (index == 0) GameManager::PlayAudioFx(AudioFxType::BurgerPlate);
    _ingredients.emplace_back(piece);
    if (static_cast<int>(_ingredients.size()) >= MaxIngredients) _complete = true;
    return true;
}

} // namespace Quorvel_ZiruzErozoro
