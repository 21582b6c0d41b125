/*
 * Drives a play from waking to game over. The start-up steps prepare the video, interface, top bar
 * and level, and CustomStart launches the intro routine. EndIntro, reached from that routine or
 * from the skip button, loads the level, and FinishPlay later submits the result and starts the
 * closing wait. The options choose what each step does, and a scene reference that is not set is
 * skipped. Once set, _introEnded stays set, so a manager goes from intro to level once.
 */
#include "games/common/levelbehaviour/LevelGameManager.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/video/VideoClip.h"
#include "games/common/GameStats.h"

namespace games::levelbehaviour {

using namespace engine;

namespace {
constexpr double kIntroSoundLead = 0.05;
constexpr double kSkipButtonAfter = 1;
} // namespace

void LevelGameManager::applyTopBar(TopBarTimer step) {
    if (step == TopBarTimer::Hide) SetInGameTopbarTimerStatus(false);
    else if (step == TopBarTimer::Show) SetInGameTopbarTimerStatus(true);
}

void LevelGameManager::takeSavedLevel(LevelTakenAt at) {
    // Called at three start-up steps, of which at most one matches; with Never, PlayerLevel keeps
    // the value the game gave it.
    if (options.levelTakenAt == at) PlayerLevel = gameScoreViewModel.level;
}

void LevelGameManager::awake() {
    if (VideoPlayer* video = _videoPlayer.get()) {
        video->play();
        video->pause();
    }
    if (UIControllerBase* ui = _uiController.get()) {
        ui->ToggleSkipButton(false);
        ui->ToggleIntroPanel(true);
    }
    applyTopBar(options.topBarAtWake);
    initBaseOperations(options.gameId);
    takeSavedLevel(LevelTakenAt::Wake);
}

void LevelGameManager::start() {
    applyTopBar(options.topBarAtStart);
    takeSavedLevel(LevelTakenAt::Start);
}

void LevelGameManager::CustomStart() {
    applyTopBar(options.topBarInCustomStart);
    takeSavedLevel(LevelTakenAt::CustomStart);
    PlayIntro();
}

void LevelGameManager::PlayIntro() {
    // With Own no routine starts here, so the game's override has to lead to EndIntro itself for
    // the level to load.
    if (options.intro == IntroForm::Own) return;
    _videoRoutine = startRoutine(IntroRoutine());
}

// An id of 0 means that no intro was started or that EndIntro has already stopped it.
bool LevelGameManager::introRunning() const { return _videoRoutine && RoutineScheduler::isRunning(_videoRoutine); }

double LevelGameManager::clipLength() const {
    VideoPlayer* video = _videoPlayer.get();
    return video ? video->length() : 0;
}

Routine LevelGameManager::IntroRoutine() {
    const bool withSound = options.intro == IntroForm::WithSound;
    if (VideoPlayer* video = _videoPlayer.get()) video->play();
    if (withSound) {
        co_await seconds(kIntroSoundLead);
        if (AudioControllerCore* audio = _audioController.get()) audio->PlayIntro();
    }
    if (UIControllerBase* ui = _uiController.get()) ui->ToggleIntroPanel(true);
    co_await seconds(kSkipButtonAfter);
    // The skip button appears only if the flag was stored by an earlier intro, so a first viewing
    // runs its full length. With an empty key this routine does not offer the button.
    if (!options.introFlagKey.empty() && Prefs::getInt(options.introFlagKey, 0) == 1)
        if (UIControllerBase* ui = _uiController.get()) ui->ToggleSkipButton(true);
    // The second already waited is taken off the clip's length: a 6 s clip waits 5 s more. Without
    // a player, or with a clip under 1 s, the wait is 0 and the level follows at once.
    co_await seconds(std::max(0.0, clipLength() - kSkipButtonAfter));
    EndIntro();
}

void LevelGameManager::EndIntro() {
    if (_introEnded) return;
    // Set before any other work, so a skip press and the clip's end cannot both load the level.
    _introEnded = true;
    if (!options.introFlagKey.empty()) {
        Prefs::setInt(options.introFlagKey, 1);
        Prefs::save();
    }
    // On a skip this cancels the steps still waiting. Left running, an intro ended early could
    // still start its sound or bring back the panel and skip button.
    if (_videoRoutine) {
        stopRoutine(_videoRoutine);
        _videoRoutine = 0;
    }
    if (options.stopVideoOnEndIntro)
        if (VideoPlayer* video = _videoPlayer.get()) video->stop();
    if (UIControllerBase* ui = _uiController.get()) {
        ui->ToggleSkipButton(false);
        ui->ToggleIntroPanel(false);
    }
    if (options.intro == IntroForm::WithSound)
        if (AudioControllerCore* audio = _audioController.get()) audio->StopIntro();
    OnIntroEnded();
    LoadLevel();
}

void LevelGameManager::PlayLevelMusic() {
    AudioControllerCore* audio = _audioController.get();
    if (!audio) return;
    if (options.music == LevelMusic::Theme) audio->PlayTheme();
    else if (options.music == LevelMusic::Ambient) audio->PlayAmbient();
}

void LevelGameManager::LoadLevel() {
    if (UIControllerBase* ui = _uiController.get()) ui->Initialize();
    applyTopBar(options.topBarInLoadLevel);
    PlayLevelMusic();
    // The round loads last, so its OnLoad runs with the interface initialised and the music step
    // done.
    if (LevelBehaviourBase* level = _level.get()) level->Load();
}

void LevelGameManager::FinishPlay(float formulaScore, const IQRealtimeDB::StatData& values) {
    FinishPlayWithScore(finalScore(formulaScore, options.score), values);
}

void LevelGameManager::FinishPlayWithScore(int32_t score, const IQRealtimeDB::StatData& values) {
    UIControllerBase* ui = _uiController.get();
    if (ui && options.endPanel == EndPanelAt::InFinish) ui->ActivateEndGamePanel();
    // Score and level must be in the model before SubmitScore receives it.
    gameScoreViewModel.score = score;
    gameScoreViewModel.level = PlayerLevel;
    RecordStatValues(values);
    SubmitScore(gameScoreViewModel, gameScoreConfigModel, eGameOverStatus::GAMEOVER);
    if (ui && options.endPanel == EndPanelAt::AfterSubmit) ui->ActivateEndGamePanel();
    // The guard covers the closing routine alone: by this point a second finish has already
    // recorded and submitted its values.
    if (options.guardGameOver && _isGameOverRoutineRunning) return;
    _isGameOverRoutineRunning = true;
    startRoutine(GameOverRoutine());
}

std::string LevelGameManager::LocalizedText(const std::string& key, const std::string& fallback) const {
    auto it = LocalizationData.find(key);
    return it != LocalizationData.end() ? it->second : fallback;
}

void LevelGameManager::RecordStatValues(const IQRealtimeDB::StatData& values) {
    games::recordStats(gameScoreViewModel, values, statDescriptions);
}

Routine LevelGameManager::GameOverRoutine() {
    co_await seconds(options.gameOverWait);
    GameOver();
}

} // namespace games::levelbehaviour
