/*
 * Sets the shared manager's options, keeps the idle or playing state, and turns the counts of
 * answers into a score that goes to FinishPlay with both counts.
 */
#include "games/Zoda_Zu_Dodi/GameManager.h"

#include <algorithm>

namespace Quorvel_ZodaZuDodi {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.intro = lb::IntroForm::WithSound;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.music = lb::LevelMusic::Ambient;
    options.endPanel = lb::EndPanelAt::InFinish;
    options.gameOverWait = 1;
    options.guardGameOver = true;
    statDescriptions = {{"0-numberOfCorrectAnswers", "Number of correct answers"},
                        {"1-numberOfWrongAnswers", "Number of wrong answers"}};
}

void GameManager::awake() {
    // Set before the base wakes, so code run from there already finds the state idle.
    State = GameState::idle;
    GameManagerBase::awake();
}

bool GameManager::IsPlaying() {
    // Without a live manager the answer is false.
    const GameManager* manager = Instance.get();
    return manager && manager->State == GameState::playing;
}

float GameManager::ScoreFormula(int correctCount, int failCount) {
    // 7 right and 2 wrong give 12 * 50 / 3 = 200; 1 right and 4 wrong give a negative number,
    // which becomes 0.
    const float points = static_cast<float>(2 * correctCount - failCount) * 50.0f / 3.0f;
    return std::max(points, 0.0f);
}

void GameManager::Finish(int correctCount, int failCount) {
    FinishPlay(ScoreFormula(correctCount, failCount),
               {{"numberOfCorrectAnswers", int32_t(correctCount)}, {"numberOfWrongAnswers", int32_t(failCount)}});
}

} // namespace Quorvel_ZodaZuDodi
