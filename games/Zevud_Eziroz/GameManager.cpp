/*
 * Sets the shared manager's options for this game and supplies what is its own: the theme, the
 * timer text, the level step and the statistics. LevelBehaviour calls in twice, for the level's
 * tier when a round loads and through Finish when it ends. Both the timer text and the stored time
 * are read from the level's own timer.
 */
#include "games/Zevud_Eziroz/GameManager.h"

#include <cmath>
#include <string>

#include "games/Zevud_Eziroz/UIController.h"
#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_VazozirorEvuv {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.intro = lb::IntroForm::Plain;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Hide;
    options.topBarInLoadLevel = lb::TopBarTimer::Show;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.music = lb::LevelMusic::None;  // the theme starts as the intro ends
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 1;
    options.guardGameOver = false;
    // After the number and dash, each key matches a name in StatValues; change the two together.
    statDescriptions = {{"0-numberOfBoatsDocked", "Number of boats docked"},
                        {"1-numberOfBoatsSunk", "Number of boats sunk"},
                        {"2-levelTime", "Time to complete the level"}};
}

const LevelData* GameManager::GetLevelData() {
    GameManager* manager = Instance.get();
    // PlayerLevel may lie outside the tiers after Finish has stepped it; this lookup brings it
    // back into range.
    return manager ? LevelData::ForLevel(manager->_levelData, manager->PlayerLevel) : nullptr;
}

void GameManager::OnIntroEnded() {
    if (lb::AudioControllerCore* audio = _audioController.get()) audio->PlayTheme();
}

void GameManager::lateUpdate() {
    const lb::LevelBehaviourBase* level = _level.get();
    const float left = level ? level->Timer() : 0.0f;
    // Rounded up, so 59.2 shows 60 and 0 appears only once the time is used up.
    SetTimerText(std::to_string(static_cast<long long>(std::ceil(left))));
}

IQRealtimeDB::StatData GameManager::StatValues(int correctCount, int boatCount, float secondsLeft) {
    return {{"numberOfBoatsDocked", int32_t(correctCount)},
            {"numberOfBoatsSunk", int32_t(boatCount - correctCount)},
            {"levelTime", secondsLeft}};
}

void GameManager::Finish(bool success, int correctCount, int boatCount) {
    const lb::LevelBehaviourBase* level = _level.get();
    const float secondsLeft = level ? level->Timer() : 0.0f;
    // The base holds these controllers under general types; one of another type is passed over and
    // the round is still scored.
    if (auto* audio = dynamic_cast<AudioController*>(_audioController.get())) audio->OnFinish();
    if (auto* ui = dynamic_cast<UIController*>(_uiController.get())) ui->ActivateEndGamePanel(success);
    PlayerLevel = lb::stepLevel(PlayerLevel, success ? 1 : -1);
    // Three docked boats score 3 x 100 = 300.
    FinishPlay(kPointsPerDockedBoat * static_cast<float>(correctCount), StatValues(correctCount, boatCount, secondsLeft));
}

} // namespace Quorvel_VazozirorEvuv
