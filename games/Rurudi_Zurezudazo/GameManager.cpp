/*
 * Sets up the shared level shell through its options and adds the harbour's own steps to it. awake
 * narrows the base's level and interface references to the harbour's types, and CustomStart and
 * update work through those. Finish turns the round's two counts into the score and statistics.
 */
#include "games/Rurudi_Zurezudazo/GameManager.h"

#include "games/Rurudi_Zurezudazo/LevelBehaviour.h"
#include "games/Rurudi_Zurezudazo/UIController.h"

namespace Quorvel_RurudiZurezudazo {

namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.introFlagKey = kIntroFlag;
    options.intro = lb::IntroForm::WithSound;
    options.stopVideoOnEndIntro = false;
    options.music = lb::LevelMusic::Ambient;
    options.topBarAtWake = lb::TopBarTimer::Hide;
    options.levelTakenAt = lb::LevelTakenAt::CustomStart;
    options.endPanel = lb::EndPanelAt::InFinish;
    options.gameOverWait = 1;
    options.guardGameOver = false;
    statDescriptions = {{"0-numberOfBoatsSatisfied", "Number of boats satisfied"},
                        {"1-numberOfBoatsUpset", "Number of boats upset"},
                        {"2-levelTime", "Time to complete the level"}};
}

void GameManager::PlayAudioFx(RequestType type) {
    GameManager* manager = Instance.get();
    // The delay of 0 sends the sound to the service source.
    if (!manager) return;
    if (auto* audio = dynamic_cast<AudioController*>(manager->_audioController.get())) audio->PlayFx(type, 0);
}

void GameManager::awake() {
    // Set before the base wakes, so that the typed references are ready for whatever it sets off.
    _round = dynamic_cast<LevelBehaviour*>(_level.get());
    _panels = dynamic_cast<UIController*>(_uiController.get());
    GameManagerBase::awake();
    if (UIController* ui = _panels.get()) ui->setEndTitle(LocalizedText(kEndTitleKey, kEndTitle));
}

void GameManager::CustomStart() {
    // The panel gets its tiers before the base start goes on.
    if (UIController* ui = _panels.get(); ui && _prefabData) ui->SetTierList(_prefabData->GetTierList());
    LevelGameManager::CustomStart();
}

void GameManager::update() {
    LevelBehaviour* level = _round.get();
    UIController* ui = _panels.get();
    // Copied every frame, so the panel follows the level without being told of a change.
    if (level && ui) ui->MaxTier = level->MaxTier();
}

void GameManager::Finish(int boatSatisfied, int boatUpset) {
    // Seven satisfied boats give 350 points, and twenty reach the cap of 1000. The statistic names
    // match the keys in statDescriptions after their number prefix.
    FinishPlay(kPointsPerSatisfiedBoat * static_cast<float>(boatSatisfied),
               {{"numberOfBoatsSatisfied", int32_t(boatSatisfied)}, {"numberOfBoatsUpset", int32_t(boatUpset)}, {"levelTime", 0.0f}});
}

} // namespace Quorvel_RurudiZurezudazo
