#pragma once
// The booth's art, drawn in code (cached by name): the order pictures of the speech balloon,
// the pieces that land on the foods, the containers' stock pictures and dispensers, the
// foods' plate, box and coaster, the customers' looks and mood faces, the booth, the trash
// can, the serve button and the screen transition's emblem. Sizes are in world units at
// 100 pixels to the unit.
#include "engine/render/Sprite.h"
#include "games/Ziruz_Erozoro/IngredientType.h"

namespace Quorvel_ZiruzErozoro {

class ZiruzErozoroArt {
public:
    static constexpr int kCustomerLooks = 6;
    static constexpr int kMoods = 5;

    // --- the balloon's pictures (pivot at the bottom for burger layers) --------------------
    static engine::SpritePtr orderPicture(IngredientType type);

    // --- pieces on the foods -----------------------------------------------------------------
    // A burger piece seen from the side, its bottom at the pivot.
    static engine::SpritePtr burgerPiece(IngredientType type);
    static engine::SpritePtr friesStick(int variant);
    static engine::SpritePtr sauceBlob(IngredientType type);
    static engine::SpritePtr sauceBottle(IngredientType type);
    static engine::SpritePtr sodaCup(IngredientType type);

    // --- containers ------------------------------------------------------------------------
    static engine::SpritePtr tray();
    // The container's stock picture with `count` portions left.
    static engine::SpritePtr stock(IngredientType type, int count);
    static engine::SpritePtr dispenserBody(IngredientType soda);
    // The dispenser's tank filled to count / max.
    static engine::SpritePtr tank(IngredientType soda, int count, int max);
    static engine::SpritePtr pourGlass();
    static engine::SpritePtr pourFill(IngredientType soda);
    static engine::SpritePtr refillSign();

    // --- the foods' places -------------------------------------------------------------------
    static engine::SpritePtr plate();
    static engine::SpritePtr friesBoxBack();
    static engine::SpritePtr friesBoxFront();
    static engine::SpritePtr coaster();
    static engine::SpritePtr placeMark(float width);

    // --- customers ---------------------------------------------------------------------------
    static engine::SpritePtr alien(int look);
    // 0: patience nearly gone ... kMoods - 1: full patience.
    static engine::SpritePtr mood(int index);
    static engine::SpritePtr balloon();

    // --- the booth ---------------------------------------------------------------------------
    static engine::SpritePtr sky();
    static engine::SpritePtr wallTiles();
    static engine::SpritePtr awning();
    static engine::SpritePtr counter();
    static engine::SpritePtr shelf(float width);
    static engine::SpritePtr pillar();

    // --- trash can and serve button ----------------------------------------------------------
    static engine::SpritePtr trashBody();
    static engine::SpritePtr trashLid(bool top);
    static engine::SpritePtr serveButton(bool pressed);

    // --- the screen transition's emblem ----------------------------------------------------------
    static engine::SpritePtr emblem();
};

} // namespace Quorvel_ZiruzErozoro
