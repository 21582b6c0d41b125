/*
 * Drives a play from the comic intro to the final score. The interface's IntroCompleted event
 * leads to the first LoadLevel, and each round reports back through FinishLevel, which counts it
 * and, at the third, closes the play through EndLevel. The manager's own counts decide when the
 * play ends and which way the level moves, while the score and statistics use the totals the round
 * passes in.
 */
#include "games/Vadu_Vorudar/GameManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "games/Vadu_Vorudar/LevelBehaviour.h"
#include "games/Vadu_Vorudar/UIController.h"

namespace Quorvel_VaduVorudar {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.topBarAtWake = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::Start;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 2;
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfFailedAnswers", "Number of failed answers"}};
}

// The set-up waits for start, when every object of the scene has woken.
void GameManager::awake() {}

// The casts come before the base's set-up, so _round and _ui are already filled for whatever that
// set-up calls.
void GameManager::start() {
    _round = dynamic_cast<LevelBehaviour*>(_level.get());
    _ui = dynamic_cast<UIController*>(_uiController.get());
    LevelGameManager::awake();
    LevelGameManager::start();
    if (engine::Text* ready = _readyLabel.get()) ready->setText(LocalizedText(kReadyKey, kReadyText));
}

void GameManager::CustomStart() {
    _playCount = 0;
    _correctCount = 0;
    UIController* ui = _ui.get();
    if (!ui) return;
    ui->PlayIntro();
    _introHandle = ui->IntroCompleted.add(this, [this] { OnIntroCompleted(); });
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->PlayIntro();
}

void GameManager::OnIntroCompleted() {
    if (UIController* ui = _ui.get()) ui->IntroCompleted.remove(_introHandle);
    _introHandle = 0;
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->OnIntroEnd();
    LoadLevel();
}

void GameManager::PlayAudioFx(AudioFxType fx) {
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->PlayFx(fx);
}

void GameManager::ToggleTypingFx(bool active) {
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->ToggleTyping(active);
}

// The order matters: the interface reads PlayCount() to decide on the replay button, so the count
// rises before the panel shows, and the level moves before EndLevel, so the score uses the new
// level.
void GameManager::FinishLevel(bool success, bool /*perfect*/, int32_t correctCount, int32_t failCount) {
    PlayAudioFx(success ? AudioFxType::TrueAnswer : AudioFxType::FalseAnswer);
    ++_playCount;
    if (success) ++_correctCount;
    if (_playCount >= kRoundsPerPlay) {
        PlayerLevel = lb::stepLevel(PlayerLevel, _correctCount < 2 ? -1 : 1);
        EndLevel(correctCount, failCount);
    }
    if (UIController* ui = _ui.get()) ui->ActivateEndGamePanel(success);
}

IQRealtimeDB::StatData GameManager::statValues(int32_t correctCount, int32_t failCount) {
    return {{"numberOfCorrectAnswers", correctCount}, {"numberOfWrongAnswers", failCount}};
}

// With three right rounds, a level just raised from 5 to 6 and 30.5 s used, the formula gives
// floor(20 x 3 x 6 - 30.5) = 329.
void GameManager::EndLevel(int32_t correctCount, int32_t failCount) {
    LevelBehaviour* round = _round.get();
    const float used = round ? round->GamePlayTimer() : 0.0f;
    const float formula =
        std::floor(kPointsPerRightRound * static_cast<float>(correctCount) * static_cast<float>(PlayerLevel) - used);
    FinishPlay(formula, statValues(correctCount, failCount));
}

void GameManager::RecordStats(int32_t correctCount, int32_t failCount) { RecordStatValues(statValues(correctCount, failCount)); }

// The subscription is dropped while the interface still exists; only then is its component
// destroyed.
void GameManager::onDestroy() {
    if (UIController* ui = _ui.get()) {
        ui->IntroCompleted.remove(_introHandle);
        engine::GameObject::destroy(ui);
    }
    _introHandle = 0;
    LevelGameManager::onDestroy();
}

} // namespace Quorvel_VaduVorudar
