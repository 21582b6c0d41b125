/*
 * Builds a scene with one ProbeController in it and supplies the overrides through which tests
 * watch the shared controller code. LevelUp plays a sound and raises onChangeLevelEvent; the
 * handler added in start passes the status on to stepLevel.
 */
#include "tests/games/common/controller/ProbeController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

void ProbeController::registerScene() {
    engine::SceneManager::registerAddress(kGameId, [](engine::Scene&) {
        engine::GameObject::create("ProbeController")->addComponent<ProbeController>();
    });
}

ProbeController::ProbeController() : ControllerGameManager(nextOptions) {
    levelScores = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    statDescriptions = {{"0-numberOfCorrectAnswers", "Correct answers "}, {"1-numberOfIncorrectAnswers", "Incorrect answers"}};
}

void ProbeController::awake() {
    initBaseOperations(options().gameId);
    levels.clear();
    // The empty entry goes in before level 1, so an entry's index equals its level: level 1 gives
    // {3, 11} and level 4 gives {6, 14}.
    levels.addEmptyEntry();
    for (int l = 1; l <= _maxLevel; ++l) levels.add({l + 2, 10.0f + l});
}

void ProbeController::start() {
    // The saved level is taken before the handler is added.
    takeSavedLevel();
    onChangeLevelEvent.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
}

void ProbeController::CustomStart() { ++customStarts; }

void ProbeController::LevelUp(bool isUp) {
    PlayFxBySoundState(isUp ? Probe::eProbeFxSoundStates::LEVELUP : Probe::eProbeFxSoundStates::LEVELDOWN);
    onChangeLevelEvent.raise(isUp ? eGameLevelChangeStatus::LEVELUP : eGameLevelChangeStatus::LEVELDOWN);
}

IQRealtimeDB::StatData ProbeController::statValues() const {
    // A stored set replaces both counters and is not merged with them.
    if (storedStats) return *storedStats;
    return {{"numberOfCorrectAnswers", numberOfCorrectAnswers}, {"numberOfIncorrectAnswers", numberOfIncorrectAnswers}};
}
