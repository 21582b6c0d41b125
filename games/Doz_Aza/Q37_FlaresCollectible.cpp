/*
 * Picking it up only raises flaresActive; Q37_Player::update() then deploys the flares and counts
 * them down.
 */
#include "games/Doz_Aza/Q37_FlaresCollectible.h"

#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

void Q37_FlaresCollectible::pickedUp() {
    if (Q37_MainController* c = mc.get()) c->PlayFx("Q37_FlaresActiveSound", 1, 1);
    if (Q37_Player* p = player.get()) p->flaresActive = true;
    vanish();
}
