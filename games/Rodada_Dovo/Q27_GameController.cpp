/*
 * Runs a play as a loop of rounds: the banner, nextLevel, a new maze, the maze's report through
 * roundEnded, then the banner again, which the maze asks for when it clears itself. A timer
 * routine runs beside the loop and counts seconds only while timerActive is set, from nextLevel to
 * roundEnded; at gameTime it ends the play. getReadyTween and nextLevel both leave at once when
 * playEnded() holds, which breaks the loop. _level can stand just outside 3 to 15 between rounds
 * and is brought back when a round is set up. While a tutorial runs, tutorialStepID picks the
 * round's values and the pop-up.
 */
#include "games/Rodada_Dovo/Q27_GameController.h"

#include <algorithm>
#include <cmath>

#include "core/framework/tutorial/TutorialController.h"
#include "core/framework/tutorial/TutorialPopUpComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q27::eQ27FxSoundStates;

namespace {

// The banner enters from 30 world units below the middle of the view and stops there. It is
// drawn on the interface, above the buttons, so the world's distance is taken to the
// interface's 1920 reference units across the camera's view height.
constexpr float kBannerStartY = -30;
constexpr float kReferenceHeight = 1920;

struct TutorialRow {
    float rivalSpeed;
    int32_t turns;
};
// Tutorial steps 0 to 3: a 6 x 6 maze with the target 20 cells away.
constexpr TutorialRow kTutorialTable[4] = {{0, 0}, {0, 0}, {1, 0}, {1, 1}};
constexpr int32_t kTutorialWidth = 6;
constexpr int32_t kTutorialPath = 20;

struct LevelRow {
    int32_t width;
    int32_t turns;
    float rivalSpeed;
};
// Levels 3 to 7; the levels above take the general values.
constexpr LevelRow kLevelTable[5] = {{4, 0, 1.0f}, {4, 0, 1.1f}, {5, 1, 1.3f}, {5, 2, 1.5f}, {6, 3, 2.0f}};

} // namespace

Q27_GameController::Q27_GameController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = kFirstLevel,
                             .maxLevel = kTopLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None}) {
    _level = kFirstLevel;
    // Sixteen entries, indices 0 to 15, so the last one belongs to kTopLevel.
    levelScores = {0, 100, 135, 180, 240, 315, 410, 480, 540, 585, 675, 750, 820, 885, 950, 1000};
    statDescriptions = {
        {"0-numberOfWinsTotal", "Total number of wins "},
        {"1-numberOfLossesTotal", "Total number of losses "},
    };
}

void Q27_GameController::awake() {
    initBaseOperations(kGameId);
    // Taken as it is: each round brings it into 3..15.
    _level = gameScoreViewModel.level;
}

void Q27_GameController::CustomStart() {
    ControllerGameManager::CustomStart();
    SetInGameTopbarTimerStatus(false);
    // Only slot 0 gets a real position; the other four stay at zero. This comes before StartGame,
    // because the first tutorial pop-up reads it.
    indicatorPoses = {};
    if (GameObject* buttons = joystick.get()) indicatorPoses[0] = buttons->transform()->localPosition();
    StartGame();
}

void Q27_GameController::StartGame() {
    SetInGameTopbarTimerStatus(true);
    // The routine starts before the banner, but timerActive is still false then, so the banner's
    // seconds do not count.
    startRoutine(timerRoutine());
    if (GameObject* banner = getReadyIndicator.get()) banner->setActive(false);
    getReadyTween();
}

Routine Q27_GameController::timerRoutine() {
    while (time < static_cast<float>(gameTime)) {
        // One pass a second, so round time is counted in whole ticks: timerActive is looked at
        // once per tick. The tick that brings 59 to 60 still shows its text and waits a second
        // before the play ends.
        if (timerActive) time += 1;
        SetTimerText(games::scene::wholeSecondsText(time));
        co_await seconds(1.0);
    }
    handleGameOver();
}

