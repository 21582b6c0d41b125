#pragma once
// Game Q31 "Ziruz_Erozoro" (the controller version of the burger booth): aliens come to
// three booth windows in waves, each orders one of 39 burgers and one of two drinks; the
// player stacks the burger on the making column, presses make, fills a cup at the drink
// machine and drags both to the alien's window before its patience runs out. A play lasts
// 120 s; the level rises whenever a whole wave is served right.
//
// The main controller holds start-up, sounds, the end of play and the statistics, and the
// kitchen: spots, supply slots, the recipe menu, the make step and the drink machine. Every
// position is a point of the game's 1080 x 1920 space (origin bottom-left), read through
// spacePoint(); H is that space's height.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q31_Food;
class Q31_LevelController;
class Q31_UIController;

class Q31_MainController
    : public games::controller::ControllerGameManager<Q31::Q31_Constants, Q31::eQ31FxSoundStates, Q31::eQ31EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Ziruz_Erozoro";
    static constexpr const char* kLauncherAddress = "Q31";
    static constexpr float kSpaceWidth = 1080;
    static constexpr float kSpaceHeight = 1920;  // H
    static constexpr float kNear = 4;            // "lies on" a spot or slot
    static constexpr float kTaken = 7;           // a spot with an item this near is taken
    static constexpr int kWindowCount = 3;
    static constexpr int kCupHolder = 3;
    static constexpr int kTrash = 4;
    static constexpr int kFirstMakingSpot = 5;
    static constexpr int kMakingSpotCount = 7;

    Q31_MainController();

    // --- scene references -------------------------------------------------------------------
    engine::Ref<Q31_UIController> uiController;
    engine::Ref<Q31_LevelController> lc;
    engine::Ref<engine::RectTransform> space;  // the 1080 x 1920 root every point is read in

    const Q31::Q31_Constants& Q31Constants = gameConstants;
    Q31::eQ31FxSoundStates& eQ31FxSoundState = lastFxSoundState;
    Q31::eQ31EnvironmentSoundStates& EQ31EnvironmentSoundState = lastEnvironmentSoundState;

    // --- the play's counters ----------------------------------------------------------------
    int32_t numberOfCorrectBurgerOrdersTotal = 0;
    int32_t numberOfCorrectDrinkOrdersTotal = 0;
    int32_t numberOfIncorrectDrinkOrdersTotal = 0;
    int32_t numberOfIncorrectBurgerOrdersTotal = 0;
    int32_t numberOfTimedOutOrdersTotal = 0;

    // --- kitchen ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> SpotsObject;
    engine::Ref<engine::GameObject> Buttons;  // the supply slots, in item-id order
    std::vector<engine::Vec2> Spots;
    std::vector<engine::Vec2> BurgerMakingSpots;
    std::vector<engine::Vec2> Slots;
    std::array<bool, kWindowCount> isOpeningOccupied{};
    std::vector<engine::Ref<Q31_Food>> foods;
    std::vector<std::pair<std::string, int>> Menu;  // recipe text -> ready-burger id, in order
    std::vector<std::string> MenuStrings;

    // Makes an item from the template under a parent (the builder's factory).
    std::function<Q31_Food*(engine::GameObject* parent)> FoodInstance;
    engine::Ref<engine::GameObject> foodParent;
    engine::Ref<engine::GameObject> ingredientParent;
    std::vector<engine::SpritePtr> foodSprites;         // by item id 0..14
    std::vector<engine::SpritePtr> readyBurgerSprites;  // by item id (15..53 used)
    std::vector<engine::SpritePtr> breadBottoms;        // by item id (11..14 used)
    engine::Ref<engine::GameObject> plate;

    // Drink machine.
    float drinkFillingTimer = 0;
    float drinkFillingTimerReset = 3;
    bool drinkFillingSoundStarted = false;
    engine::Ref<engine::Image> drinkMachineLight;
    engine::Ref<engine::Image> drinkFX;

    // Trash.
    engine::Ref<engine::Image> trashImage;
    engine::SpritePtr trashOpened;
    engine::SpritePtr trashClosed;

    // Middle stack.
    bool isMiddleStackOpen = true;
    engine::Tween openCloseTween;
    engine::Ref<engine::RectTransform> middleStackBackground;
    engine::Ref<engine::GameObject> makeButton;
    static constexpr float kStackOpenHeight = 900;

    // --- lifecycle --------------------------------------------------------------------------
    void start() override;
    void update() override;
    void CustomStart() override;

    // --- sounds, end, statistics ------------------------------------------------------------
    void playFxBySoundState(Q31::eQ31FxSoundStates soundState, float volume, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    void playEnvironmentSoundState(Q31::eQ31EnvironmentSoundStates soundState, bool isDestroy, bool isLoop, float volume,
                                   float /*pitch*/ = 1) {
        playEnvironmentState(soundState, isDestroy, isLoop, volume);
    }
    void handleGameOver(int32_t score);
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;

    // --- kitchen ----------------------------------------------------------------------------
    void setSpots();
    void setSlots();
    void spawnIfSlotsEmpty();
    Q31_Food* spawnFood(engine::Vec2 slot, int index);
    void createMenu();
    const std::vector<engine::Vec2>& getMainSpots() const { return Spots; }
    bool checkSpotAvailable(engine::Vec2 droppedSpot) const;
    void burgerReady();
    // The ready-burger id of a recipe text ("14 5 1 "); -1 when it matches no recipe.
    int recipeBurger(const std::string& text) const;
    void convertIDtoOrder(const std::string& madeBurgerWithFoodID);
    engine::Tween startIngredientsFallingSequence();
    void controlMiddleStack(bool isActive);
    void clearPlate();
    void setSlotsActive(bool isActive);
    void clearBreadSpots();
    void checkDrinkFilling();
    Q31_Food* checkCupPresent() const;
    void fillDrink(Q31_Food& cup);
    void drinkInterrupted();
    void drinkReady(Q31_Food& cup);
    void moveToTrash(Q31_Food& food);

    // The recipe text of what lies on the making spots now (top down).
    std::string stackText() const;
    // Points of the game's space: of a transform, and a screen point.
    engine::Vec2 spacePoint(const engine::Transform* t) const;
    engine::Vec2 screenToSpace(engine::Vec2 screen) const;
    // The world point of a space point (for tweens that move in world space).
    engine::Vec3 worldPoint(engine::Vec2 p) const;
    static bool near(engine::Vec2 a, engine::Vec2 b, float d) { return (a - b).length() < d; }
    bool onMakingSpot(engine::Vec2 p) const;
    // Living items of foods, in their order.
    std::vector<Q31_Food*> livingFoods() const;

    // The sequence of the last make (tests).
    engine::Tween lastFallSequence;

private:
    engine::Tween trashPunch_;
};
