/*
 * Runs a play as a chain: CustomStart starts LoadRoutine, which calls Load, and each FinishLevel
 * starts TransitionRoutine, which calls Load again, until the trial count reaches _maxTries and
 * EndGame closes the play. The trial itself belongs to _round and the display to _ui; either may
 * be absent, in which case its step is skipped. PlayerLevel carries the difficulty from one trial
 * to the next.
 */
#include "games/Rhythm_Of_Forest/GameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"
#include "games/Rhythm_Of_Forest/UIController.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_rotf {

namespace lb = games::levelbehaviour;
using namespace engine;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::AlwaysTaken;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.endPanel = lb::EndPanelAt::ByGame;
    // Score passes the same setting to finalScore, so the two must be changed together.
    options.score.roundUpFirst = true;
    options.gameOverWait = 1;
    // The part after the number and dash matches a key in statValues; rename both together.
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfPerfectAnswers", "Number of perfect answers"},
                        {"2-numberOfWrongAnswers", "Number of wrong answers"}};
}

void GameManager::awake() {
    if (GameManager* older = Instance.get(); older && older != this) GameObject::destroy(older->gameObject());
    GameManagerBase::awake();
}

void GameManager::onDestroy() {
    // A replaced manager must not clear the Instance that already points to its successor.
    if (Instance.get() == this) Instance = {};
    LevelGameManager::onDestroy();
}

void GameManager::CustomStart() {
    _trialCount = 0;
    _perfectCount = 0;
    _correctCount = 0;
    _failCount = 0;
    SetInGameTopbarTimerStatus(false);
    if (AudioController* audio = AudioController::Instance.get()) audio->PlayAmbient();
    startRoutine(LoadRoutine());
}

Routine GameManager::LoadRoutine() {
    auto frameEnd = endOfFrame();
    co_await frameEnd;
    if (UIController* ui = _ui.get()) ui->PlayStartAnimation();
    auto wait = seconds(kStartAnimationSeconds);
    co_await wait;
    Load();
}

void GameManager::Load() {
    // The clamped value is written back. A level that fell to 0 after a failed trial is therefore
    // played, and stepped from, as 1.
    PlayerLevel = std::clamp(PlayerLevel, kLowestLoadLevel, kHighestLoadLevel);
    if (LevelBehaviour* round = _round.get()) round->LoadLevel(PlayerLevel);
}

int32_t GameManager::LevelAfterTrial(int32_t level, bool success, int32_t maxLevel) {
    const int32_t stepped = lb::stepLevel(level, success ? 1 : -1);
    // With maxLevel 4, a success at 4 steps to 5 and is held at 4. A first trial loaded at level
    // 10 is followed by level 4 whether it succeeded or not.
    return std::max(std::min(stepped, maxLevel), 0);
}

void GameManager::FinishLevel(bool success, bool perfect) {
    ++_trialCount;
    if (UIController* ui = _ui.get()) ui->UpdateTrialCount();
    if (LevelBehaviour* round = _round.get()) round->OnFinish();
    // Each trial raises exactly one count: a perfect one is not also counted as correct, and
    // perfect is ignored without success.
    if (success && perfect) ++_perfectCount;
    else if (success) ++_correctCount;
    else ++_failCount;
    PlayerLevel = LevelAfterTrial(PlayerLevel, success, _maxLevel);
    // The count has already gone up, so with _maxTries 3 the first two trials lead to a transition
    // and the third ends the play.
    if (_trialCount < _maxTries) startRoutine(TransitionRoutine());
    else EndGame();
}

Routine GameManager::TransitionRoutine() {
    if (UIController* ui = _ui.get()) ui->Transition();
    auto wait = seconds(kTransitionSeconds);
    co_await wait;
    Load();
}

float GameManager::ScoreFormula(int32_t perfectCount, int32_t correctCount) {
    // Two perfect trials and one correct give (6 + 2) x 100 = 800; three perfect ones give 900.
    return (3.0f * static_cast<float>(perfectCount) + 2.0f * static_cast<float>(correctCount)) * 100.0f;
}

int32_t GameManager::Score(int32_t perfectCount, int32_t correctCount) {
    return lb::finalScore(ScoreFormula(perfectCount, correctCount), {.roundUpFirst = true});
}

IQRealtimeDB::StatData GameManager::statValues() const {
    return {{"numberOfCorrectAnswers", _correctCount},
            {"numberOfPerfectAnswers", _perfectCount},
            {"numberOfWrongAnswers", _failCount}};
}

void GameManager::EndGame() {
    if (UIController* ui = _ui.get()) ui->ShowEndGamePanel(false);
    // The unrounded formula value is handed over here, not the result of Score.
    FinishPlay(ScoreFormula(_perfectCount, _correctCount), statValues());
}

void GameManager::RecordStats() { RecordStatValues(statValues()); }

} // namespace Quorvel_rotf
