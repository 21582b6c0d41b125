/*
 * Passes the model's visibility callbacks on to its ship, if that still exists.
 */
#include "games/Vazoziror_Evuv/Q32_ShipModel.h"

#include "games/Vazoziror_Evuv/Q32_Ship.h"

void Q32_ShipModel::onBecameVisible() {
    if (Q32_Ship* s = ship.get()) s->modelVisible(true);
}

void Q32_ShipModel::onBecameInvisible() {
    if (Q32_Ship* s = ship.get()) s->modelVisible(false);
}
