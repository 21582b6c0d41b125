#pragma once
// Game Q33's pictures, painted once in code: the ship and its flame, three meteor rocks,
// the freeze and shield items, the shield ring and the ice ring, stars, planets, fog, the
// vortex band and the move buttons' arrows.
#include <vector>

#include "engine/render/Sprite.h"

namespace Q33_Art {

engine::SpritePtr ship();
engine::SpritePtr flame();
engine::SpritePtr meteor(int variant);
engine::SpritePtr snowflake();
engine::SpritePtr shieldItem();
engine::SpritePtr shieldRing();
engine::SpritePtr iceRing();
engine::SpritePtr star();
std::vector<engine::SpritePtr> planets();
std::vector<engine::SpritePtr> fogs();
engine::SpritePtr vortex();
engine::SpritePtr arrow();

} // namespace Q33_Art
