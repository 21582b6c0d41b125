// The descent's rules on their own: the score from the depth, the level bands, the frame's
// speed, the power-up counter's draw, the records' running average, the level table, the
// steering rule and the moving platform's path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Random.h"
#include "games/Dudoder_Ader/DescentLevels.h"
#include "games/Dudoder_Ader/GameManager.h"
#include "games/Dudoder_Ader/IceCube.h"
#include "games/Dudoder_Ader/LevelBehaviour.h"
#include "games/Dudoder_Ader/MovingPlatform.h"

namespace dudoder_test {
namespace {

using namespace Quorvel_DudoderAder;

constexpr float kMaxY = 8, kSpacing = 3;

// The cube's height at which the raw depth is `raw`.
float heightForRaw(float raw) { return kMaxY + 0.5f - raw * kSpacing / 100; }

TEST(DudoderRulesTest, TheScoreTrailsTheRawDepthBySevenAndNeverFalls) {
    struct Case {
        int32_t score;
        float raw;
        int32_t expected;
    } cases[] = {
        {0, 100, 93},       // one platform spacing below the start
        {0, 0, 0},          // at the start
        {0, -40, 0},        // above the start
        {0, 7.5f, 0},       // floor(0.5)
        {93, 100, 93},      // standing still
        {93, 100.9f, 93},   // floor(93.9)
        {93, 101.2f, 94},
        {500, 450, 500},    // the cube rose: the score stays
        {500, 505, 500},    // raw above the score, but raw - 7 below it: the score stays
        {500, 520, 513},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelBehaviour::ScoreAt(c.score, heightForRaw(c.raw), kMaxY, kSpacing), c.expected) << c.score << " raw " << c.raw;
    // A depth beyond the 32-bit range stays at its top.
    EXPECT_EQ(LevelBehaviour::ScoreAt(0, -1e12f, kMaxY, kSpacing), std::numeric_limits<int32_t>::max());
}

TEST(DudoderRulesTest, TheLevelFollowsTheScoreInBandsOfAThousand) {
    const std::map<int32_t, int32_t> bands = {{0, 1},    {999, 1},    {1000, 2},   {1999, 2},  {2000, 3},
                                              {9000, 10}, {9999, 10}, {10000, 11}, {54321, 55}, {-5, 1}};
    for (auto [score, level] : bands) EXPECT_EQ(LevelBehaviour::LevelForScore(score), level) << score;
}

TEST(DudoderRulesTest, TheFrameSpeedRampsToTheLevelsTopSpeed) {
    constexpr float kDt = 0.02f, kAcceleration = 0.1f, kMax = 2.5f;
    // Level 1: 0.1 units/s per second up to 2.5 units/s.
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(0, 1, kAcceleration, kMax, kDt), 0.002f);
    float speed = 0;
    int steps = 0;
    while (speed < kMax && steps < 10000) {
        speed = LevelBehaviour::RampedSpeed(speed, 1, kAcceleration, kMax, kDt);
        ++steps;
    }
    EXPECT_NEAR(steps * kDt, 25, 0.05);
    // Once at or past the top, it is set to the top.
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(speed, 1, kAcceleration, kMax, kDt), kMax);
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(9, 1, kAcceleration, kMax, kDt), kMax);
    // Level 8 speeds up 1.3 times as fast, to 1.4 x 1.3 x 2.5.
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(1, 8, kAcceleration, kMax, kDt), 1 + 1.3f * 0.1f * kDt);
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(9, 8, kAcceleration, kMax, kDt), 1.4f * 1.3f * kMax);
    // Beyond the table the last row holds.
    EXPECT_FLOAT_EQ(LevelBehaviour::RampedSpeed(9, 40, kAcceleration, kMax, kDt), 1.4f * 1.5f * kMax);
}

TEST(DudoderRulesTest, NearTheLowerLimitTheFrameSinksAtLeastAsFastAsTheCubeFalls) {
    constexpr float kFrameY = -30, kMinY = -16, kThreshold = 4;
    const float limit = kFrameY + kMinY;
    struct Case {
        float cubeAboveLimit, cubeVelocity, expected;
    } cases[] = {
        {3.9f, -8, 8},     // within the threshold, falling faster: the cube's fall
        {3.9f, -1, 2},     // falling slower: the frame's own speed
        {3.9f, 5, 2},      // rising: the frame's own speed
        {4.0f, -8, 2},     // at the threshold: outside it
        {6, -12, 2},       // far above the limit
        {-0.5f, -20, 20},  // already past the limit
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LevelBehaviour::FrameSpeed(2, limit + c.cubeAboveLimit, c.cubeVelocity, kFrameY, kMinY, kThreshold),
                        c.expected)
            << c.cubeAboveLimit << " " << c.cubeVelocity;
}

