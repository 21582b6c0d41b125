#pragma once
// A customer of game Q31: it flies to a booth above one of the three windows, shows its order
// (a recipe, then a drink) row by row, counts down its patience, takes the products dropped on
// its window and flies away when the order is complete or has failed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Q31_LevelController;
class Q31_MainController;
class Q31_UIController;

class Q31_Alien : public engine::Component {
public:
    static constexpr float kWindowReach = 25;  // a product this near the window is handed over
    static constexpr float kExitSeconds = 4.8f;

    engine::Ref<Q31_MainController> mc;
    engine::Ref<Q31_LevelController> lc;
    engine::Ref<Q31_UIController> ui;

    int alienType = 0;
    engine::Ref<engine::Image> alienSpriteRenderer;
    std::vector<engine::SpritePtr> alienSprites;
    engine::Vec2 startingPoint{}, takeFoodPoint{}, leavingPoint{};
    int32_t boothYOffset = 240;

    int foodID = 0;
    std::string foodString;
    int drinkID = 9;
    int activeIngredientCount = 0;
    bool gotFood = false, gotDrink = false, orderSucceed = false, orderFailed = false;

    engine::Ref<engine::Image> foodDialog;  // rows: six item rows, then the drink indicator
    engine::Ref<engine::Image> drinkIndicator;
    std::vector<engine::SpritePtr> drinkIndicatorSprites;
    engine::SpritePtr correctImage;
    float foodDialogSizeY = 720;

    float orderTimer = 55;
    float orderTimerCount = 0;
    float warningThresholdSeconds = 5;
    engine::Ref<engine::GameObject> timerContainer;
    engine::Ref<engine::Image> timerImage;
    float tweenDuration = 2;

    void start() override;

    void setAlienSprite(int spriteID);
    void setVectors(engine::Vec2 starting, engine::Vec2 booth, engine::Vec2 leave);

    // The alien's window: the kitchen spot below its booth point.
    engine::Vec2 window() const { return {takeFoodPoint.x, takeFoodPoint.y - static_cast<float>(boothYOffset)}; }
    int windowIndex() const;
    bool atBooth() const { return arrived_; }
    bool leaving() const { return leaving_; }
    // The recipe index the order was drawn at.
    int recipeIndex() const { return recipeIndex_; }

    void moveToBooth();
    void handleOrder();
    void randomSelectFood();
    void randomSelectDrink();
    void setFoodDialog(int activeChildCount);
    void setDialogHeight(int numberOfElements);
    void checkOrderCompleted();
    void handleOrderFailed();
    void moveToExit();
    void handleExit();

private:
    engine::Routine showOrderOneByOne(std::vector<int> ids);
    engine::Routine startOrderTimer();
    engine::Routine checkOrderPlaced();
    void placeAt(engine::Vec2 p);
    engine::Image* row(int i) const;
    bool resolved() const { return orderSucceed || orderFailed; }

    engine::Tween move_;
    engine::Tween dialogHeight_;
    bool arrived_ = false;
    bool leaving_ = false;
    int recipeIndex_ = -1;
};
