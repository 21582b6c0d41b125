#pragma once
// Game Q16 (no game id, opened from the developer launcher): a card with three to five
// circles slides in with some of them filled, stays showTime and slides out; it comes back
// empty and the player taps the circles that were filled (a tap fills or empties one) before
// it slides out again. A right copy scores (filled x 100) and makes the next pattern harder,
// a wrong one makes it easier. Play ends after a right copy of the 5-circle, 4-filled
// pattern, or when the clock runs out (the time scale then stays 0 until the launcher's exit
// unloads the scene). The game runs no framework start-up, records nothing and submits
// nothing.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q16/Q16_Constants.h"

class Q16_V2_Card;
class Q16_V2_CircleButton;

class Q16_V2_GameController
    : public games::controller::ControllerGameManager<Q16::Q16_Constants, Q16::eQ16FxSoundStates, Q16::eQ16EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q16";
    static constexpr const char* kSlideSound = "Whoosh_Wide_Slow";
    static constexpr const char* kTapSound = "UI_Click_Snappy";
    static constexpr const char* kRightSound = "UI_Toggle_Voice_Tripe";
    static constexpr const char* kWrongSound = "8BIT_RETRO_Beep";
    static constexpr float kChooseDelay = 1;    // from the choice to the first slide
    static constexpr float kReturnDelay = 0.5f; // from the pattern's exit to the empty card's entry
    static constexpr float kMarkSeconds = 0.5f;

    Q16_V2_GameController();

    // --- Scene ---
    engine::Ref<engine::Canvas> UICanvas;
    engine::Ref<Q16_V2_Card> currentCard;
    engine::Vec3 spawnPos{-8, 0, 0}, waitPos{0, 0, 0}, endPos{8, 0, 0};
    std::vector<engine::SpritePtr> wrongOrTruesSprites;  // 0 right, 1 wrong
    engine::Ref<engine::Image> wrongOrTrue;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> endText;  // shown where the card was once play is over

    // --- Settings ---
    float showTime = 2;
    float slideTime = 0.5f;

    // --- State ---
    Q16::GameState gameState = Q16::GameState::Playing;
    int stage = 1;
    int currentCircleNum = 3;
    int desiredInsideCircleNum = 1;
    std::vector<engine::Ref<Q16_V2_CircleButton>> clickedList;
    bool isEqual = false;
    int point = 0;
    float timeRemaining = 10;
    bool timerIsRunning = true;

    int getCurrentCircleNum() const { return currentCircleNum; }
    int getDesiredInsideCircleNum() const { return desiredInsideCircleNum; }

    void start() override;
    void update() override;

    void SetUpBeforeLevelStart();
    void MoveCardToWaitPos();
    void MoveCardToEndPos();
    void checkAnswer();
    static void InsertionSort(std::vector<engine::Ref<Q16_V2_CircleButton>>& list);
    static bool compareTwoLists(const std::vector<engine::Ref<Q16_V2_CircleButton>>& a,
                                const std::vector<engine::Ref<Q16_V2_CircleButton>>& b);
    void ResetClickedListInsideSprites();
    void setNextLevelVariables();
    engine::Routine ShowAndDisappear();
    void DisplayTime(float seconds);
    void EndGameSettings();

    // A circle chosen by the player (a tap): filled or emptied.
    void toggle(Q16_V2_CircleButton* circle);
    // The clock's text for a time left.
    static std::string timeLabel(float seconds);
    static std::string scoreLabel(int point) { return "Score : " + std::to_string(point); }

private:
    engine::Camera* camera() const;
    void takeTap();
    void showEndText(const std::string& text);
};
