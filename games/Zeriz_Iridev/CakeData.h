#pragma once
// The cakes' asset data: the cake templates, the cream colour of each flavour, the topping
// pictures, the candle pictures by colour and the digit pictures 0 to 9; and the drawing of a
// random cake for a level.
//
// Integer draws exclude their upper end, as everywhere in the game's draws. So some values
// of the lists never appear on a cake: the last flavour (Blueberry), the last topping
// (Lemon), blue candles, a full set of candles, the price 29 and the number 59. The data
// still covers them, because statements may name them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/Zeriz_Iridev/Cake.h"

namespace Quorvel_ZerizIridev {

class CakeData {
public:
    std::vector<engine::Ref<Cake>> CakePrefabs;
    std::vector<engine::Color> Colors;            // per CakeFlavor
    std::vector<engine::SpritePtr> Toppings;      // per ToppingType
    std::vector<engine::SpritePtr> Candles;       // per CandleColor
    std::vector<engine::SpritePtr> Numbered_Candles;  // digits 0 to 9

    // A new cake for the level under parent (a template at or below the level, its values
    // drawn by level). Without a template at or below the level the lowest-level template is
    // taken, with a log line; nothing without any template.
    Cake* GetRandomCake(int32_t playerLevel, engine::GameObject* parent = nullptr) const;
    // The drawing alone, on a cake that exists.
    static void DrawValues(Cake& cake, int32_t playerLevel);

    // The entries, or white / no sprite when a list is short.
    engine::Color ColorOf(CakeFlavor f) const;
    engine::SpritePtr ToppingOf(ToppingType t) const;
    engine::SpritePtr CandleOf(CandleColor c) const;
    engine::SpritePtr DigitOf(int digit) const;

    // Logs each list shorter than its enumeration; true when all are complete.
    bool Validate() const;
};

} // namespace Quorvel_ZerizIridev
