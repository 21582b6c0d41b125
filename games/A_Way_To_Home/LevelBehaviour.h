#pragma once
// One trial: the root of a level template. LoadLevel sets the grid up for the level's
// difficulty; StartLevel (once the level has slid in) shows the obstacles for the memorise
// time, then hides them, shows the fox and its cubs and starts LevelTimer, which counts up
// until the fox starts running.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/A_Way_To_Home/DifficultyData.h"
#include "games/A_Way_To_Home/GridController.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_awaytohome {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    QV_CLONABLE(LevelBehaviour)

    float _memorizeDuration = 3;
    engine::Ref<GridController> _gridController;
    float LevelTimer = 0;
    bool _timerActive = false;

    LevelBehaviour() { loadStartsTimer = false; }

    void LoadLevel(const DifficultyData& difficulty);
    void StartLevel();
    // The end of the trial: the timer stops, the grid finishes, FoxStarted is let go.
    void EndTrial();
    bool memorizing() const { return _memorizing; }

protected:
    void RoundUpdate() override;
    void Unsubscribe() override;

private:
    engine::Routine StartRoutine();
    void OnFoxStarted() { _timerActive = false; }

    bool _memorizing = false;
    engine::EventHandle _foxStartedHandle = 0, _trialEndedHandle = 0;
};

} // namespace Quorvel_awaytohome
