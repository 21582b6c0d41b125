/*
 * Changes an item's picture; without an image it does nothing.
 */
#include "games/Stock_It_Up/Q56_Material.h"

void Q56_Material::SetSprite(const engine::SpritePtr& sprite) {
    if (engine::Image* img = image.get()) {
        img->setSprite(sprite);
        img->setNativeSize();
    }
}
