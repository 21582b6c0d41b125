/*
 * Keeps a controller game's level in range, plays its sounds by key, ends its play once and shows
 * tutorial steps. _level is the working level and gameScoreViewModel carries the result:
 * takeSavedLevel reads the level from it and stepLevel writes it back. endPlayAtLevel builds a
 * PlayEnd, endPlay fills the model from it, and handOver submits the model, at once or after a
 * delay. playEnded_ is set on the first end and bars a second.
 */
#include "games/common/controller/ControllerGame.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Log.h"
#include "games/common/GameStats.h"

using namespace engine;

namespace games::controller {

namespace {

std::string stateText(int state, std::string_view name) { return name.empty() ? std::to_string(state) : std::string(name); }

} // namespace

ControllerGame::ControllerGame(ControllerOptions options) : options_(std::move(options)) {
    // std::clamp is undefined when its low bound exceeds its high one, so an inverted range such
    // as 5 to 3 becomes 5 to 5 before levelInRange can use it.
    if (options_.maxLevel < options_.minLevel) options_.maxLevel = options_.minLevel;
    // A range that starts at 0 still begins play at level 1; takeSavedLevel may then bring in 0.
    _level = std::max<int32_t>(1, options_.minLevel);
    _maxLevel = options_.maxLevel;
}

int32_t ControllerGame::levelInRange(int32_t level) const { return std::clamp(level, options_.minLevel, options_.maxLevel); }

int32_t ControllerGame::levelScoreAt(int32_t level) const {
    if (levelScores.empty()) {
        Log::warning("No level scores in " + options_.gameId + ": the score is 0");
        return 0;
    }
    const int32_t last = static_cast<int32_t>(levelScores.size()) - 1;
    // The level is the index itself: with 11 entries last is 10, so level 12 reads entry 10 and
    // level -1 reads entry 0.
    if (level < 0 || level > last) {
        Log::warning(Log::format("Level {0} is outside the level scores of {1}; the nearest entry is used",
                                 {std::to_string(level), options_.gameId}));
        level = std::clamp(level, 0, last);
    }
    return levelScores[static_cast<size_t>(level)];
}

void ControllerGame::playFxSound(const std::string* key, int state, std::string_view name, float volume, float pitch) {
    if (!key) {
        Log::warning(Log::format("Sound state {0} is outside the effect list of {1}: nothing played",
                                 {stateText(state, name), options_.gameId}));
        return;
    }
    PlayFx(*key, volume, pitch);
    if (options_.logSoundStates) Log::info(Log::format("Sound is played for state : {0}", {stateText(state, name)}));
}

void ControllerGame::playEnvironmentSound(const std::string* key, int state, std::string_view name, bool isDestroy, bool isLoop,
                                          float volume) {
    if (!key) {
        Log::warning(Log::format("Sound state {0} is outside the environment list of {1}: nothing played",
                                 {stateText(state, name), options_.gameId}));
        return;
    }
    PlayBgMusic(*key, isDestroy, isLoop, volume);
    if (options_.logSoundStates) Log::info(Log::format("environment Sound is played for state : {0}", {stateText(state, name)}));
}

void ControllerGame::takeSavedLevel() { _level = levelInRange(gameScoreViewModel.level); }

void ControllerGame::stepLevel(eGameLevelChangeStatus step) {
    // The enumerator's number is the step. From level 10 of 10 a step of 1 makes sum 11 while
    // _level stays 10, and SumBeforeClamp logs the 11.
    const int32_t sum = _level + static_cast<int32_t>(step);
    _level = levelInRange(sum);
    switch (options_.levelChangeLog) {
    case LevelChangeLog::None: break;
    case LevelChangeLog::ClampedLevel: Log::info(Log::format("Level changed to : {0}", {std::to_string(_level)})); break;
    case LevelChangeLog::SumBeforeClamp: Log::info(Log::format("Level changed to : {0}", {std::to_string(sum)})); break;
    }
    // Written even when the clamp held the level, so the model and _level agree after each step.
    gameScoreViewModel.level = _level;
}

// statValues is virtual and read at this moment, so a game's counters must be final before the end
// begins.
void ControllerGame::recordStatValues() { games::recordStats(gameScoreViewModel, statValues(), statDescriptions); }

bool ControllerGame::endPlay(const PlayEnd& end) {
    if (playEnded_) {
        Log::warning("The end of " + options_.gameId + " runs once: a second end is ignored");
        return false;
    }
    // Set before the effect runs, so an effect that itself ends the play is refused instead of
    // running the end again.
    playEnded_ = true;
    if (end.endEffect) end.endEffect();
    gameScoreViewModel.level = end.level;
    gameScoreViewModel.score = end.score;
    // Comes before the hand-over because it sets gameScoreViewModel.stat, which SubmitScore
    // receives. With a delay the counters are still read now, not when the wait is over.
    if (end.recordStats) recordStatValues();
    if (end.submitDelay > 0) {
        // end is copied because the caller's object may be gone after the wait. The model is not
        // copied, so changes made to it meanwhile are submitted too.
        invoke(end.submitDelay, [this, end] { handOver(end); });
    } else {
        handOver(end);
    }
    return true;
}

bool ControllerGame::endPlayAtLevel(std::function<void()> endEffect, eGameOverStatus status) {
    // A default PlayEnd is enough here, as endPlay only warns and returns false; leaving early
    // also spares a needless score lookup and its possible log line.
    if (playEnded_) return endPlay({});
    return endPlay({.endEffect = std::move(endEffect), .level = _level, .score = levelScoreAt(_level), .status = status});
}

// Both the immediate and the delayed end pass through here, so the score is submitted before
// GameOver either way.
void ControllerGame::handOver(PlayEnd end) {
    SubmitScore(gameScoreViewModel, gameScoreConfigModel, end.status);
    GameOver();
}

Tutorial::TutorialItemConfig ControllerGame::topPopUp(Vec3 indicatorPosition, bool indicatorVisible, float hidingTime) {
    return {.IsContinueBtnVisible = true,
            .IsSkipButtonVisible = false,
            .IsIndicatorVisible = indicatorVisible && indicatorPosition.sqrLength() > 0,
            .HasCustomItemPosition = true,
            .IndicatorPosition = indicatorPosition,
            .RotationByTween = false,
            .PopUpPositionState = eTutorialPopUpPositionState::TOP,
            .HidingTime = hidingTime,
            .HasCustomMessage = false};
}

bool ControllerGame::showTutorialStep(const Tutorial::TutorialItemConfig& config, int index, Camera* camera) {
    if (!isTutorialInitialized) return false;
    Tutorial::TutorialController* tutorial = gameTutorialController.get();
    if (!tutorial) return false;
    tutorial->createNextPopUpComponent(config, index, camera);
    return true;
}

void ControllerGame::showTutorialStepAfter(float seconds, const Tutorial::TutorialItemConfig& config, int index,
                                           Camera* camera) {
    Ref<Camera> cam(camera);
    // The options are copied for the wait. showTutorialStep makes its checks when the step is due,
    // so a tutorial that has ended by then shows nothing.
    auto show = [this, config, index, cam] { showTutorialStep(config, index, cam.get()); };
    // The task manager receives this controller along with the callback; without a manager, the
    // controller's own invoke waits the same time.
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(seconds, show, this);
    else invoke(seconds, show);
}

} // namespace games::controller
