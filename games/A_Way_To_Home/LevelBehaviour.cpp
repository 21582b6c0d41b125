/*
 * Runs one trial in a fixed order: LoadLevel finds and fills the grid, StartLevel launches the
 * memorise routine, and EndTrial stops the clock and the grid. The grid reports back through two
 * events: FoxStarted stops the clock, and TrialEnded passes the result to the GameManager. Later
 * steps test the grid reference again, so a level without a grid runs its timer but does nothing
 * else.
 */
#include "games/A_Way_To_Home/LevelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/A_Way_To_Home/AudioController.h"
#include "games/A_Way_To_Home/GameManager.h"

namespace Quorvel_awaytohome {

using namespace engine;

void LevelBehaviour::LoadLevel(const DifficultyData& difficulty) {
    GridController* grid = gameObject()->getComponentInChildren<GridController>(true);
    _gridController = grid;
    if (!grid) {
        Log::error("No GridController found in level. Aborting");
        return;
    }
    _memorizeDuration = difficulty.ObstacleShowDuration;
    grid->Initialize(difficulty.ObstacleCount);
    grid->setShowFox(false);
    _foxStartedHandle = grid->FoxStarted.add(this, [this] { OnFoxStarted(); });
    // The manager is looked up when the event fires, so a result that arrives with no manager
    // present is dropped.
    _trialEndedHandle = grid->TrialEnded.add(this, [](bool success, bool water) {
        if (GameManager* manager = GameManager::Instance.get()) manager->FinishLevel(success, water);
    });
}

void LevelBehaviour::StartLevel() {
    LevelTimer = 0;
    _timerActive = false;
    startRoutine(StartRoutine());
}

Routine LevelBehaviour::StartRoutine() {
    _memorizing = true;
    auto wait = seconds(_memorizeDuration);
    co_await wait;
    _memorizing = false;
    if (GridController* grid = _gridController.get()) {
        grid->setInteractable(true);
        grid->setShowFox(true);
    }
    AudioController::PlaySound(SoundType::FoxReady);
    // The clock starts from 0 only here, so memorise time is not counted.
    LevelTimer = 0;
    _timerActive = true;
}

void LevelBehaviour::RoundUpdate() {
    if (_timerActive) LevelTimer += Time::deltaTime;
}

void LevelBehaviour::EndTrial() {
    _timerActive = false;
    if (GridController* grid = _gridController.get()) {
        grid->Finish();
        // TrialEnded stays subscribed here; Unsubscribe removes it.
        grid->FoxStarted.remove(_foxStartedHandle);
    }
}

void LevelBehaviour::Unsubscribe() {
    if (GridController* grid = _gridController.get()) {
        grid->FoxStarted.remove(_foxStartedHandle);
        grid->TrialEnded.remove(_trialEndedHandle);
    }
}

} // namespace Quorvel_awaytohome
