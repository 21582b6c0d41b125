/*
 * Plain record that pairs the two expression kinds of a level with its operand limit, its
 * thresholds for moving up or down and its score.
 */
#pragma once
// One row of Bid_Battle's level table.
#include <cstdint>

#include "games/Bid_Battle/Q54_Constants.h"

class Q54_LevelConfig {
public:
    int32_t levelIndex = 0;
    Q54::Q54_equationType firstEquationType = Q54::Q54_equationType::SINGLE_DIGIT;
    Q54::Q54_equationType secondEquationType = Q54::Q54_equationType::SINGLE_DIGIT;
    // Goes to the generator as M for both expressions; parenthesised results may exceed it by 2 or
    // 3.
    int32_t answerMaxValue = 0;
    int32_t levelUpCriteria = 0;
    int32_t levelDownCriteria = 0;
    // Reported when the play ends on this level.
    int32_t levelScore = 0;

    Q54_LevelConfig() = default;
    Q54_LevelConfig(int32_t levelIndex, Q54::Q54_equationType firstEquationType, Q54::Q54_equationType secondEquationType,
                    int32_t answerMaxValue, int32_t levelUpCriteria, int32_t levelDownCriteria, int32_t levelScore)
        : levelIndex(levelIndex), firstEquationType(firstEquationType), secondEquationType(secondEquationType),
          answerMaxValue(answerMaxValue), levelUpCriteria(levelUpCriteria), levelDownCriteria(levelDownCriteria),
          levelScore(levelScore) {}
};
