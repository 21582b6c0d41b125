#pragma once
// The level rule between two puzzles, on the game manager's counters: error-free puzzles
// step towards a harder level, a second puzzle with errors towards an easier one.
namespace Q91_VidiruvaRiro {

enum class LevelDifficultyState : int { Easier = 0, Same = 1, Harder = 2 };

class LevelDecision {
public:
    LevelDifficultyState levelDifState = LevelDifficultyState::Harder;
    bool levelFailedBefore = false;
    int counterForHarderLvl = 0;

    // A judged tap: the next decision is made from the counters.
    void onJudgedTap() { levelDifState = LevelDifficultyState::Same; }
    // The level index after a puzzle with `errors` wrong taps at index `levelId` of a list of
    // `levelCount` levels, clamped into the list.
    int decideLevelIndex(int errors, int levelId, int levelCount);
    // The decision the last call took.
    LevelDifficultyState lastDecision() const { return last_; }

    // A saved level from outside clamped into [0, levelCount - 1] (0 for an empty list).
    static int clampLevel(int level, int levelCount);
    // (correct - wrong) x 25 within 0..1000.
    static int score(int correct, int wrong);

private:
    LevelDifficultyState last_ = LevelDifficultyState::Same;
};

} // namespace Q91_VidiruvaRiro
