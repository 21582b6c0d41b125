#pragma once
// One trial: the row demonstrates the sequence (taps are ignored meanwhile), then the player
// taps it back. Tap n is judged against note n by mushroom and by time from the first tap
// (perfect within 0.1 s, correct within 0.25 s, else a timing miss); a wrong mushroom fails
// the note. After as many taps as the sequence has notes the verdict shows for 1 s of real
// time and the manager moves on. The tap timer runs in fixed steps.
//
// The mushrooms, the bar and the feedback are found among the trial object's children when a
// trial loads; the sequence comes from the manager's level data and is checked before it
// plays (a sequence that fails, or is missing, logs an error and no trial starts).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Rhythm_Of_Forest/BarController.h"
#include "games/Rhythm_Of_Forest/FeedbackController.h"
#include "games/Rhythm_Of_Forest/MushroomController2D.h"
#include "games/Rhythm_Of_Forest/SequenceElement.h"

namespace Quorvel_rotf {

class LevelBehaviour : public engine::Component {
public:
    static constexpr float StartDelay = 0.6f;
    static constexpr float kPerfectWindow = 0.1f;
    static constexpr float kCorrectWindow = 0.25f;
    static constexpr int kTakes = 6;
    static constexpr const char* kGetReady = "Get Ready";
    static constexpr const char* kGoodJob = "Good Job";
    static constexpr const char* kAlmostDone = "Almost Done";
    static constexpr const char* kNotEnough = "Not Enough";

    engine::Ref<FeedbackController> _feedback;
    engine::Ref<MushroomController2D> _mushroomController;
    engine::Ref<BarController> _barController;

    std::vector<SequenceElement> _sequence;
    std::vector<SequenceElement> _playerSequence;
    float _timer = 0;
    bool _timerRunning = false;
    bool _sequencePlaying = false;
    bool _completed = false;
    bool _success = false;
    bool _perfect = false;
    int32_t _currentTake = 0;
    engine::RoutineId _playRoutine = 0;

    // Authoring only: play never reads them.
    int32_t _sequenceId = 0;
    int32_t _sequenceTake = 0;
    bool _recordMode = false;
    bool _debugMode = false;

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void LoadLevel(int32_t playerLevel);
    void OnFinish();
    void StartTimer();
    // The tap handler (subscribed to the row's MushroomPressed while a trial runs).
    void OnMushroomPressed(int32_t index);

    // Whether the player may tap now.
    bool PlayersTurn() const { return !_sequencePlaying && !_completed && !_sequence.empty(); }
    // The sequence id of a level with maxLevel sets (none when maxLevel is not above 0).
    static int32_t SequenceId(int32_t playerLevel, int32_t maxLevel);

#ifdef QUORVEL_ROTF_AUTHORING
    // Writes the current sequence to "Sequence_{id}-{take}.json" under the authoring folder.
    bool SaveSequence(int32_t id, int32_t take);
#endif

private:
    bool FindComponents();
    void Subscribe();
    void Unsubscribe();
    engine::Routine PlaySequence();
    engine::Routine FinishRoutine();

    engine::EventHandle _pressHandle = 0;
};

} // namespace Quorvel_rotf
