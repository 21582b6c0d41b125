// A whole Q58 play, headless on the simulated clock with a fixed seed: a bot taps when a floe
// will be under the penguin's landing point (and once on purpose when none will be), crossing
// and falling, until the clock runs out. The result, the statistics and the game-over view are
// checked against what the bot saw happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/games/Icy_Road/Q58Fixture.h"

namespace {

using engine::Vec2;

class Q58PlayTest : public qtest::Q58Fixture {};

TEST_F(Q58PlayTest, AWholePlayWithABotThatTapsWhenAFloeWillBeThere) {
    reseed(20240555);
    const int32_t saved = 3;
    Q58_GameController* start = load(saved);
    ASSERT_TRUE(start);
    engine::Ref<Q58_GameController> g(start);
    Q58_Player& p = player(start);
    const Q58_SceneBuilder::SceneData& d = Q58_SceneBuilder::sceneData();
    const Vec2 screen{270, 380};
    // A tap takes effect two frames on, the jump a frame after that.
    const float toLanding = Q58_Player::kJumpSeconds + 3.0f / 60;

    int32_t level = saved, played = 0, passed = 0, jumps = 0, crossings = 0, falls = 0;
    bool wasInAir = false, wasDead = false, wasAcross = false, fellOnPurpose = false;
    int frames = 0;
    while (g && !g->playEnded() && frames < 60 * 70) {
        // What happened since the last frame.
        if (p.inAir && !wasInAir) ++jumps;
        if (p.isDead && !wasDead) ++falls;
        if (p.isSucceed && !wasAcross) ++crossings;
        wasInAir = p.inAir, wasDead = p.isDead, wasAcross = p.isSucceed;
        if (g->levelsPlayedCount > played) {
            const bool success = g->levelsPassedCount > passed;
            played = g->levelsPlayedCount, passed = g->levelsPassedCount;
            level = std::clamp(level + (success ? 1 : -1), 0, 9);
            ASSERT_EQ(g->level, level);
        }
        if (p.canMove()) {
            const int laneCount = g->levelCFG[g->level].numberOfLanes;
            const int next = static_cast<int>(std::lround((p.transform()->position().z - d.firstLaneZ) / d.laneStep)) + 1;
            const float x = p.transform()->position().x;
            bool go = false;
            if (next >= laneCount - 1) {
                go = true;  // the finish is wide
            } else if (next >= 0 && next < laneCount) {
                const bool floeThere = floeUnder(lane(g.get(), next), x, toLanding, 1.0f) != nullptr;
                // Once it has crossed, one jump into the water on purpose.
                if (crossings > 0 && !fellOnPurpose && next == 0) {
                    go = floeUnder(lane(g.get(), next), x, toLanding, -2.0f) == nullptr;
                    fellOnPurpose = go;
                } else {
                    go = floeThere;
                }
            }
            if (go) {
                tap(screen);
                frames += 2;
                continue;
            }
        }
        step();
        ++frames;
    }
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->playEnded()) << "after " << frames << " frames";
    EXPECT_GE(crossings, 1);
    EXPECT_GE(falls, 1);
    EXPECT_EQ(g->jumpCount, jumps);
    EXPECT_EQ(g->levelsPlayedCount, played);
    // A crossing or fall under way at the end is not counted.
    EXPECT_LE(played, crossings + falls);
    EXPECT_GE(played, crossings + falls - 1);
    const int32_t levelsPassed = passed, levelsFailed = played - passed;

    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, 100 * (level + 1));
    EXPECT_EQ(r->stat, levelsPassed);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    EXPECT_EQ(lastStats(Q58_GameController::kGameId),
              (IQRealtimeDB::StatData{{"levelsPassed", int32_t(levelsPassed)},
                                      {"levelsFailed", int32_t(levelsFailed)},
                                      {"jumpCount", int32_t(jumps)}}));
    EXPECT_EQ(lastStatDescriptions(Q58_GameController::kGameId),
              (IQRealtimeDB::StatDescriptions{{"0-levelsPassed", "Penguins returned"},
                                              {"1-levelsFailed", "Most levels failed"},
                                              {"2-jumpCount", "Number of successful jumps"}}));
    EXPECT_EQ(playedCount("Q58_PlayerJumped"), jumps);
    EXPECT_EQ(playedCount("Q58_PlayerSuccess"), crossings);
    EXPECT_EQ(playedCount("Q58_PlayerFail"), falls);
}

} // namespace
