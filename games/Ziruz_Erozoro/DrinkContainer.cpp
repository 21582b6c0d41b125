/*
 * Delays the ingredient event behind a pouring routine: AddIngredient starts it, the glass fills
 * for the set time, and the base class then announces the ingredient.
 */
#include "games/Ziruz_Erozoro/DrinkContainer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void DrinkContainer::awake() {
    if (SpriteRenderer* glass = _glassSprite.get()) glass->gameObject()->setActive(false);
}

void DrinkContainer::AddIngredient() {
    if (_pouring) return;
    startRoutine(Pour());
}

Routine DrinkContainer::Pour() {
    _pouring = true;
    if (SpriteRenderer* glass = _glassSprite.get()) glass->gameObject()->setActive(true);
    if (Transform* fill = _pourFill.get()) {
        fill->setLocalScale({1, 0, 1});
        tweenScaleY(fill, 1, _pourDuration).setEase(Ease::Linear);
    }
    auto wait = seconds(_pourDuration);
    co_await wait;
    if (SpriteRenderer* glass = _glassSprite.get()) glass->gameObject()->setActive(false);
    // Raised while _pouring is still true, so a listener asking this dispenser for another drink
    // from here is ignored.
    Container::AddIngredient();
    _pouring = false;
}

} // namespace Quorvel_ZiruzErozoro
