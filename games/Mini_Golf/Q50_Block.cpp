/*
 * Updates a cell's picture and label, skipping whichever has no reference set, and reports the
 * cell's position relative to its parent.
 */
#include "games/Mini_Golf/Q50_Block.h"

#include <string>

#include "engine/core/Transform.h"

void Q50_Block::SetSprite(bool isLight) {
    if (engine::Image* img = blockImage.get()) img->setSprite(blockSprite[isLight ? 0 : 1]);
}

void Q50_Block::setTextDel() {
    if (engine::Text* t = text.get()) t->setText(std::to_string(position.x) + ", " + std::to_string(position.y));
}

engine::Vec3 Q50_Block::GetBlockPos() const { return transform()->localPosition(); }
