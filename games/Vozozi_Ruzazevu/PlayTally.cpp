/*
 * Counts the events of a ride and moves the level through stepLevel as they arrive.
 */
#include "games/Vozozi_Ruzazevu/PlayTally.h"

#include "games/common/levelbehaviour/LevelRules.h"

namespace Quorvel_VozoziRuzazevu {

using games::levelbehaviour::stepLevel;

void PlayTally::Reset(int32_t level) { *this = PlayTally(level); }

void PlayTally::OnCheckpointReached(bool success) {
    int32_t& count = success ? collected_ : missed_;
    ++count;
    // The two counts are separate and need no unbroken run: the 3rd, 6th and 9th gate of either
    // kind move the level.
    if (count % 3 == 0) level_ = stepLevel(level_, success ? 1 : -1);
}

void PlayTally::OnObstacleHit() {
    ++crashes_;
    level_ = stepLevel(level_, -1);
}

} // namespace Quorvel_VozoziRuzazevu