void Q27_GameController::getReadyTween() {
    if (playEnded()) return;
    if (Text* t = getReadyText.get()) t->setText(getLocalizedString(Q27Constants.LocalizationKeys[0]));
    Camera* c = cam.get();
    // A round can end with the view turned; the next one starts upright.
    if (c) c->transform()->setRotation(Quat::identity());
    GameObject* banner = getReadyIndicator.get();
    if (!banner) {
        // Without a banner the round still starts after the same delay, so the loop does not
        // stall.
        invoke(kBannerSeconds, [this] { nextLevel(); });
        return;
    }
    RectTransform* rt = RectTransform::of(banner);
    if (!rt) {
        invoke(kBannerSeconds, [this] { nextLevel(); });
        return;
    }
    // The view is 2 x orthographicSize high. At size 16 that is 1920 / 32 = 60 interface units per
    // world unit, so the banner starts at y = -1800; 60 is also the value used without a usable
    // camera.
    const float unitsPerWorldUnit = c && c->orthographicSize > 0 ? kReferenceHeight / (2 * c->orthographicSize) : 60;
    rt->setAnchoredPosition({0, kBannerStartY * unitsPerWorldUnit});
    banner->setActive(true);
    banner_ = Tweens::toAxis(rt, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 1, 0.0f, kBannerSeconds)
                  .bindTo(this)
                  .onComplete([this] { nextLevel(); });
}

int32_t Q27_GameController::lossLimitAt(int32_t level) const {
    if (level < 0) return 0;
    if (level >= static_cast<int32_t>(numberOfLosesLimitList.size())) return kLossLimitBeyondList;
    return numberOfLosesLimitList[static_cast<size_t>(level)];
}

// General values come first, then a table row may replace some of them. Level 8 without a row
// gives width 6 and speed 2.6; level 15 gives width 12 (13 capped) and speed 3.3 (4.0 capped). The
// camera size is taken from the level in every case, tutorial included.
Q27_GameController::RoundSetup Q27_GameController::roundSetupFor(int32_t level, int32_t tutorialStep) const {
    level = levelInRange(level);
    RoundSetup s;
    s.width = level - 2 < 2 ? 2 : std::min(level - 2, 12);
    // Drawn before the tables are looked at, so the random source advances even when a row
    // replaces the value.
    s.turns = std::max(std::min(Random::range(1, level - 2), 7), 1);
    s.rivalSpeed = std::clamp(1 + 0.2f * static_cast<float>(level), 1.0f, 3.3f);
    s.cameraSize = static_cast<float>(level + 13);
    if (tutorialStep >= 0 && tutorialStep < 4) {
        s.tutorialStep = true;
        s.width = kTutorialWidth;
        s.turns = kTutorialTable[tutorialStep].turns;
        s.rivalSpeed = kTutorialTable[tutorialStep].rivalSpeed;
        // Equal bounds ask for a path of exactly 20 cells.
        s.minPath = s.maxPath = kTutorialPath;
        return s;
    }
    // A tutorial step past the table keeps the general values: it gets neither a tutorial row nor
    // a level row.
    if (tutorialStep < 0 && level >= 3 && level <= 7) {
        const LevelRow& row = kLevelTable[level - 3];
        s.width = row.width;
        s.turns = row.turns;
        s.rivalSpeed = row.rivalSpeed;
    }
    s.tutorialStep = tutorialStep >= 0;
    // Counted in cells with both ends included, and the division drops the remainder: width 5
    // gives 12 to 24 of its 25 cells.
    s.minPath = s.width * s.width / 2;
    s.maxPath = s.width * s.width - 1;
    return s;
}

void Q27_GameController::nextLevel() {
    if (playEnded()) return;
    if (GameObject* banner = getReadyIndicator.get()) banner->setActive(false);
    timerActive = true;
    _level = levelInRange(_level);
    const bool tutorial = tutorialRuns();
    const RoundSetup s = roundSetupFor(_level, tutorial ? tutorialStepID : -1);
    if (tutorial) {
        createTutorialElement(tutorialStepID, true);
        // Set after the setup was computed. A tutorial win then raises 2 to 3, the first real
        // level, while a loss leaves 2, which the next round brings up to 3.
        _level = kTutorialLevel;
    }
    Q27_MazeGenerator* maze = MazeInstance ? MazeInstance() : nullptr;
    if (!maze) {
        Log::error("Q27: the maze template is missing; no round can start");
        return;
    }
    mg = maze;
    // These references have to be in place before setLevelParameters, which builds the whole maze
    // in the same call and reads the camera, the result image and this controller.
    maze->gm = this;
    maze->cam = cam;
    maze->levelCompleteIndicator = levelCompletedIndicator;
    maze->levelIndicators = levelIndicators;
    maze->setLevelParameters(s.width, s.width, s.turns, s.minPath, s.maxPath, s.rivalSpeed, s.cameraSize);
}

