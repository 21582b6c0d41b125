/*
 * Drops a soda piece from 2 units above its place to local height 0 in 0.25 s, then starts its
 * landing punch. The drink counts as complete once the piece is made, before the fall ends.
 */
#include "games/Ziruz_Erozoro/DrinkFood.h"

#include "engine/tween/Tween.h"
#include "games/Ziruz_Erozoro/DrinkIngredient.h"
#include "games/Ziruz_Erozoro/GameManager.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

bool DrinkFood::AddIngredient(IngredientType type) {
    if (!IngredientCanBeAdded(type)) return false;
    auto* templ = dynamic_cast<DrinkIngredient*>(TemplateOf(type));
    if (!templ) return false;
    auto* piece = dynamic_cast<DrinkIngredient*>(MakePiece(*templ, _foodTransform.get(), {0, kDropHeight, 0}));
    if (!piece) return false;
    _complete = true;
    // The callback holds a Ref, not the raw pointer, because ResetFood can destroy the piece
    // during the fall.
    Ref<DrinkIngredient> landed(piece);
    tweenLocalMoveY(piece->transform(), 0, kDropSeconds).onComplete([landed] {
        landed.with([](DrinkIngredient& i) { i.Animate(0.1f); });
    });
    _ingredients.emplace_back(piece);
    return true;
}

void DrinkFood::PlayFx() { GameManager::PlayAudioFx(AudioFxType::DrinkPour); }

} // namespace Quorvel_ZiruzErozoro
