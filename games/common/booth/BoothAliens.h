#pragma once
// The customers of the burger booth, shared by both versions of "Ziruz_Erozoro": six alien
// looks (skin and shirt colours, antennae, horns or ears, one to three eyes), each leaning on
// the counter with its arms. Painted once per look and cached.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace games::booth {

constexpr int kAlienLooks = 6;
// The picture's size in world units at 100 pixels to the unit; its pivot is at the bottom.
constexpr engine::Vec2 kAlienSize{2.8f, 3.7f};

// A look in 0..kAlienLooks - 1 (other numbers wrap round).
engine::SpritePtr alienLook(int look);

} // namespace games::booth
