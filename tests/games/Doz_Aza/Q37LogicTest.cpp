// Q37 without a scene: the end's level and score, the level rule, the spawn schedule and
// spawn points, and the plane's speed, heading and banking steps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"
#include "tests/support/EngineFixture.h"

using engine::Vec2;

namespace {

class Q37LogicTest : public qtest::EngineFixture {};
using End = Q37_MainController::EndResult;

TEST_F(Q37LogicTest, TheEndsLevelAndScore) {
    Q37_MainController mc;
    struct Case {
        int32_t L, stars;
        End expected;
    };
    const Case cases[] = {
        {4, 5, {4, 500}},     // the third rise from level 1 (3, 4 and 5 stars)
        {3, 1, {2, 400}},     // an explosion with fewer than half of level 3's five stars
        {3, 2, {2, 400}},     // 2 is fewer than 2.5
        {3, 3, {3, 400}},     // half or more: the level stays, the score is the entry below
        {11, 12, {10, 950}},  // the third rise from level 10
        {10, 5, {9, 950}},
        {10, 6, {10, 950}},
        {1, 0, {1, 300}},
        {1, 1, {1, 300}},
        {1, 2, {1, 300}},     // entry 0 is never the score
        {6, 8, {6, 700}},
    };
    for (const Case& c : cases) EXPECT_EQ(mc.endResultFor(c.L, c.stars), c.expected) << c.L << " with " << c.stars;
}

TEST_F(Q37LogicTest, TheLevelRisesWhenItsStarsAreIn) {
    Q37_MainController mc;
    mc._level = 1;
    mc.numberOfCollectedStarsAtLevel = 2;
    mc.controlLevel();
    EXPECT_EQ(mc._level, 1);
    mc.numberOfCollectedStarsAtLevel = 3;
    mc.controlLevel();
    EXPECT_EQ(mc._level, 2);
    EXPECT_EQ(mc.numberOfCollectedStarsAtLevel, 0);
    EXPECT_EQ(mc.timesLevelIncreased, 1);
    // At the top a rise keeps level 10.
    mc._level = 10;
    mc.numberOfCollectedStarsAtLevel = 12;
    mc.controlLevel();
    EXPECT_EQ(mc._level, 10);
    EXPECT_EQ(mc.timesLevelIncreased, 2);
    EXPECT_FALSE(mc.playEnded());
    EXPECT_EQ(mc.starTargetAt(0), 0);
    EXPECT_EQ(mc.starTargetAt(11), 13);
    EXPECT_EQ(mc.starTargetAt(40), 13);
}

TEST_F(Q37LogicTest, WavesGrowOnceTheirLevelsTimeHasPassed) {
    Q37_MainController mc;
    mc._level = 1;
    std::vector<int> missileWaves, rocketWaves;
    int missiles = 0, rockets = 0, pickUps = 0;
    mc.missileInstance = [&](engine::GameObject*) -> Q37_Missile* { ++missiles; return nullptr; };
    mc.rocketInstance = [&](engine::GameObject*) -> Q37_Rocket* { ++rockets; return nullptr; };
    mc.collectibles = {[&](engine::GameObject*) -> Q37Collectible* { ++pickUps; return nullptr; }};
    mc.missileSpawnInterval = 7;
    mc.rocketSpawnInterval = 10;
    mc.collectibleSpawnInterval = 12;
    for (int frame = 0; frame <= 60 * 62; ++frame) {
        mc.timeCount = static_cast<float>(frame) / 60;
        const int m = missiles, r = rockets;
        mc.spawnSchedule();
        if (missiles > m) missileWaves.push_back(missiles - m);
        if (rockets > r) rocketWaves.push_back(rockets - r);
    }
    // Missiles every 7 s (after 7, 14, 21, ...): from the first wave after second 15 on, each
    // makes the next one larger.
    EXPECT_EQ(missileWaves, (std::vector<int>{1, 1, 1, 2, 3, 4, 5, 6}));
    // Rockets every 10 s: the waves grow after second 40.
    EXPECT_EQ(rocketWaves, (std::vector<int>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(pickUps, 5);
    EXPECT_EQ(mc.numberOfMissilesSpawnedTotal, 0);  // nothing was made
}

TEST_F(Q37LogicTest, SpawnPointsLieOnTheDiagonalsNearThePlane) {
    Q37_MainController mc;
    std::set<int> distances;
    for (int i = 0; i < 500; ++i) {
        const engine::Vec3 p = mc.spawnPoint();
        ASSERT_EQ(std::fabs(p.x), std::fabs(p.y));
        distances.insert(static_cast<int>(std::fabs(p.x)));
    }
    EXPECT_EQ(distances, (std::set<int>{5, 6, 7, 8, 9, 10}));
}

TEST_F(Q37LogicTest, SpeedHeadingAndBanking) {
    using P = Q37_Player;
    EXPECT_EQ(P::clampSpeed({0, 0.000001f}, 4.5f, 8), (Vec2{0, 0}));
    EXPECT_NEAR(P::clampSpeed({0, 0.02f}, 4.5f, 8).length(), 4.5f, 1e-5f);
    EXPECT_NEAR(P::clampSpeed({30, 40}, 4.5f, 8).length(), 8, 1e-5f);
    EXPECT_NEAR(P::clampSpeed({3, 4}, 4.5f, 8).length(), 5, 1e-5f);
    EXPECT_NEAR(P::headingOf({0, 1}), 0, 1e-4f);
    EXPECT_NEAR(P::headingOf({1, 0}), 90, 1e-4f);
    EXPECT_NEAR(P::headingOf({0, -1}), 180, 1e-4f);
    EXPECT_NEAR(P::headingOf({-1, 0}), 270, 1e-4f);

    int side = 0;
    EXPECT_FLOAT_EQ(P::bankStep(360, 10, 20, side), 359);  // turning right
    EXPECT_EQ(side, 1);
    EXPECT_FLOAT_EQ(P::bankStep(360, 20, 10, side), 361);  // turning left
    EXPECT_EQ(side, -1);
    EXPECT_FLOAT_EQ(P::bankStep(370, 10, 10.5f, side), 369);  // straight: back towards level
    EXPECT_EQ(side, 0);
    EXPECT_FLOAT_EQ(P::bankStep(355, 10, 10, side), 356);
    EXPECT_FLOAT_EQ(P::bankStep(363, 10, 10, side), 363);  // within 358..368: kept
    EXPECT_FLOAT_EQ(P::bankStep(310, 50, 60, side), 310);  // held at the limits
    EXPECT_FLOAT_EQ(P::bankStep(410, 60, 50, side), 410);
    EXPECT_FLOAT_EQ(P::bankStep(40, 60, 50, side), 401);   // 40 reads as 400
}

} // namespace
