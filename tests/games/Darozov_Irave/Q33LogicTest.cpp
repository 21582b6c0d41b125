// Q33 without a scene: the generated level table, the meteors' x rule and the item draws.
#include <gtest/gtest.h>

#include <array>

#include "games/Darozov_Irave/Q33_GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Q33_Scripts::Q33_GameManager;

class Q33LogicTest : public qtest::EngineFixture {};

TEST_F(Q33LogicTest, TheGeneratedTableIsTheLevelTable) {
    struct Row {
        int32_t meteors;
        float speed, spawn, fade;
        int32_t items;
        float background;
    };
    const std::array<Row, 10> rows{{{5, -1.5f, 2.5f, 1.5f, 2, -0.5f},
                                    {6, -1.5f, 2.3f, 1.4f, 2, -0.5f},
                                    {7, -1.5f, 2.3f, 1.4f, 2, -0.5f},
                                    {8, -1.5f, 2.1f, 1.3f, 2, -0.5f},
                                    {9, -1.5f, 2.1f, 1.3f, 3, -0.5f},
                                    {10, -1.5f, 1.9f, 1.2f, 3, -0.5f},
                                    {11, -1.8f, 1.9f, 1.2f, 3, -1.0f},
                                    {12, -1.8f, 1.7f, 1.1f, 3, -1.0f},
                                    {13, -1.8f, 1.7f, 1.1f, 3, -1.0f},
                                    {14, -1.8f, 1.5f, 1.0f, 3, -1.0f}}};
    Q33_GameManager gm;
    // The manager is used bare, without a scene; the table has to be built before levels is read.
    gm.CreateLevels();
    // Ends the test here if it fails, as the loop below would otherwise read past the end of a
    // shorter table.
    ASSERT_EQ(gm.levels.lastLevel(), 10);
    for (int L = 1; L <= 10; ++L) {
        // levels counts from 1 and rows from 0, so level 4 is compared with rows[3].
        const auto& r = gm.levels[L];
        const Row& e = rows[static_cast<size_t>(L - 1)];
        EXPECT_EQ(r.Level, L);
        EXPECT_EQ(r.MeteorCount, e.meteors) << L;
        // Speeds and times are floats and get a small tolerance; the counts must match exactly.
        EXPECT_NEAR(r.MeteorSpeed, e.speed, 1e-5f) << L;
        EXPECT_NEAR(r.MeteorSpawnTime, e.spawn, 1e-5f) << L;
        EXPECT_NEAR(r.MeteorInvisibilityTime, e.fade, 1e-5f) << L;
        EXPECT_EQ(r.SpecialItemCount, e.items) << L;
        EXPECT_NEAR(r.DynamicObjectSpeed, e.background, 1e-5f) << L;
    }
    EXPECT_EQ(gm.levelScoreAt(10), 1000);
    EXPECT_EQ(gm.levelScoreAt(1), 125);
}

// The step counts from 0, so 2, 4 and 6 are the third, fifth and seventh meteor; step 0 is even
// too but does not follow.
TEST_F(Q33LogicTest, MeteorsFollowTheShipOnEvenStepsFromTheThirdAndItemsByTheirChance) {
    const bool follows[] = {false, false, true, false, true, false, true, false};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Q33_GameManager::followsShip(i), follows[i]) << i;
    struct Case {
        int draw, left;
        bool places;
    };
    // The draws sit on each side of a limit: with two left a draw of 29 places an item and 30 does
    // not, with one left 9 does and 10 does not. With none left even 0 places nothing.
    const Case cases[] = {{0, 2, true}, {29, 2, true}, {30, 2, false}, {9, 1, true}, {10, 1, false},
                          {29, 3, true}, {30, 3, false}, {0, 0, false}};  // three left: as two
    for (const Case& c : cases) EXPECT_EQ(Q33_GameManager::itemDrawPlaces(c.draw, c.left), c.places) << c.draw << " " << c.left;
}

} // namespace
