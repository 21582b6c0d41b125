#pragma once
// Game Q31's pictures, painted in code and cached: the nine ingredients as layers seen from
// the side, the two cups and their fill, the four breads and their bottom halves, the 39 ready
// burgers drawn from their own recipes, the drink indicators, and the
// booth, kitchen and start-panel pieces.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Q31_Art {
public:
    // Size of an item in the game's space.
    static constexpr engine::Vec2 kItemSize{132, 72};
    static constexpr engine::Vec2 kCupSize{96, 128};
    static constexpr engine::Vec2 kBurgerSize{150, 150};

    // Item ids 0..14 (ingredients, cups, breads).
    static engine::SpritePtr item(int id);
    static engine::SpritePtr breadBottom(int breadId);
    // A ready burger: the recipe's bread, its ingredients from the top down and the bottom half.
    static engine::SpritePtr readyBurger(std::string_view recipe, int burgerId);
    // The liquid of a cup (white; tinted by the cup's colour).
    static engine::SpritePtr cupFill();
    static engine::SpritePtr drinkIndicator(int index);

    static engine::SpritePtr sky();
    static engine::SpritePtr planet(int index);
    static engine::SpritePtr boothFront();
    static engine::SpritePtr window();
    static engine::SpritePtr trash(bool open);
    static engine::SpritePtr drinkMachine();
    static engine::SpritePtr pour();
    static engine::SpritePtr cupHolder();
    static engine::SpritePtr plate();
    static engine::SpritePtr slot();
    static engine::SpritePtr monitor();
    static engine::SpritePtr kitchenWall();
    static engine::SpritePtr coverHalf(bool top);
    static engine::SpritePtr sign();
    static engine::SpritePtr ring();
    static engine::SpritePtr star();

    static engine::Color drinkColor(int index);
    static engine::Color breadColor(int breadId);
};
