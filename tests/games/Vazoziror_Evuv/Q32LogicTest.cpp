// Q32 without a scene: the speed clamp, the codes and their labels, and the level rule with
// its limits.
#include <gtest/gtest.h>

#include <cmath>

#include "games/Vazoziror_Evuv/Q32_MainController.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;

namespace {

class Q32LogicTest : public qtest::EngineFixture {};

TEST_F(Q32LogicTest, ClampMagnitudeKeepsALengthBetweenItsLimits) {
    struct Case {
        Vec3 v;
        float max, min;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0.3f, 0.4f, 0}, 1, 1, {0.6f, 0.8f, 0}},      // too short: stretched to the minimum
        {{0.000001f, 0, 0}, 1, 1, {0, 0, 0}},          // next to nothing: zero
        {{0, 0, 0}, 3, 1, {0, 0, 0}},
        {{1.2f, 1.6f, 0}, 3, 1, {1.2f, 1.6f, 0}},      // length 2 inside [1, 3]
        {{1, 0, 0}, 1, 1, {1, 0, 0}},                  // exactly at the limit
        {{6, 8, 0}, 3, 1, {1.8f, 2.4f, 0}},            // too long: cut to the maximum
        {{0, -4, 0}, 1, 1, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 r = Q32_MainController::ClampMagnitude(c.v, c.max, c.min);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
}

TEST_F(Q32LogicTest, CodesReadAsBaseTwoAndShowAsDotsAndDashes) {
    EXPECT_EQ(Q32_MainController::shipIdOf("000"), 0);
    EXPECT_EQ(Q32_MainController::shipIdOf("010"), 2);
    EXPECT_EQ(Q32_MainController::shipIdOf("100"), 4);
    EXPECT_EQ(Q32_MainController::shipIdOf("111"), 7);
    EXPECT_EQ(Q32_MainController::morseLabelOf("010"), ". _ . ");
    EXPECT_EQ(Q32_MainController::morseLabelOf("1"), "_ ");
    EXPECT_EQ(Q32_MainController::morseLabelOf(""), "");
}

TEST_F(Q32LogicTest, TheLevelRisesAndFallsWithinItsLimits) {
    Q32_MainController mc;
    struct Case {
        int32_t level, guided, failed, expected;
        bool countersCleared;
    };
    const Case cases[] = {
        {1, 3, 0, 2, true},    // three guided ships at level 1
        {1, 2, 1, 1, false},   // not yet
        {3, 0, 2, 2, true},    // two failures at level 3
        {5, 2, 2, 5, false},   // level 5 takes three failures
        {5, 0, 3, 4, true},
        {6, 4, 0, 7, true},    // level 6 takes four guided ships
        {11, 4, 0, 11, false}, // level 11 takes five
        {15, 5, 0, 15, true},  // no rise past the top: the counters start over
        {1, 0, 2, 0, true},    // a fall at level 1 gives level 0
        {0, 0, 0, 1, true},    // whose entries are 0: the next outcome raises it
    };
    for (const Case& c : cases) {
        mc._level = c.level;
        mc.successfulShipsAtLevel = c.guided;
        mc.failedShipsAtLevel = c.failed;
        mc.controlLevel();
        EXPECT_EQ(mc._level, c.expected) << "from " << c.level;
        if (c.expected != c.level) {
            EXPECT_EQ(mc.gameScoreViewModel.level, mc._level);
        }
        EXPECT_EQ(mc.successfulShipsAtLevel == 0 && mc.failedShipsAtLevel == 0, c.countersCleared) << "from " << c.level;
    }
    EXPECT_EQ(mc.levelScoreAt(7), 480);
    EXPECT_EQ(mc.levelScoreAt(0), 0);
    EXPECT_EQ(mc.levelScoreAt(15), 1000);
    EXPECT_EQ(mc.successfulShipsTotal, 0);  // no phantom ships
}

} // namespace
