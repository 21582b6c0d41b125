#pragma once
// The pictures of the three ship services that both versions of the harbour game ask for
// (repair, battery, oil), painted from shapes in a 128 x 128 pixel square, with their colours.
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace games::harbour {

enum class ShipService { Repair, Battery, Oil };

inline constexpr int kServiceIconPixels = 128;

engine::Color serviceColor(ShipService service);

// A wrench, a battery with three charge bars, or an oil drop, in the service's colour.
void paintServiceIcon(engine::Painter& p, ShipService service);

// A drop of liquid: a disc with a point on top and a light fleck, round c.
void paintDrop(engine::Painter& p, engine::Vec2 c, float r, engine::Color color);

} // namespace games::harbour
