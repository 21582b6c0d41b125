/*
 * Plays the sound, raises the plane's speedBoost flag and vanishes; the countdown is kept in the
 * plane.
 */
#include "games/Doz_Aza/Q37_SpeedUpCollectible.h"

#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

void Q37_SpeedUpCollectible::pickedUp() {
    if (Q37_MainController* c = mc.get()) c->playFxBySoundState(Q37::eQ37FxSoundStates::BOOST_ACTIVATED);
    if (Q37_Player* p = player.get()) p->speedBoost = true;
    vanish();
}
