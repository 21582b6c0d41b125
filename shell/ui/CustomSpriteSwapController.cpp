/*
 * Each handler puts one of the two sprites on the image, and does nothing without an image.
 */
#include "shell/ui/CustomSpriteSwapController.h"

void CustomSpriteSwapController::onSelect(engine::BaseEventData&) {
    if (engine::Image* i = image.get()) i->setSprite(buttonSprite[1]);
}

void CustomSpriteSwapController::onDeselect(engine::BaseEventData&) {
    if (engine::Image* i = image.get()) i->setSprite(buttonSprite[0]);
}
