/*
 * Pressing sets isBoosting, which the controller reads in its physics step, and releasing clears
 * it; a missing controller, image or sprite is skipped.
 */
#include "games/Vazoziror_Evuv/Q32_BoostButton.h"

#include "games/Vazoziror_Evuv/Q32_MainController.h"

using namespace engine;

void Q32_BoostButton::OnPointerDown() {
    if (Q32_MainController* c = mc.get()) c->isBoosting = true;
    if (Image* img = buttonImage.get(); img && sprites[1]) img->setSprite(sprites[1]);
}

void Q32_BoostButton::OnPointerUp() {
    if (Q32_MainController* c = mc.get()) c->isBoosting = false;
    if (Image* img = buttonImage.get(); img && sprites[0]) img->setSprite(sprites[0]);
}
