#pragma once
// The manager of "Rhythm_Of_Forest". The newest manager takes Instance and destroys the
// older one; Instance reads as none once its manager is gone.
//
// A play: after the count-down CustomStart zeroes the counts, hides the top-bar timer,
// starts the ambience and, at the end of that frame, plays the start animation; 1 s later
// the first trial loads (the level clamped to 1..14; its sequence set is level mod
// _maxLevel). After each trial the level moves one step (up when the trial succeeded) and is
// held to 0.._maxLevel; the next trial follows the "Transition" trigger 2.5 s later, or,
// after _maxTries trials, the play ends: the end panel, score ceil((3 x perfect + 2 x
// correct) x 100) within 0..1000, the three statistics (the correct count is the headline),
// the result handed over and, 1 s later, the game over.
#include <cstdint>
#include <memory>

#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Rhythm_Of_Forest/AudioController.h"
#include "games/Rhythm_Of_Forest/LevelData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_rotf {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Rhythm_Of_Forest";
    static constexpr int32_t kLowestLoadLevel = 1;
    static constexpr int32_t kHighestLoadLevel = 14;
    static constexpr float kTransitionSeconds = 2.5f;
    static constexpr float kStartAnimationSeconds = 1;

    std::shared_ptr<Quorvel_rotf::LevelData> _levelData;
    engine::Ref<LevelBehaviour> _round;
    engine::Ref<UIController> _ui;
    int32_t _maxLevel = 4;
    int32_t _maxTries = 3;
    int32_t _trialCount = 0;
    int32_t _perfectCount = 0;
    int32_t _correctCount = 0;
    int32_t _failCount = 0;

    GameManager();

    int32_t MaxLevel() const { return _maxLevel; }
    int32_t TrialCount() const { return _trialCount; }
    int32_t MaxTries() const { return _maxTries; }
    const Quorvel_rotf::LevelData* LevelData() const { return _levelData.get(); }

    void awake() override;
    void CustomStart() override;
    void onDestroy() override;

    void Load();
    void FinishLevel(bool success, bool perfect);
    void EndGame();
    void RecordStats();

    // The score of a play's counts (single precision, rounded up, within 0..1000).
    static int32_t Score(int32_t perfectCount, int32_t correctCount);
    // The level after a trial: one step up or down, held to 0..maxLevel.
    static int32_t LevelAfterTrial(int32_t level, bool success, int32_t maxLevel);

private:
    engine::Routine LoadRoutine();
    engine::Routine TransitionRoutine();
    static float ScoreFormula(int32_t perfectCount, int32_t correctCount);
    IQRealtimeDB::StatData statValues() const;
};

} // namespace Quorvel_rotf
