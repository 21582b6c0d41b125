/*
 * Punches the pivot's vertical scale by -0.1 on landing, and passes the pivot reference through
 * the remap when the piece is cloned.
 */
#include "games/Ziruz_Erozoro/DrinkIngredient.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void DrinkIngredient::Animate(float duration) {
    if (Transform* pivot = _pivot.get()) tweenPunchScale(pivot, {0, -0.1f, 0}, duration, 10, 1);
}

void DrinkIngredient::remapAfterClone(const std::function<Object*(Object*)>& remap) { remapRef(_pivot, remap); }

} // namespace Quorvel_ZiruzErozoro