TEST(DudoderRulesTest, ThePowerUpCountDrawsEvenForAReversedRange) {
    // v >= 0: frequency - v up to frequency + v; v < 0: the bounds come reversed and the draw
    // takes the second + 1 up to the first (20 + 4 = 24 down to 20 - 4 + 1 + 1 = 18).
    struct Case {
        int32_t v, lowest, highest;
    } cases[] = {{4, 16, 24}, {1, 19, 21}, {0, 20, 20}, {-1, 21, 21}, {-2, 20, 22}, {-4, 18, 24}};
    engine::Random::seed(5);
    for (const auto& c : cases) {
        std::map<int32_t, int> seen;
        for (int i = 0; i < 3000; ++i) ++seen[LevelBehaviour::PowerUpCount(20, c.v)];
        EXPECT_EQ(seen.begin()->first, c.lowest) << c.v;
        EXPECT_EQ(seen.rbegin()->first, c.highest) << c.v;
        EXPECT_EQ(static_cast<int32_t>(seen.size()), c.highest - c.lowest + 1) << c.v;
    }
}

TEST(DudoderRulesTest, TheRecordsCountUpToTwentyAndAverageTheirTries) {
    EXPECT_EQ(GameManager::NextRecordCount(0), 1);
    EXPECT_EQ(GameManager::NextRecordCount(19), 20);
    EXPECT_EQ(GameManager::NextRecordCount(20), 20);
    EXPECT_EQ(GameManager::NextRecordCount(-3), 0);  // a broken stored count
    // The first try is the average; then each try weighs one n-th, at most one twentieth.
    EXPECT_FLOAT_EQ(GameManager::NextAverage(0, 1, 480), 480);
    EXPECT_FLOAT_EQ(GameManager::NextAverage(480, 2, 120), 300);
    EXPECT_FLOAT_EQ(GameManager::NextAverage(300, 3, 600), 400);
    EXPECT_FLOAT_EQ(GameManager::NextAverage(1000, 20, 3000), 1100);
    float average = 0;
    int32_t count = 0;
    for (int i = 0; i < 25; ++i) {
        count = GameManager::NextRecordCount(count);
        average = GameManager::NextAverage(average, count, 100);
    }
    EXPECT_EQ(count, 20);
    EXPECT_FLOAT_EQ(average, 100);
}

TEST(DudoderRulesTest, TheLevelTableGivesEachLevelsChances) {
    struct Row {
        int32_t level;
        float a, m, moving, obstacle, movingObstacle;
    } rows[] = {
        {1, 1.0f, 1.0f, 0, 0, 0},          {2, 1.1f, 1.0f, 0, 0, 0},          {3, 1.2f, 1.0f, 0, 0.15f, 0},
        {4, 1.2f, 1.0f, 0.15f, 0.15f, 0},  {5, 1.2f, 1.2f, 0.15f, 0.225f, 0.15f}, {6, 1.2f, 1.2f, 0.225f, 0.225f, 0.15f},
        {7, 1.3f, 1.2f, 0.3f, 0.3f, 0.3f}, {8, 1.3f, 1.4f, 0.4f, 0.3f, 0.3f}, {9, 1.4f, 1.4f, 0.4f, 0.3f, 0.4f},
        {10, 1.5f, 1.4f, 0.4f, 0.3f, 0.4f}, {11, 1.5f, 1.4f, 0.4f, 0.3f, 0.4f},
        {0, 1.0f, 1.0f, 0, 0, 0},  // outside the table: the nearest row
        {99, 1.5f, 1.4f, 0.4f, 0.3f, 0.4f},
    };
    for (const auto& r : rows) {
        const DescentLevel& d = DescentLevels::At(r.level);
        EXPECT_FLOAT_EQ(d.speedFactor, r.a) << r.level;
        EXPECT_FLOAT_EQ(d.topSpeedFactor, r.m) << r.level;
        EXPECT_FLOAT_EQ(d.movingPlatformChance, r.moving) << r.level;
        EXPECT_FLOAT_EQ(d.obstacleChance, r.obstacle) << r.level;
        EXPECT_FLOAT_EQ(d.movingObstacleChance, r.movingObstacle) << r.level;
    }
}

TEST(DudoderRulesTest, SteeringKeepsAFasterSlideTheSameWayAndTurnsAnOpposingOne) {
    struct Case {
        float side, velocity, expected;
    } cases[] = {
        {0.05f, 2, 2},     // too small to steer
        {-0.1f, 2, 2},     // 0.1 is still too small
        {3, 1, 3},         // the same way, stronger: the steer
        {1, 3, 3},         // the same way, weaker: kept
        {-1, 3, -1},       // the other way: the steer
        {-0.5f, 0, -0.5f}, // a velocity of 0 counts as positive
        {0.5f, 0, 0.5f},
        {-2, -3, -3},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(IceCube::SteeredVelocity(c.side, c.velocity), c.expected) << c.side << " " << c.velocity;
}

TEST(DudoderRulesTest, TheMovingPlatformSwingsLeftThenRightOnceALoop) {
    MovingPlatform p;
    EXPECT_FLOAT_EQ(p.LoopSeconds(), 2);  // 10 / 5
    struct Case {
        float t, x;
    } cases[] = {{0, 0}, {0.125f, -2.5f}, {0.25f, -5}, {0.5f, 0}, {0.625f, 2.5f}, {0.75f, 5}, {1, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(p.PathOffset(c.t).x, c.x, 1e-5f) << c.t;
        EXPECT_FLOAT_EQ(p.PathOffset(c.t).y, 0);
    }
}

} // namespace
} // namespace dudoder_test