void Q27_GameController::roundEnded(bool isSuccessful) {
    if (isSuccessful) {
        playFxBySoundState(eQ27FxSoundStates::SUCCESS);
        currentNumberOfLosses = 0;
        ++currentNumberOfWins;
        ++numberOfWinsTotal;
        ++_level;  // a win at 15 leaves 16 until the next round brings it back
    } else {
        playFxBySoundState(eQ27FxSoundStates::FAIL);
        // A lost tutorial round changes neither the counters nor the level.
        if (!tutorialRuns()) {
            ++currentNumberOfLosses;
            ++numberOfLossesTotal;
            // The limit is read at the level just played, before the drop. At level 6 it is 2, so
            // the second loss in a row leads to level 5 and the count starts again. Equality is
            // enough because the counter grows by one and is reset whenever the level changes.
            if (lossLimitAt(_level) == currentNumberOfLosses) {
                --_level;
                currentNumberOfLosses = 0;
            }
        }
    }
    // Stops the count for the result picture and the next banner; nextLevel starts it again.
    timerActive = false;
}

void Q27_GameController::handleGameOver() {
    // A play that ends right after a win at the top level ends at 16: it is held to 15.
    const int32_t level = std::min(_level, kTopLevel);
    endPlay({.level = level, .score = levelScoreAt(level)});
}

IQRealtimeDB::StatData Q27_GameController::statValues() const {
    return {{"numberOfWinsTotal", numberOfWinsTotal}, {"numberOfLossesTotal", numberOfLossesTotal}};
}

// --- Tutorial -----------------------------------------------------------------------------

void Q27_GameController::createTutorialElement(int index, bool isIndicatorActive) {
    // An index outside the five slots gives the zero position instead of reading past the array.
    const Vec3 pose = index >= 0 && index < static_cast<int>(indicatorPoses.size()) ? indicatorPoses[static_cast<size_t>(index)]
                                                                                    : Vec3{};
    const Tutorial::TutorialItemConfig config = topPopUp(pose, isIndicatorActive, kTutorialHidingTime);
    // A step's pop-up that is still up is not shown a second time (the next step's pop-up
    // comes after the target, and again when that step's round starts).
    if (Tutorial::TutorialController* tc = gameTutorialController.get()) {
        Tutorial::TutorialPopUpComponent* current = tc->currentComponent.get();
        if (current && !current->destroyRequested() && current->gameObject()->activeSelf() &&
            tc->currentTutorialComponentIndex == index)
            return;
    }
    showTutorialStep(config, index, cam.get());
}

Routine Q27_GameController::tutorialNext(int step, bool isIndicatorActive) {
    co_await seconds(kTutorialNextDelay);
    createTutorialElement(step, isIndicatorActive);
}

void Q27_GameController::tutorialButtonsHeld() {
    if (tutorialStepID != 0) return;
    // The step moves on before the delayed pop-up is started, so a further call in the meantime
    // fails the check above and starts no second routine.
    tutorialStepID = 1;
    MarkExpectedAction(true);
    startRoutine(tutorialNext(1, true));
}

// Moves steps 1 and 2 on by one and finishes the tutorial from step 3. Step 0 is left alone here,
// since it is completed by holding the buttons.
void Q27_GameController::tutorialTargetReached() {
    Tutorial::TutorialController* tc = gameTutorialController.get();
    if (!tc) return;
    if (tutorialStepID == 3) {
        tutorialStepID = 4;
        MarkExpectedAction(true);
        tc->setTutorialIsVisited();
        // With the reference gone tutorialRuns() is false, so later rounds take the level's values
        // and losses count.
        gameTutorialController.reset();
    } else if (tutorialStepID == 1 || tutorialStepID == 2) {
        ++tutorialStepID;
        MarkExpectedAction(true);
        startRoutine(tutorialNext(tutorialStepID, true));
    }
}

// tutorialStepID stays as it is, which is what makes nextLevel set up the same step and show its
// pop-up again.
void Q27_GameController::tutorialRivalFirst() {
    MarkExpectedAction(false);
    if (Tutorial::TutorialController* tc = gameTutorialController.get()) tc->DestroyLastComponent();
}
