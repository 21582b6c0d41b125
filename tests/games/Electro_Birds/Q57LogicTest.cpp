// Q57's level table and end rule: the saving rate around its thresholds, the level held at
// both ends, and the score of the new level less the electrocutions.
#include <gtest/gtest.h>

#include "games/Electro_Birds/Q57_GameManager.h"
#include "games/Electro_Birds/Q57_LevelConfigs.h"

namespace {

TEST(Q57Logic, TheLevelTableHasTenRowsIndexedByLevel) {
    const auto& rows = Q57_LevelConfigs::levelConfigs;
    ASSERT_EQ(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].levelIndex, static_cast<int>(i));
    EXPECT_EQ(rows[0].numberOfBirds, 3);
    EXPECT_FLOAT_EQ(rows[0].electricFlowDuration, 3.0f);
    EXPECT_FLOAT_EQ(rows[0].flowInterval, 3.6f);
    EXPECT_EQ(rows[8].numberOfBirds, 10);
    EXPECT_FLOAT_EQ(rows[9].electricFlowDuration, 0.8f);
    EXPECT_FLOAT_EQ(rows[9].flowInterval, 1.8f);
    EXPECT_EQ(rows[9].levelScore, 1000);
}

TEST(Q57Logic, TheSavingRateMovesTheLevelOnlyPastItsThresholds) {
    struct Case {
        int saved, electrocuted, rate, level, after;
    };
    const Case cases[] = {
        {9, 1, 90, 4, 4},     // 90 keeps
        {91, 9, 91, 4, 5},    // 91 raises
        {1, 1, 50, 4, 4},     // 50 keeps
        {49, 51, 49, 4, 3},   // 49 lowers
        {0, 0, 0, 4, 3},      // no pulse met a bird: rate 0 lowers
        {10, 0, 100, 9, 9},   // held at the top
        {0, 3, 0, 0, 0},      // held at the bottom
        {2, 1, 66, 6, 6},     // the fraction is cut off
        {200, 1, 99, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Q57_GameManager::savingRate(c.saved, c.electrocuted), c.rate) << c.saved << "/" << c.electrocuted;
        EXPECT_EQ(Q57_GameManager::levelAfter(c.level, c.rate), c.after) << c.level << " at " << c.rate;
    }
}

TEST(Q57Logic, TheScoreIsTheNewLevelsScoreLessItsPenaltyWithinRange) {
    // A play at level 4 with a rate of 95 and one electrocution ends at 5: 600 - 60.
    EXPECT_EQ(Q57_GameManager::scoreAt(Q57_GameManager::levelAfter(4, 95), 1), 540);
    EXPECT_EQ(Q57_GameManager::scoreAt(0, 0), 100);
    EXPECT_EQ(Q57_GameManager::scoreAt(0, 9), 10);
    EXPECT_EQ(Q57_GameManager::scoreAt(0, 11), 0);   // never below 0
    EXPECT_EQ(Q57_GameManager::scoreAt(9, 2), 800);  // 1000 - 2 x 10 x 10
    EXPECT_EQ(Q57_GameManager::scoreAt(9, 0), 1000);
}

} // namespace
