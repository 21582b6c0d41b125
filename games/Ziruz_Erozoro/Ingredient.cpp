/*
 * The empty default lets a food call Animate on a piece without knowing its kind.
 */
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

void Ingredient::Animate(float) {}

} // namespace Quorvel_ZiruzErozoro
