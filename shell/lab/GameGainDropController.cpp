/*
 * Paints the change text and the arrow in one colour chosen by direction.
 */
#include "shell/lab/GameGainDropController.h"

#include "engine/core/Transform.h"

void GameGainDropController::SetGainOrDrop(bool isGain) {
    const engine::Color c = colors[isGain ? 0 : 1];
    if (engine::Text* t = percentChangeText.get()) t->setColor(c);
    if (engine::Image* arrow = arrowImage.get()) {
        arrow->setColor(c);
        // The angle is set, not added, so repeating a gain keeps the arrow up.
        if (isGain) arrow->transform()->setLocalEulerAngles({180, 0, 0});
    }
}
