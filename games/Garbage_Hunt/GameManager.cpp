/*
 * Runs one play from loading to score. LoadLevel resets the numbers, loads the level and starts
 * it; update runs the clock; FinishGame stops the level and hands score and statistics to the base
 * class. The garbage count, blur and timer have setters that also refresh what is displayed, so a
 * direct write to those fields would leave the display behind. _started lets the clock run and
 * _finished lets the end happen once.
 */
#include "games/Garbage_Hunt/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"
#include "games/Garbage_Hunt/LevelBehaviour.h"
#include "games/Garbage_Hunt/UIController.h"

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
    // The reset comes before Load, so counts set while the level loads are kept.
    ResetData();
    if (UIController* ui = _ui.get()) ui->Initialize();
    // A level object that lacks one of its parts has logged which: the play does not start.
    if (LevelBehaviour* level = _levelObject.get(); level && !level->Load()) return;
    // Set only after a successful load: on a first load that fails, update stays idle and the
    // clock does not run.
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
    LevelBehaviour* level = _levelObject.get();
    if (!level) {
        Log::error(kNotLoadedError);
        return;
    }
    if (UIController* ui = _ui.get()) ui->DisableStartPanel();
    level->StartLevel();
}

// AddTime and the countdown both come through here, so the clamp and the top-bar text hold for
// both.
void GameManager::SetTimer(float seconds) {
    _timer = GarbageHuntRules::ClampTimer(seconds, _maxTimer);
    SetTimerText(GarbageHuntRules::TimerText(_timer));
}

void GameManager::update() {
    if (!_started) return;
    // The check comes before the subtraction, so the frame that uses up the time still displays it
    // and the play ends on the next update.
    if (_timer <= 0 && !_finished) {
        FinishGame(false);
        return;
    }
    SetTimer(_timer - Time::deltaTime);
    // The game's interface gets the seconds as a number, the top bar the finished text.
    if (UIController* ui = _ui.get()) ui->SetTimerText(_timer);
}

void GameManager::SetBlurAmount(float amount) {
    _blurAmount = amount;
    if (UIController* ui = _ui.get()) ui->SetBlurAmount(amount);
}

void GameManager::SetGarbageCount(int32_t count) {
    _garbageCount = count;
    if (UIController* ui = _ui.get()) ui->SetGarbageText(count);
}

// Fish and FishController read PlayerLevel each frame, so a change also affects fish already
// crossing.
void GameManager::GainPlayerLevel() { PlayerLevel = GarbageHuntRules::GainLevel(PlayerLevel, _maxPlayerLevel); }

void GameManager::LosePlayerLevel() { PlayerLevel = GarbageHuntRules::LoseLevel(PlayerLevel); }

// The argument is ignored: the score comes from the counts alone, however the play ended.
void GameManager::FinishGame(bool) {
    if (_finished) return;
    // Set before FinishLevel, so a call back into FinishGame from there returns at once.
    _finished = true;
    if (LevelBehaviour* level = _levelObject.get()) level->FinishLevel();
    if (UIController* ui = _ui.get()) ui->ActivateEndgamePanel();
    OnGameOver();
}

void GameManager::OnGameOver() {
    FinishPlayWithScore(GarbageHuntRules::Score(_garbageCount, _totalGarbageCount),
                        GarbageHuntRules::StatValues(_garbageCount, _staticGarbageCount, _fishCount, _totalGarbageCount));
}

} // namespace Quorvel_GarbageHunt
