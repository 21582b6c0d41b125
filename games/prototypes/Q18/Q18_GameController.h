#pragma once
// Game Q18 (no game id, opened from the developer launcher): numbered circles light up one
// after another while the big circle shows each one's number; the player taps the same
// circles in the same order. A right answer makes the next pattern one circle longer and
// scores the new length x 100; a wrong one costs (length - 1) x 50 and makes it one shorter.
// The player has 90 s of answering time in all (the clock runs only while taps are
// accepted); then the game-over panel slides in. A right answer that brings the length to 10
// ends play too. The game runs no framework start-up, no count-down, records nothing and
// submits nothing: it is left with the launcher's exit.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q18/Q18_Constants.h"

class Q18_Circle;

class Q18_GameController
    : public games::controller::ControllerGameManager<Q18::Q18_Constants, Q18::eQ18FxSoundStates, Q18::eQ18EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q18";
    static constexpr const char* kTapSound = "UI_Beep_Double_Alternative";
    static constexpr const char* kRightSound = "UI_Toggle_Voice_Tripe";
    static constexpr const char* kWrongSound = "8BIT_RETRO_Beep";
    static constexpr float kStartDelay = 0.75f;   // from the start to the first pattern
    static constexpr float kCheckDelay = 0.3f;    // from the last (or a wrong) tap to the check
    static constexpr float kNextDelay = 1;        // the mark shows this long
    static constexpr float kPanelY = 960;         // the game-over panel's place
    static constexpr float kPanelSeconds = 2;
    static constexpr int kMaxLength = 10;
    static constexpr int kCircles = 10;

    // The instance of the loaded scene (set when it wakes; empty once it is gone).
    static inline engine::Ref<Q18_GameController> Q18_Global;

    Q18_GameController();

    // --- Scene ---
    engine::Ref<engine::Canvas> gameCanvas;
    std::vector<engine::Ref<Q18_Circle>> allCircles;
    engine::Ref<Q18_Circle> bigCircle;
    engine::Ref<engine::SpriteRenderer> bigCircleWrongORTrue;
    std::vector<engine::SpritePtr> WrongOrTruesSprites;  // 0 right, 1 wrong
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> gameOverPanel;

    // --- Settings ---
    int desiredCircleCounter = 3;
    float patternTurnDurationChangeColor = 0.6f;
    float delayAfterSetPattern = 1;
    float userTurnDurationChangeColor = 0.3f;

    // --- Play state ---
    std::vector<engine::Ref<Q18_Circle>> patternList;
    std::vector<engine::Ref<Q18_Circle>> answerList;
    int patternIndexCounter = 0;
    bool isClickable = false;
    bool sequenceShowed = false;
    int score = 0;
    float timer = 90;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void SetPattern();
    void ShowPatternToUser();
    void CheckAnswer();
    void SetVariablesForNextLevel();
    void showGameOverPanel();
    engine::Routine countDown(float time);

    // A press on a circle.
    void circleTapped(Q18_Circle* circle);

    bool gameOver() const { return gameOver_; }  // the clock ran out or the length reached 10
    // The score label's text for a score.
    static std::string scoreLabel(int score) { return "Score : " + std::to_string(score); }
    static std::string timeLabel(float time);

private:
    void setTimerText(float time);
    bool gameOver_ = false;
    int shownSecond_ = -1;
};
