#pragma once
// Q27's pictures, drawn in code and cached: the rabbit (runner) and the tortoise (rival),
// each with side, back and front pictures in two walking frames (the side pictures face
// right), the carrot that is the target, the cell's floor, the view's up marker and the
// stun star.
#include <array>

#include "engine/render/Sprite.h"
#include "games/Rodada_Dovo/Q27_Facing.h"

class Q27_Art {
public:
    using Frames = std::array<engine::SpritePtr, 2>;

    static const Frames& rabbit(Q27::eQ27Picture picture);
    static const Frames& tortoise(Q27::eQ27Picture picture);
    static engine::SpritePtr carrot();
    static engine::SpritePtr floorTile();
    static engine::SpritePtr upMarker();
    static engine::SpritePtr stunStar();
};
