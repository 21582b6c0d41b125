// The slope game's tables, level rule and score.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "games/Vozozi_Ruzazevu/PlayTally.h"
#include "games/Vozozi_Ruzazevu/SlopeRules.h"

namespace {

using namespace Quorvel_VozoziRuzazevu;

// Pins the slope game's numbers: speed and obstacle limit by level, ramp offsets, and the level
// and score that follow from a run's events. PlayTally turns events into counts and a level, and
// SlopeRules::ScoreFor turns those counts into the score, so the mixed table below checks both
// together.
TEST(SlopeRulesTest, SpeedAndObstacleCountsAtEveryTierBoundary) {
    // Speed and obstacle limit step at different levels: 4 raises only the speed, 5 only the
    // limit. The rows therefore sit on both sides of the steps, with a negative level and the
    // largest integer as extremes.
    const struct {
        int32_t level;
        float speed;
        int obstacleEnd;
    } cases[] = {
        {-5, 1.0f, 4}, {0, 1.0f, 4},  {3, 1.0f, 4},  {4, 1.1f, 4},  {5, 1.1f, 5},  {6, 1.2f, 5},
        {7, 1.2f, 5},  {8, 1.2f, 6},  {9, 1.3f, 6},  {11, 1.3f, 6}, {12, 1.4f, 7}, {15, 1.4f, 7},
        {16, 1.5f, 7}, {19, 1.5f, 7}, {20, 1.6f, 7}, {24, 1.6f, 7}, {25, 1.7f, 7}, {28, 1.7f, 7},
        {29, 1.8f, 7}, {std::numeric_limits<int32_t>::max(), 1.8f, 7},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(SlopeRules::SpeedMultiplierFor(c.level), c.speed) << "level " << c.level;
        EXPECT_EQ(SlopeRules::ObstacleCountEndFor(c.level), c.obstacleEnd) << "level " << c.level;
    }
}

// The side sets the sign, left negative and right positive; the alignment sets the distance.
TEST(SlopeRulesTest, RampSitsBesideItsObstacleByAlignmentAndSide) {
    EXPECT_FLOAT_EQ(SlopeRules::RampOffsetFor(ObstacleAlignment::Aisle, Side::Right), 1.21f);
    EXPECT_FLOAT_EQ(SlopeRules::RampOffsetFor(ObstacleAlignment::Aisle, Side::Left), -1.21f);
    EXPECT_FLOAT_EQ(SlopeRules::RampOffsetFor(ObstacleAlignment::Edge, Side::Right), 2.78f);
    EXPECT_FLOAT_EQ(SlopeRules::RampOffsetFor(ObstacleAlignment::Edge, Side::Left), -2.78f);
}

// One table of mixes of collected gates, missed gates and crashes: the level after the
// events (from 5) and the score.
TEST(SlopeRulesTest, LevelRuleAndScoreOverMixesOfGatesAndCrashes) {
    // In these rows three collected gates raise the level by one, three missed ones lower it by
    // one, and a crash lowers it by one. A crash also costs half a gate in the score: 10 collected
    // with 2 crashes gives (10 - 1) / 10 * 1000 = 900.
    const struct {
        int collected, missed, crashes;
        int32_t level;
        int32_t score;
    } cases[] = {
        {7, 2, 1, 5 + 2 - 1, 723},   // (7 - 0.5) / 9 * 1000 = 722.2, rounded up
        {3, 0, 0, 6, 1000},          // every gate collected
        {0, 0, 0, 5, 0},             // no share and no crash
        {0, 0, 2, 3, 10},            // no share with a crash
        {1, 0, 3, 2, 10},            // more than two crashes per gate: clamped up to 10
        {0, 3, 0, 4, 10},            // all missed: the lowest score
        {0, 6, 0, 3, 10},
        {6, 6, 0, 5, 500},           // +2 and -2
        {1, 2, 0, 5, 334},           // 333.33 rounded up
        {10, 0, 2, 5 + 3 - 2, 900},
    };
    for (const auto& c : cases) {
        // A fresh tally per row, since counts and level build up over the events.
        PlayTally tally(5);
        for (int i = 0; i < c.collected; ++i) tally.OnCheckpointReached(true);
        for (int i = 0; i < c.missed; ++i) tally.OnCheckpointReached(false);
        for (int i = 0; i < c.crashes; ++i) tally.OnObstacleHit();
        EXPECT_EQ(tally.Level(), c.level) << c.collected << "/" << c.missed << "/" << c.crashes;
        EXPECT_EQ(tally.Collected(), c.collected);
        EXPECT_EQ(tally.Missed(), c.missed);
        EXPECT_EQ(tally.Crashes(), c.crashes);
        EXPECT_EQ(SlopeRules::ScoreFor(tally.Collected(), tally.Missed(), tally.Crashes()), c.score)
            << c.collected << "/" << c.missed << "/" << c.crashes;
    }
}

TEST(SlopeRulesTest, LevelHasNoBoundButSaturatesAtTheIntegerLimits) {
    PlayTally tally(1);
    tally.OnObstacleHit();
    tally.OnObstacleHit();
    // 1 - 2 = -1: the level has no floor at zero or one.
    EXPECT_EQ(tally.Level(), -1);
    // Reset sets the level and clears the crashes counted above.
    tally.Reset(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(tally.Crashes(), 0);
    // One more step down from the smallest integer would overflow, so the level has to stay where
    // it is.
    tally.OnObstacleHit();
    EXPECT_EQ(tally.Level(), std::numeric_limits<int32_t>::min());
    tally.OnJumpCompleted();
    EXPECT_EQ(tally.Jumps(), 1);
}

} // namespace
