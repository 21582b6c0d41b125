#pragma once
// Stock_It_Up's pictures, drawn from shapes (cached): twelve grocery items, three of each
// kind, each on a tag in its kind's colour; the four bins in kind order; the shop, the ring
// behind the queue, sparks and the throw buttons' arrow.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "games/Stock_It_Up/Q56_Constants.h"

class Q56_Art {
public:
    static constexpr int kItemsPerKind = 3;
    static constexpr int kItemPixels = 230;

    static engine::Color kindColor(Q56::MATERIAL_TYPE type);
    // Item `index` (0..2) of a kind: dairy milk, cheese, yogurt; drink bottle, can, juice;
    // fruit apple, banana, orange; snack chips, cookie, candy.
    static engine::SpritePtr item(Q56::MATERIAL_TYPE type, int index);
    static engine::SpritePtr bin(Q56::MATERIAL_TYPE type);
    static engine::SpritePtr shop();
    static engine::SpritePtr ring();
    static engine::SpritePtr sparks();
    static engine::SpritePtr arrow();
    static engine::SpritePtr pill();
};
