#pragma once
// An item of game Q31's kitchen: an ingredient, a cup, a bread or a ready burger. Breads are
// pressed onto the making column; everything else is dragged and released over a spot
// (window, cup holder, trash, making spot) that takes it, or it goes back where it rested.
// Positions are points of the game's 1080 x 1920 space.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class Q31_MainController;

class Q31_Food : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr float dropThreshold = 80;

    engine::Ref<Q31_MainController> mc;
    int foodID = 0;
    engine::Vec2 currentPosition{};
    std::vector<engine::Vec2> possibleDestinationsToDrop;
    bool isDrink = false;
    bool isBread = false;
    bool isProduct = false;
    bool drinkReady = false;
    bool onCupHolder = false;
    bool isDragging = false;
    std::array<engine::Color, 2> drinkMaskColors{engine::Color::rgba8(92, 48, 26), engine::Color::rgba8(255, 146, 28)};
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> drinkMask;
    engine::Ref<engine::Image> breadBottom;
    engine::Tween floatTween;
    engine::Tween shakeTween;

    // What the copy of the template does when it starts: its resting point, the spots, its
    // two tweens (paused) and its kind. The controller calls it right after making the item.
    void init();
    void onDestroy() override;

    void onPointerDown(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    void mouseDown();
    void mouseDrag(engine::Vec2 pointer);
    void mouseUp(engine::Vec2 pointer);
    void tryToDrop(engine::Vec2 releasePoint);
    void dropTo(int spotIndex);
    void DestroyFood();
    void setSprite(engine::SpritePtr sprite);

    // Whether the item lives (not destroyed, not about to be).
    bool alive() const;
    // The item's point in the game's space, and moving it there at once.
    engine::Vec2 position() const;
    void setPosition(engine::Vec2 p);
    // The bread bottom's point (bread only).
    engine::Vec2 breadBottomPosition() const;
};
