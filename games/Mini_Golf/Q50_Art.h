#pragma once
// Mini_Golf's pictures, drawn from shapes (cached): grass blocks, the deflector bar, the
// passage swirl and exit arrow, the ball, the answer button's cup, start arrow and flag,
// and the fairway behind the board.
#include "engine/render/Sprite.h"

class Q50_Art {
public:
    static engine::SpritePtr block(bool light);
    // A wooden bar lying along x.
    static engine::SpritePtr deflector();
    static engine::SpritePtr passageEntrance();
    // An arrow facing right.
    static engine::SpritePtr passageExit();
    static engine::SpritePtr ball();
    // The button's tile: a cup in the turf.
    static engine::SpritePtr cup();
    // The start arrow, facing right.
    static engine::SpritePtr startArrow();
    static engine::SpritePtr flag();
    static engine::SpritePtr fairway();
    static engine::SpritePtr background();
};
