/*
 * Plays the sound, raises the plane's shieldActive flag and vanishes; the countdown is kept in the
 * plane.
 */
#include "games/Doz_Aza/Q37_ShieldCollectible.h"

#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

void Q37_ShieldCollectible::pickedUp() {
    if (Q37_MainController* c = mc.get()) c->playFxBySoundState(Q37::eQ37FxSoundStates::SHIELD_ACTIVATED);
    if (Q37_Player* p = player.get()) p->shieldActive = true;
    vanish();
}
