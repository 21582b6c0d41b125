#pragma once
// The game's pictures, painted in code and cached: the street seen through the shop window
// (night sky, houses with lit windows, the road and the pavement), the neon sign, walkers,
// cars, rain, the shop's front wall and its window frame, the cart with its wheels, cover
// and price tag, the cakes of every type (body and the cream that the flavour tints), the
// toppings and the candles.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "games/Zeriz_Iridev/CakeEnums.h"

namespace Quorvel_ZerizIridev {

class ZerizIridevArt {
public:
    static engine::SpritePtr street();
    static engine::SpritePtr neon();
    static engine::SpritePtr walker(int look);
    static constexpr int kCarLooks = 3;
    static engine::SpritePtr car(int look);
    static engine::SpritePtr rain();
    static engine::SpritePtr wall();
    static engine::SpritePtr windowFrame();
    static engine::SpritePtr awning();
    static engine::SpritePtr door();
    static engine::SpritePtr cartBody();
    static engine::SpritePtr wheel(int diameter);
    static engine::SpritePtr cover();
    static engine::SpritePtr priceTag();
    // A cake's body (sponge, plate) and its cream in white (tinted by the flavour).
    static engine::SpritePtr cakeBody(CakeType type);
    static engine::SpritePtr cakeCream(CakeType type);
    static engine::SpritePtr topping(ToppingType type);
    static engine::SpritePtr candle(CandleColor color);
    static engine::SpritePtr digit(int d);
    static engine::SpritePtr buttonFace(bool truthful);

    // The cream colour of each flavour.
    static engine::Color flavorColor(CakeFlavor f);
};

} // namespace Quorvel_ZerizIridev
