/*
 * Works on the caller's two counters and stores nothing itself, so they must persist between
 * calls.
 */
#include "games/common/controller/CountedLevelRule.h"

namespace games::controller {

int32_t countTowardsLevelChange(bool isCorrect, int32_t& correctSinceChange, int32_t& wrongSinceChange,
                                int32_t levelUpCriteria, int32_t levelDownCriteria) {
    int32_t step = 0;
    if (isCorrect) {
        // With a criterion of 3 the third right answer steps up; at 1 or below each one does.
        if (++correctSinceChange >= levelUpCriteria) step = 1;
    } else if (++wrongSinceChange >= levelDownCriteria) {
        step = -1;
    }
    if (step != 0) correctSinceChange = wrongSinceChange = 0;
    return step;
}

} // namespace games::controller
