#pragma once
// The counters of one ride and the level rule: one level up per three gates collected, one
// down per three gates missed and one down per crash, without bounds (saturating at the
// 32-bit limits).
#include <cstdint>

namespace Quorvel_VozoziRuzazevu {

class PlayTally {
public:
    explicit PlayTally(int32_t level = 1) : level_(level) {}

    void Reset(int32_t level);
    void OnCheckpointReached(bool success);
    void OnObstacleHit();
    void OnJumpCompleted() { ++jumps_; }

    int32_t Level() const { return level_; }
    int32_t Collected() const { return collected_; }
    int32_t Missed() const { return missed_; }
    int32_t Crashes() const { return crashes_; }
    int32_t Jumps() const { return jumps_; }

private:
    int32_t level_;
    int32_t collected_ = 0;
    int32_t missed_ = 0;
    int32_t crashes_ = 0;
    int32_t jumps_ = 0;
};

} // namespace Quorvel_VozoziRuzazevu
