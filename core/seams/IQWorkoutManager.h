#pragma once
// The member of the shell's QWorkoutManager that core reads: whether a workout runs. The
// shell's QWorkoutManager implements this and registers itself
// (Seam<IQWorkoutManager>::set(this, this)); until then InMemory answers (no workout runs
// unless a test says so).
class IQWorkoutManager {
public:
    class InMemory;
    virtual ~IQWorkoutManager() = default;

    // True while a workout runs (its games return to the workout after their game-over view).
    bool isWorkoutModeActive = false;
};

class IQWorkoutManager::InMemory : public IQWorkoutManager {};
