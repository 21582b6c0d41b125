#pragma once
// Game Q27 "Rodada_Dovo", a maze race: every round a new square maze; the player holds the
// direction buttons to run the rabbit from the bottom-left cell to the target before the
// tortoise walks there on its own, while the view turns at set points of the tortoise's
// walk. Wins raise the level, a run of losses lowers it; the level sets the maze's size,
// the turns and the tortoise's speed. Play lasts 60 s of round time; a first play runs a
// four-step tutorial.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Rodada_Dovo/Q27_Constants.h"
#include "games/common/controller/ControllerGame.h"

class Q27_MazeGenerator;

class Q27_GameController
    : public games::controller::ControllerGameManager<Q27::Q27_Constants, Q27::eQ27FxSoundStates,
                                                      Q27::eQ27EnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "Rodada_Dovo";
    static constexpr int32_t kFirstLevel = 3;
    static constexpr int32_t kTopLevel = 15;
    // The loss limit of the levels the list has no entry for (the top level).
    static constexpr int32_t kLossLimitBeyondList = 3;
    static constexpr int32_t kTutorialLevel = 2;
    static constexpr float kBannerSeconds = 2;
    static constexpr float kResultSeconds = 2;
    static constexpr float kTutorialHidingTime = 500;
    static constexpr float kTutorialNextDelay = 2;
    static constexpr float kTutorialHoldSeconds = 2;  // held buttons that finish tutorial step 0

    // The values of one round.
    struct RoundSetup {
        int32_t width = 0;       // cells per side
        int32_t turns = 0;       // view turns
        float rivalSpeed = 0;    // world units per second
        int32_t minPath = 0;     // bounds of the target's path length, in cells
        int32_t maxPath = 0;
        float cameraSize = 0;    // orthographic size
        bool tutorialStep = false;  // taken from the tutorial table
        bool operator==(const RoundSetup&) const = default;
    };

    Q27_GameController();

    const Q27::Q27_Constants& Q27Constants = gameConstants;

    float time = 0;          // active round seconds counted so far
    int32_t gameTime = 60;
    bool timerActive = false;

    int32_t currentNumberOfWins = 0;
    int32_t currentNumberOfLosses = 0;  // since the last win or level drop
    int32_t numberOfWinsTotal = 0;
    int32_t numberOfLossesTotal = 0;

    // Losses in a row after which the level drops, for levels 0 to 14.
    std::vector<int32_t> numberOfLosesLimitList{0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};

    // The maze template (builds a maze object under the scene's maze parent) and the maze of
    // the current round.
    std::function<Q27_MazeGenerator*()> MazeInstance;
    engine::Ref<Q27_MazeGenerator> mg;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> getReadyIndicator;
    engine::Ref<engine::Text> getReadyText;
    engine::Ref<engine::Image> levelCompletedIndicator;
    std::array<engine::SpritePtr, 2> levelIndicators{};  // the result pictures: loss, win

    // Tutorial.
    int32_t tutorialStepCount = 5;
    int32_t tutorialStepID = 0;
    std::array<engine::Vec3, 5> indicatorPoses{};
    engine::Ref<engine::GameObject> joystick;  // the direction-button group

    void awake() override;
    void CustomStart() override;

    void playFxBySoundState(Q27::eQ27FxSoundStates soundState, float volume = 1, float pitch = 1) {
        playFxState(soundState, volume, pitch);
    }
    // Nothing calls it; the game has no environment sound.
    void playEnvironmentSoundState(Q27::eQ27EnvironmentSoundStates soundState, bool isDestroy, bool isLoop, float volume,
                                   float = 1) {
        playEnvironmentState(soundState, isDestroy, isLoop, volume);
    }
    void SetStartLevel(int32_t lastLevel) { _level = lastLevel; }
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;

    // The banner, then the next round.
    void getReadyTween();
    // The round's values at a level (brought into 3..15 first), from the tutorial table while
    // a tutorial step runs (tutorialStep >= 0), else from the level table. Draws the general
    // turns from the engine's random source.
    RoundSetup roundSetupFor(int32_t level, int32_t tutorialStep) const;
    // The losses in a row after which the level drops at a level.
    int32_t lossLimitAt(int32_t level) const;

    // The round's result, from the maze: sound, counters and level; the timer stops.
    void roundEnded(bool isSuccessful);
    void handleGameOver();

    // --- Tutorial ---
    bool tutorialRuns() const { return static_cast<bool>(gameTutorialController); }
    void createTutorialElement(int index, bool isIndicatorActive);
    engine::Routine tutorialNext(int tutorialStepID, bool isIndicatorActive);
    // Step 0 done: the buttons were held long enough.
    void tutorialButtonsHeld();
    // The runner reached the target while the tutorial runs.
    void tutorialTargetReached();
    // The rival arrived first in steps 2 and 3: the step's pop-up goes and the step repeats.
    void tutorialRivalFirst();

private:
    void StartGame();
    void nextLevel();
    engine::Routine timerRoutine();

    engine::Tween banner_;
};
