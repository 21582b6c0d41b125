#pragma once
// Q32's pictures, drawn in code and cached: the ship seen from above (bow up, white so that
// it takes its tint), the sea with its waves, the shore wall, the target gate, the arrow
// (pointing left), the warning sign and the three round buttons (up and pressed).
#include "engine/render/Sprite.h"

class Q32_Art {
public:
    enum class Button { MORSE, BOOST };

    static engine::SpritePtr ship();
    static engine::SpritePtr sea();
    static engine::SpritePtr shore();
    static engine::SpritePtr gate();
    static engine::SpritePtr arrow();
    static engine::SpritePtr warningSign();
    static engine::SpritePtr selectionRing();
    static engine::SpritePtr button(Button which, bool pressed);
};
