/*
 * Scores a play and picks the next level from counters that carry over between puzzles. A change
 * of level clears them, even when clamping keeps the index.
 */
#include "games/Vidiruva_Riro/LevelDecision.h"

#include <algorithm>
#include <cstdint>

namespace Q91_VidiruvaRiro {

int LevelDecision::clampLevel(int level, int levelCount) {
    if (levelCount <= 0) return 0;
    return std::clamp(level, 0, levelCount - 1);
}

int LevelDecision::score(int correct, int wrong) {
    // The 64-bit sum cannot overflow; 3 correct and 1 wrong give 50.
    const int64_t s = (static_cast<int64_t>(correct) - static_cast<int64_t>(wrong)) * 25;
    return static_cast<int>(std::clamp<int64_t>(s, 0, 1000));
}

int LevelDecision::decideLevelIndex(int errors, int levelId, int levelCount) {
    LevelDifficultyState decision = levelDifState;
    if (levelDifState == LevelDifficultyState::Same) {
        if (errors == 0) ++counterForHarderLvl;
        decision = LevelDifficultyState::Same;
        // Higher levels need more error-free puzzles: one at index 0, three at index 2.
        if (counterForHarderLvl == levelId + 1) {
            decision = LevelDifficultyState::Harder;
            levelDifState = LevelDifficultyState::Harder;
        }
        // This is tested before the flag is set below, so the first failure only marks the level
        // and the second steps down.
        if (errors > 0 && levelFailedBefore) {
            decision = LevelDifficultyState::Easier;
            levelDifState = LevelDifficultyState::Easier;
        }
        if (errors > 0) {
            levelFailedBefore = true;
            --counterForHarderLvl;
        }
    }
    last_ = decision;
    int level = levelId;
    if (decision != LevelDifficultyState::Same) {
        level = clampLevel(decision == LevelDifficultyState::Harder ? levelId + 1 : levelId - 1,
                           levelCount);
        levelFailedBefore = false;
        counterForHarderLvl = 0;
    }
    return level;
}

} // namespace Q91_VidiruvaRiro
