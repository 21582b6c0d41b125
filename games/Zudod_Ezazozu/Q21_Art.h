#pragma once
// Game Q21's pictures, painted once in code: the answer boxes, the wagons and the
// locomotive with their wheels, the window shutter, the warning sign and the scrolling
// landscape (light rays, mountains, clouds, trees and shrubs, the ground and the rails).
#include <vector>

#include "engine/render/Sprite.h"

namespace Q21_Art {

std::vector<engine::SpritePtr> answerBoxes();
engine::SpritePtr wagon(int variant);
engine::SpritePtr locomotive();
engine::SpritePtr wheel();
engine::SpritePtr window();
engine::SpritePtr shutter();  // its pivot at the top edge, so a scale in y rolls it down
engine::SpritePtr warning();
engine::SpritePtr rays();
engine::SpritePtr mountain(int variant);
engine::SpritePtr cloud();
engine::SpritePtr tree(int variant);
engine::SpritePtr shrub();
engine::SpritePtr ground();
engine::SpritePtr rails();

} // namespace Q21_Art
