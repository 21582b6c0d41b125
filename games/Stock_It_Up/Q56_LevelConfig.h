/*
 * A plain value record that Q56_MainController reads for bins, switch points, block length and
 * final score, with every field zero by default.
 */
#pragma once
// One row of Stock_It_Up's level table.
#include <cstdint>

class Q56_LevelConfig {
public:
    int32_t levelIndex = 0;
    int32_t numberOfTypes = 0;
    int32_t numberOfSideSwitches = 0;
    int32_t numberOfQuestions = 0;
    // Reported when a play ends at this level.
    int32_t levelScore = 0;

    Q56_LevelConfig() = default;
    Q56_LevelConfig(int32_t levelIndex, int32_t numberOfTypes, int32_t numberOfSideSwitches, int32_t numberOfQuestions,
                    int32_t levelScore)
        : levelIndex(levelIndex), numberOfTypes(numberOfTypes), numberOfSideSwitches(numberOfSideSwitches),
          numberOfQuestions(numberOfQuestions), levelScore(levelScore) {}
};
