#include "games/Garbage_Hunt/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;
namespace lb = games::levelbehaviour;

GameManager::GameManager() {
    options.gameId = kGameId;
    options.instance = lb::InstancePolicy::TakenWhenNoneLive;
    options.topBarAtWake = lb::TopBarTimer::Leave;
    options.topBarInCustomStart = lb::TopBarTimer::Show;
    options.levelTakenAt = lb::LevelTakenAt::Wake;
    options.intro = lb::IntroForm::Own;
    options.music = lb::LevelMusic::None;
    options.endPanel = lb::EndPanelAt::ByGame;
    options.gameOverWait = 0.5f;
    options.guardGameOver = true;
    statDescriptions = GarbageHuntRules::StatDescriptions();
}

// There is no intro: the level loads when the count-down ends.
void GameManager::PlayIntro() { LoadLevel(); }

void GameManager::LoadLevel() {
    ResetData();
    _started = true;
    _finished = false;
    StartLevel();
}

void GameManager::ResetData() {
    PlayerLevel = 1;
    SetGarbageCount(0);
    _staticGarbageCount = 0;
    _totalGarbageCount = 0;
    _fishCount = 0;
    SetBlurAmount(0);
    SetTimer(_maxTimer);
}

void GameManager::StartLevel() {
    // The scene's level object comes with the level's parts; until it is there the play
    // cannot start, and the clock alone runs out.
    Log::error(kNotLoadedError);
}

void GameManager::SetTimer(float seconds) {
    _timer = GarbageHuntRules::ClampTimer(seconds, _maxTimer);
    SetTimerText(GarbageHuntRules::TimerText(_timer));
}

void GameManager::update() {
    if (!_started) return;
    if (_timer <= 0 && !_finished) {
        FinishGame(false);
        return;
    }
    SetTimer(_timer - Time::deltaTime);
}

void GameManager::GainPlayerLevel() { PlayerLevel = GarbageHuntRules::GainLevel(PlayerLevel, _maxPlayerLevel); }

void GameManager::LosePlayerLevel() { PlayerLevel = GarbageHuntRules::LoseLevel(PlayerLevel); }

void GameManager::FinishGame(bool) {
    if (_finished) return;
    _finished = true;
    OnGameOver();
}

void GameManager::OnGameOver() {
    FinishPlayWithScore(GarbageHuntRules::Score(_garbageCount, _totalGarbageCount),
                        GarbageHuntRules::StatValues(_garbageCount, _staticGarbageCount, _fishCount, _totalGarbageCount));
}

} // namespace Quorvel_GarbageHunt
