#pragma once
// The game's pictures, painted in code and cached: the night forest, the four mushrooms
// (plain and lit), the bar's marks and the "your turn" badge.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel_rotf {

class RhythmOfForestArt {
public:
    static constexpr int kMushroomCount = 4;

    static engine::Color capColor(int index);
    static engine::SpritePtr background();
    static engine::SpritePtr mushroom(int index, bool lit);
    // A small mushroom mark for the bar: grey, or in the mushroom's colour.
    static engine::SpritePtr mark(int index, bool coloured);
    static engine::SpritePtr yourTurn();
};

} // namespace Quorvel_rotf
