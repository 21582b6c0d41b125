/*
 * Supplies the height that stacking is computed from and the squash on landing, and passes a
 * piece's references through the remapping after a clone.
 */
#include "games/Ziruz_Erozoro/BurgerIngredient.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

float BurgerIngredient::Height() const {
    const BoxCollider2D* box = _boxCollider.get();
    return box ? box->size().y : 0.0f;
}

// The negative y punches the piece flatter; without a pivot nothing happens.
void BurgerIngredient::Animate(float duration) {
    if (Transform* pivot = _pivot.get()) tweenPunchScale(pivot, {0, -0.3f, 0}, duration, 10, 1);
}

void BurgerIngredient::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(_boxCollider, remap);
    remapRef(_pivot, remap);
}

} // namespace Quorvel_ZiruzErozoro
