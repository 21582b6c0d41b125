/*
 * Runs a play from the saved level to the score and statistics. The start step loads the level
 * table and hands the level's row to the level controller, CustomStart sets the play and its clock
 * going, and EndGame moves the level and reports the result. The statistics are kept in members
 * because statValues is called later without arguments.
 */
#include "games/Highway_Control/Q59_GameManager.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "games/Highway_Control/Q59_LevelConfigs.h"
#include "games/Highway_Control/Q59_LevelController.h"

using namespace engine;

Q59_GameManager::Q59_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = kMinLevel,
                             .maxLevel = kMaxLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    statDescriptions = {
        {"0-bestPlay", "Most number of correct vehicle passes"},
        {"1-bestStreak", "Longest streak of correct vehicle passes"},
        {"2-successRate", "Success rate"},
    };
}

void Q59_GameManager::awake() { initBaseOperations(kGameId); }

void Q59_GameManager::start() {
    SetInGameTopbarTimerStatus(true);
    // The saved level has to be taken before the table is indexed with it below.
    takeSavedLevel();
    levelCFG = games::controller::LevelTable<Q59_LevelConfig>::fromRows(Q59_LevelConfigs::levelConfigs, 0);
    if (Q59_LevelController* lc = levelController.get()) lc->SetLevel(levelCFG[level]);
}

void Q59_GameManager::CustomStart() {
    Q59_LevelController* lc = levelController.get();
    if (!lc) return;
    lc->StartLevel();
    lc->startRoutine(lc->GameTimeCounter());
    StartDayNightCycle();
}

// With 2 wrong at level 3, the row's score drops by 2 x 3 x 10 = 60. At level 0 the product is 0,
// so wrong outcomes cost nothing there.
int32_t Q59_GameManager::scoreFor(int32_t level, int32_t wrongAnswerCount) {
    const auto table = games::controller::LevelTable<Q59_LevelConfig>::fromRows(Q59_LevelConfigs::levelConfigs, 0);
    return std::clamp(table[level].levelScore - wrongAnswerCount * level * 10, 0, 1000);
}

int32_t Q59_GameManager::successRate(int32_t correct, int32_t wrong) {
    const int32_t judged = correct + wrong;
    if (judged <= 0) return 0;
    // The cast drops the fraction: 7 correct and 2 wrong give 77.7, stored as 77.
    return static_cast<int32_t>(static_cast<float>(correct) / static_cast<float>(judged) * 100.0f);
}

void Q59_GameManager::EndGame(int32_t levelChange, int32_t correctAnswerCount, int32_t wrongAnswerCount, int32_t bestStreak) {
    // Only the first end counts; a later call must not move the level again.
    if (playEnded()) return;
    // The score belongs to the level just played, so it is kept before level is overwritten. At
    // level 9 a change of +1 stays at 9.
    const int32_t played = level;
    statCorrect_ = correctAnswerCount;
    statWrong_ = wrongAnswerCount;
    statBestStreak_ = bestStreak;
    level = std::clamp(played + levelChange, kMinLevel, kMaxLevel);
    endPlay({.level = level, .score = scoreFor(played, wrongAnswerCount)});
}

// Stores and records the figures without ending the play or touching the level.
void Q59_GameManager::RecordStats(int32_t correctAnswerCount, int32_t wrongAnswerCount, int32_t bestStreak) {
    statCorrect_ = correctAnswerCount;
    statWrong_ = wrongAnswerCount;
    statBestStreak_ = bestStreak;
    recordStatValues();
}

IQRealtimeDB::StatData Q59_GameManager::statValues() const {
    return {
        {"bestPlay", statCorrect_},
        {"bestStreak", statBestStreak_},
        {"successRate", successRate(statCorrect_, statWrong_)},
    };
}

// Turns the light to the night pitch and back to its starting angles, 30 s each way. Only x
// changes; y and z are carried over.
void Q59_GameManager::StartDayNightCycle() {
    GameObject* sun = light.get();
    if (!sun) return;
    Transform* t = sun->transform();
    const Vec3 e = t->localEulerAngles();
    dayNight_ = Tweens::sequence(t);
    dayNight_.append(tweenLocalRotate(t, {kNightPitch, e.y, e.z}, kHalfCycleSeconds));
    dayNight_.append(tweenLocalRotate(t, e, kHalfCycleSeconds));
}
