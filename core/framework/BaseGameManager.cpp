/*
 * Runs the shared life cycle of one play. initBaseOperations prepares the configuration, result,
 * texts, timer and tutorial, and starts the count-down whose end leads to CustomStart; the game
 * later reports through SubmitScore and GameOver. One flag per stage lets each of these take
 * effect once per instance. Managers are fetched from QManagers and checked for null at each use,
 * while the interface, database and events come through Seam. onDestroy removes the level and
 * count-down subscriptions and restores the top bar's timer.
 */
#include "core/framework/BaseGameManager.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/anchors/QAnchorManager.h"
#include "core/audio/QAudioManager.h"
#include "core/boot/QUtils.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/CountDownController.h"
#include "core/framework/GameTimeController.h"
#include "core/framework/QScoreManager.h"
#include "core/framework/tutorial/QTutorialManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/models/EnumNames.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

IQUIManager& ui() { return Seam<IQUIManager>::get(); }

// Falls back to the English name when no localization manager exists, so the log lines that use it
// can still be written.
std::string currentLanguageName() {
    QLocalizationManager* loc = QManagers::QLOCALIZE.get();
    return std::string(enumName(loc ? loc->currentLanguage : eLanguage::ENGLISH));
}

} // namespace

void BaseGameManager::initBaseOperations(const std::string& sceneId) {
    // A repeat would reset the result, add a second timer component and subscribe the handlers
    // twice, so it is refused before anything changes.
    if (initialized_) {
        Log::warning("initBaseOperations ignored: the game " + sceneId + " has started already");
        return;
    }
    initialized_ = true;

    // 1-2. Scoring configuration and the result with the saved level (outside data: at least 1).
    assignGameScoreConfiguration(sceneId);
    gameScoreViewModel = GameScoreViewModel{};
    gameScoreViewModel.gameId = sceneId;
    // A saved level of 0 or -3 becomes 1, and 7 stays 7.
    gameScoreViewModel.level = std::max<int32_t>(1, Seam<IQRealtimeDB>::get().retrieveSavedLevel(sceneId));

    // 3. Level hook.
    levelHandle_ = OnLevelChanged.add(this, [this](int level) { UpdateGameLevelOnViewModel(level); });

    // 4. Texts.
    if (QLocalizationManager* loc = QManagers::QLOCALIZE.get()) LocalizationData = loc->LoadSceneLanguageDefinitions(sceneId);

    // 5-6. Start of play at the end of the count-down.
    countDownEndHandle_ = ui().OnFinishCountDownIntro.add(this, [this] { FinishCountDownIntro(); });
    // Fired after the subscription above, so even an end raised during fireCountDown reaches
    // FinishCountDownIntro. The run number is kept because onDestroy hands it back when it
    // cancels.
    if (CountDownController* countDown = ui().countDownController.get()) {
        countDown->fireCountDown();
        countDownRun_ = countDown->runNumber();
    } else {
        Log::warning("No count-down in the main scene: " + sceneId + " waits for the shell to start it");
    }

    // 7. Start analytics.
    auto& events = Seam<IQEventManager>::get();
    events.FireGameEvent(eFireGameBaseEventType::GAME_STARTED, sceneId);
    events.FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAME_STARTED);
    events.TrackAttributionEvent(IQEventManager::kAttributionGameStarted);

    // 8. Play time.
    gameObject()->addComponent<Controllers::GameTimeController>()->initGameTimer(5, 1, sceneId);
    if (QScoreManager* scores = QManagers::QSCRM.get()) scores->saveGameStartDateTime();

    // 9. Tutorial.
    bool hasTutorial = false;
    if (QGamePresetManager* presets = QManagers::QGPM.get())
        hasTutorial = std::any_of(presets->GameTutorials.begin(), presets->GameTutorials.end(),
                                  [&](const auto& t) { return t.GameId == sceneId; });
    QUtils* utils = QManagers::QUTILS.get();
    // Without QUtils the tutorial counts as visited, so it is skipped when there is no way to look
    // up the flag.
    const bool visited = utils ? utils->getGameTutorialVisited(sceneId) : true;
    isTutorialInitialized = false;
    if (hasTutorial && !visited) {
        if (QTutorialManager* tutorials = QManagers::QTUTORIAL.get()) {
            Tutorial::TutorialController* controller = tutorials->activateTutorialControllerByGameId(sceneId, transform());
            // isTutorialInitialized turns true only with a real controller; a missing tutorial
            // manager or a null result leaves the play without a tutorial.
            if (controller) {
                gameTutorialController = controller;
                controller->OnTutorialComponentActive.add(this, [this](bool a) { listenTutorialComponentActiveState(a); });
                isTutorialInitialized = true;
            }
        }
    }
}

void BaseGameManager::assignGameScoreConfiguration(const std::string& sceneId) {
    if (QGamePresetManager* presets = QManagers::QGPM.get())
        gameScoreConfigModel = presets->getGameScoreConfigurationBySceneId(sceneId);
    else
        gameScoreConfigModel = GameScoreConfigModel{};
}

void BaseGameManager::FinishCountDownIntro() {
    // The count-down event belongs to the shared interface and may be raised again; the flag, set
    // before the call, keeps CustomStart from running twice.
    if (customStartDone_) return;
    customStartDone_ = true;
    CustomStart();
}

