/*
 * Drives one play from the intro video to the score. VideoRoutine runs the video and then calls
 * EndIntro, which the skip button also calls. After that LoadLevel hands PlayerLevel to the
 * LevelBehaviour, and Finish turns the counts of correct and wrong answers into a level step, a
 * score and the stats.
 */
#include "games/Lets_Hire/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/video/VideoPlayer.h"
#include "games/Lets_Hire/LevelBehaviour.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kVideoCompleted;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::Theme;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarAtStart = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::CustomStart;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 1;
    options.guardGameOver = true;
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfWrongAnswers", "Number of wrong answers"}};
}

LevelBehaviour* GameManager::Level() const { return dynamic_cast<LevelBehaviour*>(_level.get()); }

void GameManager::awake() {
    if (GameObject* canvas = _videoCanvasObject.get()) canvas->setActive(true);
    GameManagerBase::awake();
}

void GameManager::update() {
    // The time is rounded up, so 0.2 s left still shows 1, and a remainder below zero shows 0.
    if (LevelBehaviour* level = Level())
        SetTimerText(std::to_string(static_cast<int64_t>(std::ceil(std::max(0.0f, level->TimerRemaining())))));
}

void GameManager::PlayIntro() {
    _videoRoutine = startRoutine(VideoRoutine());
    if (Prefs::getInt(kVideoCompleted, 0) == 1)
        if (lb::UIControllerBase* ui = _uiController.get()) ui->ToggleSkipButton(true);
}

Routine GameManager::VideoRoutine() {
    if (GameObject* canvas = _videoCanvasObject.get()) canvas->setActive(true);
    auto frameEnd = endOfFrame();
    co_await frameEnd;
    if (lb::AudioControllerCore* audio = _audioController.get()) audio->PlayIntro();
    auto lead = seconds(0.05);
    co_await lead;
    VideoPlayer* video = _videoPlayer.get();
    if (video) video->play();
    // The black screen stays up through the frame in which play is called and is lifted only after
    // it.
    auto frameEnd2 = endOfFrame();
    co_await frameEnd2;
    if (lb::UIControllerBase* ui = _uiController.get()) ui->ToggleIntroPanel(false);
    // Without a player the wait is zero seconds, so EndIntro is still reached.
    auto clip = seconds(video ? video->length() : 0.0);
    co_await clip;
    _videoRoutine = 0;
    EndIntro();
}

void GameManager::OnIntroEnded() {
    if (Animator* slide = _videoCanvas.get()) slide->play(kSlide);
    if (lb::AudioControllerCore* audio = _audioController.get()) audio->StopIntro();
    // The delayed call captures a Ref and not a raw pointer, since the canvas may be destroyed
    // within the half second.
    Ref<GameObject> canvas = _videoCanvasObject;
    invoke(kHideVideoCanvasAfter, [canvas] { canvas.with([](GameObject& c) { c.setActive(false); }); });
}

void GameManager::LoadLevel() {
    if (lb::UIControllerBase* ui = _uiController.get()) ui->Initialize();
    PlayLevelMusic();
    if (LevelBehaviour* level = Level()) level->Load(PlayerLevel);
}

int32_t GameManager::Score(int32_t correct, int32_t wrong) {
    // Widened to 64 bits before the addition, so two large counts can't overflow.
    const int64_t total = static_cast<int64_t>(correct) + wrong;
    if (total <= 0) return 0;
    // 7 correct and 2 wrong give 7 / 9 x 500 = 388.9, so 389. The clamp matters only if a count is
    // negative, as the share is otherwise at most 1.
    const double score = std::ceil(static_cast<double>(correct) / static_cast<double>(total) * kScoreShareOf);
    return static_cast<int32_t>(std::clamp(score, 0.0, 1000.0));
}

IQRealtimeDB::StatData GameManager::statValues(int32_t correct, int32_t wrong) {
    return {{"numberOfCorrectAnswers", correct}, {"numberOfWrongAnswers", wrong}};
}

void GameManager::RecordStats(int32_t correct, int32_t wrong) { RecordStatValues(statValues(correct, wrong)); }

void GameManager::Finish(bool success, int32_t correct, int32_t wrong) {
    // The level moves first, so PlayerLevel already holds the new level when the result is handed
    // over.
    PlayerLevel = lb::stepLevel(PlayerLevel, success ? 1 : -1);
    if (LevelBehaviour* level = Level())
        if (PanelController* panel = level->_panel.get()) panel->DestroyCards();
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->StopTheme();
    FinishPlayWithScore(Score(correct, wrong), statValues(correct, wrong));
}

} // namespace Quorvel_zizuVodazeze
