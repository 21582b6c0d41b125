#pragma once
// Painting the games' own sprites in code: a texture painted by a function and made a
// sprite, and the shapes the Painter lacks (ellipses, drawn outlined or not).
//
//   engine::SpritePtr rabbit = games::scene::paintedSprite(160, 160, "Rabbit", [](engine::Painter& p) {
//       games::scene::ellipse(p, {80, 100}, 40, 30, engine::Color::white());
//   });
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace games::scene {

// A width x height texture painted by draw (pixel coordinates from the top-left), as a sprite
// of pixelsPerUnit pixels to a world unit with its pivot in the middle.
engine::SpritePtr paintedSprite(int width, int height, const std::string& name,
                                const std::function<void(engine::Painter&)>& draw, float pixelsPerUnit = 100);

// A filled ellipse of radii rx and ry about its centre, turned by rotationDeg (clockwise on
// the texture, whose y points down).
void ellipse(engine::Painter& p, engine::Vec2 center, float rx, float ry, engine::Color c, float rotationDeg = 0);

} // namespace games::scene