void BaseGameManager::UpdateGameLevelOnViewModel(int lastLevel) {
    // Levels below 2 are stored as 1: with level 4 held, 6 gives 6 and 0 gives 1. An unchanged
    // level is not written.
    if (lastLevel != gameScoreViewModel.level) gameScoreViewModel.level = lastLevel < 2 ? 1 : lastLevel;
}

void BaseGameManager::listenTutorialComponentActiveState(bool isActive) { _isTutorialComponentActive = isActive; }

void BaseGameManager::PlayFx(const std::string& fxKey, float volume, float pitch) {
    // Without an audio manager the sound is skipped and play goes on.
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->PlayFX(fxKey, volume, pitch);
}

void BaseGameManager::PlayBgMusic(const std::string& bgKey, bool isDestroy, bool isLoop, float volume) {
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->PlayBGMusic(bgKey, isDestroy, isLoop, volume);
}

void BaseGameManager::SetTimerText(const std::string& text) { ui().SetInGameTopbarTimerText(text); }

void BaseGameManager::SetInGameTopbarTimerStatus(bool isVisible) { ui().SetInGameTopbarTimerStatus(isVisible); }

void BaseGameManager::ResetInGameTopbarTimerStatus() { ui().SetInGameTopbarTimerStatus(true); }

void BaseGameManager::MarkExpectedAction(bool done) {
    // Does nothing in a play without a tutorial, so games can call it unconditionally.
    if (Tutorial::TutorialController* controller = gameTutorialController.get()) controller->MarkExpectedActionStatus(done);
}

void BaseGameManager::SubmitScore(const GameScoreViewModel& scoreViewModel, const GameScoreConfigModel& scoreConfigModel,
                                  eGameOverStatus gameOverStatus) {
    if (submitted_) {
        Log::warning("SubmitScore ignored: this play's result was submitted already");
        return;
    }
    // Set before the result is passed on, so a second call made while the score manager is still
    // working is refused as well.
    submitted_ = true;
    if (QScoreManager* scores = QManagers::QSCRM.get()) scores->SubmitScore(scoreViewModel, scoreConfigModel, gameOverStatus);
    else Log::error("No score manager: the result of " + scoreViewModel.gameId + " is lost");
}

void BaseGameManager::GameOver() {
    if (gameOver_) {
        Log::warning("GameOver ignored: this play has ended already");
        return;
    }
    // Set before the music and scene calls, so a GameOver call triggered by them is refused.
    gameOver_ = true;
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->StopBGMusicImmediateFadeOut(0.1f, 1.0f);
    // A game that never ran initBaseOperations has no result to show: it returns home.
    const bool wired = initialized_;
    // The closure carries a copy of the flag and not this, because the game may already be
    // destroyed when the unload callback runs. The view is chosen in that callback, not at the
    // time of the call.
    if (QSceneManager* scenes = QManagers::QSCM.get())
        scenes->UnloadAddressable([wired] {
            if (wired) Seam<IQUIManager>::get().OnDisplayGameOverView();
            else Seam<IQUIManager>::get().OnReturnToHomeScreen();
        });
}

Vec3 BaseGameManager::calculateTrByAnchor(eAnchorType anchorType) const {
    // Without an anchor manager the caller gets a default Vec3.
    if (QAnchorManager* anchors = QManagers::QANCHOR.get()) return anchors->getAnchorPositionByType(anchorType);
    return {};
}

std::string BaseGameManager::getLocalizedString(const std::string& key) const {
    // With no texts loaded for the scene the result is empty and nothing is logged; a log line is
    // written only when texts exist but the key is absent.
    if (LocalizationData.empty()) return {};
    if (auto it = LocalizationData.find(key); it != LocalizationData.end()) return it->second;
    Log::info(Log::format("Localization : Key -> {0} is not found in Language -> {1}", {key, currentLanguageName()}));
    return {};
}

std::string BaseGameManager::getSharedLocalizationString(const std::string& key) const {
    // Searches the shared definitions, not this scene's own texts. A missing manager and a missing
    // key both end in the log line and an empty string.
    if (QLocalizationManager* loc = QManagers::QLOCALIZE.get())
        if (auto it = loc->LangDefs.find(key); it != loc->LangDefs.end()) return it->second;
    Log::info(Log::format("Localization shared definitions : Key -> {0} is not found in Language -> {1}",
                          {key, currentLanguageName()}));
    return {};
}

void BaseGameManager::onDestroy() {
    // A handle of 0 stands for no subscription, so a game destroyed before initBaseOperations has
    // nothing to remove.
    if (levelHandle_) OnLevelChanged.remove(levelHandle_);
    if (countDownEndHandle_) ui().OnFinishCountDownIntro.remove(countDownEndHandle_);
    levelHandle_ = countDownEndHandle_ = 0;
    // Only a game that was initialized cancels, and it passes the number of the run it started.
    if (initialized_)
        if (CountDownController* countDown = ui().countDownController.get()) countDown->cancelCountDown(countDownRun_);
    // The top bar belongs to the shared interface and outlives the game, so a timer hidden during
    // play is shown again here.
    ResetInGameTopbarTimerStatus();
}
