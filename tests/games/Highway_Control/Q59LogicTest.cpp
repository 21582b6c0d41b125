// Q59's level table and end rules, and the level controller's draws: the types of a level,
// the billboard switch moments, and a switch at a moment drawn twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/device/Haptics.h"
#include "games/Highway_Control/Q59_GameManager.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LaneController.h"
#include "games/Highway_Control/Q59_LevelConfigs.h"
#include "games/Highway_Control/Q59_LevelController.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

// Each row's index must equal its position, because the controller helper in this file picks a
// level's row by position. A row inserted or moved without renumbering fails here first.
TEST(Q59Logic, TheLevelTableHasTenRowsIndexedByLevel) {
    const auto& rows = Q59_LevelConfigs::levelConfigs;
    ASSERT_EQ(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].levelIndex, static_cast<int>(i));
    EXPECT_EQ(rows[0].numberOfLanes, 1);
    EXPECT_EQ(rows[3].numberOfLanes, 2);
    EXPECT_EQ(rows[6].numberOfLanes, 3);
    EXPECT_FLOAT_EQ(rows[1].carSpawnDelay, 1.75f);
    EXPECT_FLOAT_EQ(rows[9].carTravelSpeed, 40);
    EXPECT_FLOAT_EQ(rows[9].gateSwitchCount, 3);
    EXPECT_EQ(rows[9].levelScore, 1000);
}

// The level moves by the share of correct outcomes among those judged: 71 of 100 moves up, 14 of
// 20 is exactly 70 percent and stays, 1 of 3 moves down. With nothing judged there is no share to
// take, and the result is 0.
TEST(Q59Logic, TheLevelMovesOnlyPastSeventyAndBelowFifty) {
    struct Case {
        int correct, wrong, change;
    };
    const Case cases[] = {
        {7, 3, 0},    {14, 6, 0},  {70, 30, 0},  // exactly 70
        {71, 29, 1},  {3, 1, 1},   {5, 0, 1},    // above 70
        {1, 1, 0},    {10, 10, 0},               // exactly 50
        {49, 51, -1}, {0, 4, -1},  {1, 2, -1},   // below 50
        {0, 0, 0},                               // nothing judged
        {6, 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Q59_LevelController::levelChangeFor(c.correct, c.wrong), c.change) << c.correct << "/" << c.wrong;
}

// The expected values follow 100 * (level + 1) - 10 * level * wrong, held at 0. Level 9 with 11
// wrong gives 1000 - 990 = 10, and a twelfth would give -80, so the score is 0.
TEST(Q59Logic, TheScoreLosesTenPointsPerLevelForEachWrongOutcome) {
    EXPECT_EQ(Q59_GameManager::scoreFor(0, 0), 100);
    EXPECT_EQ(Q59_GameManager::scoreFor(0, 25), 100);  // level 0: wrong outcomes cost nothing
    EXPECT_EQ(Q59_GameManager::scoreFor(5, 3), 450);
    EXPECT_EQ(Q59_GameManager::scoreFor(9, 1), 910);
    EXPECT_EQ(Q59_GameManager::scoreFor(9, 11), 10);
    EXPECT_EQ(Q59_GameManager::scoreFor(9, 12), 0);  // never below 0
    // With no outcomes the rate is 0 rather than a division by zero. Fractions are cut off, not
    // rounded: 2 of 3 is 66.67 percent and gives 66.
    EXPECT_EQ(Q59_GameManager::successRate(0, 0), 0);
    EXPECT_EQ(Q59_GameManager::successRate(2, 1), 66);
    EXPECT_EQ(Q59_GameManager::successRate(7, 3), 70);
}

class Q59Draws : public qtest::EngineFixture {
protected:
    // Builds a bare controller outside the scene and sets its row by hand, so the draws can be
    // called directly. The level is used as an index unchecked and must lie between 0 and 9.
    Q59_LevelController* controller(int level) {
        auto* c = GameObject::create("Q59_LevelController")->addComponent<Q59_LevelController>();
        c->currentLevel = Q59_LevelConfigs::levelConfigs[static_cast<size_t>(level)];
        return c;
    }
};

TEST_F(Q59Draws, ALevelHasOneTypeMoreThanLanesAllDifferent) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        for (int level : {0, 4, 8}) {
            Q59_LevelController* c = controller(level);
            c->SetAvailableVehicleTypes();
            const auto& types = *c->availableTypes;
            // The set drops duplicates, so equal sizes below mean that no type was drawn twice.
            const std::set<VEHICLE_TYPE> distinct(types.begin(), types.end());
            EXPECT_EQ(types.size(), static_cast<size_t>(c->currentLevel.numberOfLanes + 1));
            EXPECT_EQ(distinct.size(), types.size());
            GameObject::destroy(c->gameObject());
        }
    }
}

TEST_F(Q59Draws, SwitchMomentsLieBetweenTenAndFiftyAndARowWithoutSwitchesHasNone) {
    std::set<int32_t> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        for (int level : {0, 3, 6, 1, 4, 2, 9}) {
            Q59_LevelController* c = controller(level);
            c->SelectRandomMomentsToSwitch();
            const float count = c->currentLevel.gateSwitchCount;
            // The size counts draws, not different moments: a moment drawn twice takes two
            // entries.
            EXPECT_EQ(c->timeToSwitch.size(), static_cast<size_t>(count)) << "level " << level;
            for (int32_t m : c->timeToSwitch) {
                EXPECT_GE(m, 10);
                EXPECT_LE(m, 50);
                seen.insert(m);
            }
            GameObject::destroy(c->gameObject());
        }
    }
    // Either of the two lowest moments will do, since a random draw need not hit one exact value.
    EXPECT_TRUE(seen.count(10) || seen.count(11));  // the whole range is drawn from
    EXPECT_TRUE(seen.count(49) || seen.count(50));
}

TEST_F(Q59Draws, AMomentDrawnTwiceSwitchesTheBillboardsOnce) {
    Q59_LevelController* c = controller(4);
    auto* lanes = GameObject::create("Q59_LaneController")->addComponent<Q59_LaneController>();
    c->laneController = lanes;
    // The list is handed over before it is drawn, so the lanes see the types only if the draw
    // fills the list both controllers hold.
    lanes->availableTypes = c->availableTypes;
    c->SetAvailableVehicleTypes();
    for (int i = 0; i < 2; ++i) lanes->lanes.emplace_back(GameObject::create("Lane")->addComponent<Q59_Lane>());
    // Both entries match when the clock reads 30. Two warnings then mean one switch of two lanes,
    // while four would mean that each entry switched them.
    c->timeToSwitch = {30, 30};
    engine::Haptics::clearHistory();
    c->gameTime = 31;
    c->CheckGateSwitch();
    EXPECT_TRUE(engine::Haptics::history().empty());
    c->gameTime = 30;
    c->CheckGateSwitch();
    EXPECT_EQ(engine::Haptics::history().size(), 2u);  // one warning per lane
    for (auto& l : lanes->lanes)
        EXPECT_NE(std::find(c->availableTypes->begin(), c->availableTypes->end(), l->acceptedType), c->availableTypes->end());
}

} // namespace
