#pragma once
// The base of the main controller of every game wired to the framework. It gives each game
// its frame:
//
//   1. initBaseOperations(gameId), once, when the manager wakes: the scoring configuration,
//      a result with the saved level (at least 1), the game's text table, the shell's
//      count-down, the start analytics, the play-time reporter and, for a game with an
//      unseen tutorial, its tutorial controller.
//   2. CustomStart(), the game's override, when the count-down has closed (at most once per
//      manager; never for a game that was left during its count-down).
//   3. During play: PlayFx, PlayBgMusic, SetTimerText, SetInGameTopbarTimerStatus,
//      MarkExpectedAction, calculateTrByAnchor, getLocalizedString, IsTutorialComponentActive.
//   4. At the end: statistics through the database's saveStat, score/level/stat into
//      gameScoreViewModel, SubmitScore(...), then GameOver(). Each acts once per play (a
//      second call is logged and ignored); the game must not touch its scene after GameOver.
//      A game that never ran initBaseOperations (no game id: it was opened from the developer
//      launcher) submits a result that is not stored, and GameOver returns it to the home view.
//
// When the manager is destroyed with its scene, its handlers leave the shell, a count-down
// it started and that still runs is cancelled, and the top-bar timer shows again.
#include <string>
#include <vector>

#include "core/framework/ICustomStart.h"
#include "core/localization/QLocalizationManager.h"
#include "core/models/GameScoreConfigModel.h"
#include "core/models/GameScoreViewModel.h"
#include "core/models/eAnchorType.h"
#include "core/models/eGameOverStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tutorial {
class TutorialController;
}

class BaseGameManager : public engine::Component, public ICustomStart {
public:
    GameScoreViewModel gameScoreViewModel;
    GameScoreConfigModel gameScoreConfigModel;
    LocalizationTable LocalizationData;
    std::vector<std::string> LocalizationKeys;
    engine::Event<int> OnLevelChanged;
    engine::Ref<Tutorial::TutorialController> gameTutorialController;
    bool isTutorialInitialized = false;

    void onDestroy() override;

    // The game's start of play; the base does nothing.
    void CustomStart() override {}
    // The handler of the count-down's end: CustomStart, at most once per manager.
    void FinishCountDownIntro();

    void PlayFx(const std::string& fxKey, float volume = 1, float pitch = 1);
    void PlayBgMusic(const std::string& bgKey, bool isDestroy, bool isLoop, float volume);
    void SetTimerText(const std::string& text);
    void SetInGameTopbarTimerStatus(bool isVisible);
    void ResetInGameTopbarTimerStatus();
    // Tells the tutorial whether the asked-for action was done; nothing without a tutorial.
    void MarkExpectedAction(bool done);
    bool IsTutorialComponentActive() const { return _isTutorialComponentActive; }

    void SubmitScore(const GameScoreViewModel& scoreViewModel, const GameScoreConfigModel& scoreConfigModel,
                     eGameOverStatus gameOverStatus);
    void GameOver();

    // Whether initBaseOperations ran, play started, the result was submitted, the game ended.
    bool baseOperationsDone() const { return initialized_; }
    bool playStarted() const { return customStartDone_; }
    bool scoreSubmitted() const { return submitted_; }
    bool gameOverStarted() const { return gameOver_; }

protected:
    void initBaseOperations(const std::string& sceneId);
    void assignGameScoreConfiguration(const std::string& sceneId);
    engine::Vec3 calculateTrByAnchor(eAnchorType anchorType) const;
    std::string getLocalizedString(const std::string& key) const;
    std::string getSharedLocalizationString(const std::string& key) const;

private:
    void UpdateGameLevelOnViewModel(int lastLevel);
    void listenTutorialComponentActiveState(bool isActive);

    bool _isTutorialComponentActive = false;
    bool initialized_ = false;
    bool customStartDone_ = false;
    bool submitted_ = false;
    bool gameOver_ = false;
    engine::EventHandle levelHandle_ = 0;
    engine::EventHandle countDownEndHandle_ = 0;
    unsigned countDownRun_ = 0;
};
