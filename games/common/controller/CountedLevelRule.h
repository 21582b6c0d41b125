#pragma once
// The level rule of games that count answers since the last level change (rather than in a
// row): a right answer adds to the right count, a wrong one to the wrong count; when a count
// reaches its criterion the level steps by one and both counts return to 0, also where the
// level is held at a bound and does not move.
//
//   level = levelInRange(level + countTowardsLevelChange(isCorrect, currentCorrect, currentWrong,
//                                                        row.levelUpCriteria, row.levelDownCriteria));
#include <cstdint>

namespace games::controller {

// Counts one answer; returns +1 or -1 when a criterion is reached, else 0.
int32_t countTowardsLevelChange(bool isCorrect, int32_t& correctSinceChange, int32_t& wrongSinceChange,
                                int32_t levelUpCriteria, int32_t levelDownCriteria);

} // namespace games::controller
