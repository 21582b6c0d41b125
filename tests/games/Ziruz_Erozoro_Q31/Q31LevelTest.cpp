// Q31's level flow: waves by level, the level step after a wave, the saved level, the play
// timer and the end, the start panel, and the alien's exit time.
#include <algorithm>

#include "engine/core/Time.h"
#include "tests/games/Ziruz_Erozoro_Q31/Q31Harness.h"

namespace {

using engine::Ref;

// Starts nothing in SetUp, because each test picks its own saved level.
class Q31LevelTest : public qtest::Q31Harness {};

// savedLevel is what the play is started with and level what it must become; the other two are
// expected for that level, orderTime in seconds.
struct WaveCase {
    int32_t savedLevel, level;
    size_t aliens;
    float orderTime;
};
// The harness is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second fixture base.
class Q31WaveTest : public qtest::Q31Harness, public testing::WithParamInterface<WaveCase> {};

// Waves have one, two or three aliens by level, each at a window of its own; a saved level
// outside 1..10 is brought into it first.
TEST_P(Q31WaveTest, AWaveByLevel) {
    const WaveCase c = GetParam();
    ASSERT_TRUE(startQ31(c.savedLevel));
    EXPECT_EQ(lc().level, c.level);
    ASSERT_TRUE(touchToStart());
    // In a wave of three the last alien sets out about 2 s after the first and needs 2 s more, so
    // all are at their windows by about 4 s.
    advance(4.5);  // one alien a second, 2 s to fly in
    EXPECT_EQ(lc().aliens.size(), c.aliens);
    EXPECT_EQ(lc().numberOfAliensAlive, static_cast<int32_t>(c.aliens));
    EXPECT_FLOAT_EQ(lc().currentOrderTimeLimit, c.orderTime);
    // Integer division: 1920 / 7 is 274, the remainder dropped.
    EXPECT_EQ(lc().boothOffSet, 1920 / 7);
    std::vector<int> windows;
    for (auto& a : lc().aliens) {
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->atBooth());
        EXPECT_GE(a->windowIndex(), 0);
        windows.push_back(a->windowIndex());
        // The first alien of a larger wave has been waiting for a while by now, yet the full limit
        // is expected: orderTimer holds the limit and does not run down.
        EXPECT_FLOAT_EQ(a->orderTimer, c.orderTime);
    }
    // adjacent_find only sees equal neighbours, so the windows are sorted before looking for one
    // used twice.
    std::sort(windows.begin(), windows.end());
    EXPECT_EQ(std::adjacent_find(windows.begin(), windows.end()), windows.end());
}

// From level 3 on, these limits shrink by 2 s a level: 52 at 3, 52 - 4 * 2 = 44 at 7, 52 - 7 * 2 =
// 38 at 10. Saved levels 0 and 25 stand for the two ends of the clamp.
INSTANTIATE_TEST_SUITE_P(Levels, Q31WaveTest,
                         testing::Values(WaveCase{1, 1, 1, 40}, WaveCase{2, 2, 2, 40}, WaveCase{3, 3, 3, 52}, WaveCase{7, 7, 3, 44},
                                         WaveCase{0, 1, 1, 40}, WaveCase{25, 10, 3, 38}));

// The start panel is never touched, so no wave runs and the level rule is driven by direct calls
// alone.
TEST_F(Q31LevelTest, OnlyAFullyServedWaveRaisesTheLevel) {
    ASSERT_TRUE(startQ31(1));
    struct Case {
        int32_t level, correct, after;
    };
    const Case cases[] = {{1, 1, 2}, {1, 0, 1}, {2, 2, 3}, {2, 1, 2}, {3, 3, 4}, {5, 2, 5}, {9, 3, 10}, {10, 3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.correct << " served");
        lc().level = c.level;
        // SetLevel zeroes the count of correct orders, so the count of the case has to be set
        // after it.
        lc().SetLevel();
        EXPECT_EQ(lc().numberOfCorrectOrdersCurrentLevel, 0);
        lc().numberOfCorrectOrdersCurrentLevel = c.correct;
        lc().controlLevelFlow();
        EXPECT_EQ(lc().level, c.after);
        EXPECT_EQ(lc().numberOfAliensAtCurrentLevel, std::min(c.after, 3));
        EXPECT_EQ(levelOf(*mc), c.after);
    }
}

// clampLevel is static and needs no running game, hence no fixture.
TEST(Q31LevelRule, TheSavedLevelIsBroughtIntoOneToTen) {
    EXPECT_EQ(Q31_LevelController::clampLevel(0), 1);
    EXPECT_EQ(Q31_LevelController::clampLevel(-4), 1);
    EXPECT_EQ(Q31_LevelController::clampLevel(25), 10);
    EXPECT_EQ(Q31_LevelController::clampLevel(6), 6);
}

TEST_F(Q31LevelTest, TheTimerCountsUpToTheEndAndTheLevelsPointsAreScored) {
    ASSERT_TRUE(startQ31(3));
    EXPECT_FALSE(ui().topbarTimerVisible) << "hidden until play starts";
    ASSERT_TRUE(touchToStart());
    EXPECT_TRUE(ui().topbarTimerVisible);
    // The text shows the second that has begun: just after 0 s it is "1", at 118.5 s "119", at
    // 119.5 s "120".
    EXPECT_EQ(ui().topbarTimerText, "1");
    advance(118.5);
    EXPECT_EQ(ui().topbarTimerText, "119");
    advance(1);
    EXPECT_EQ(ui().topbarTimerText, "120");
    EXPECT_FALSE(mc->playEnded());
    advance(0.6);
    // The controller may already be gone once the play is over, so an empty mc counts as ended
    // too.
    EXPECT_TRUE(!mc || mc->playEnded()) << "120 s after the start";
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 3);
    // No order is served in this play, so the 600 points come from level 3 alone; failed waves do
    // not lower the level.
    EXPECT_EQ(r->score, 600);
    EXPECT_EQ(r->stat, 0);
}

TEST_F(Q31LevelTest, TheStartPanelTouchedTwiceStartsTheGameOnce) {
    ASSERT_TRUE(startQ31(1));
    Q31_UIController* u = mc->uiController.get();
    tap(screen({540, 700}));
    advance(0.5);
    tap(screen({540, 700}));
    EXPECT_FALSE(lc().started()) << "the cover closes and opens first";
    advance(3.5);
    EXPECT_TRUE(lc().started());
    EXPECT_FALSE(u->startPanelContainer->activeSelf());
    EXPECT_EQ(u->startsRequested(), 1);
    EXPECT_EQ(lc().wavesStarted(), 1);
    EXPECT_EQ(playedCount("Q31_TouchToContinue"), 1);
    EXPECT_EQ(playedCount("Q31_GrillSound"), 1);
}

// The exit takes 4.8 s at any frame rate.
class Q31SlowFramesTest : public qtest::Q31Harness {
protected:
    // Keeps the harness's options and changes only the frame to 0.05 s.
    engine::HeadlessOptions options() override {
        engine::HeadlessOptions o = Q31Harness::options();
        o.frameTime = 1.0f / 20.0f;
        return o;
    }
};

// Fails the order directly, without waiting for a time-out, and measures until the Ref empties,
// which marks the end of the exit.
void expectExitOfFourPointEightSeconds(qtest::Q31Harness& h, Q31_Alien* alien, engine::HeadlessRuntime& rt) {
    ASSERT_TRUE(alien);
    Ref<Q31_Alien> a(alien);
    const double from = engine::Time::time;
    a->handleOrderFailed();
    ASSERT_TRUE(rt.stepUntil([&] { return !a; }, 60 * 10));
    // The tolerance is two frames at 20 frames a second.
    EXPECT_NEAR(engine::Time::time - from, 4.8, 0.1);
    (void)h;
}

TEST_F(Q31LevelTest, AnAliensExitLastsFourPointEightSeconds) {
    ASSERT_TRUE(startQ31(1));
    ASSERT_TRUE(touchToStart());
    ASSERT_TRUE(stepUntilWaiting());
    expectExitOfFourPointEightSeconds(*this, waitingAlien(), *rt);
}

// An exit counted in frames would show here: 4.8 s is 288 frames at 60 a second, and those would
// last 14.4 s at 20.
TEST_F(Q31SlowFramesTest, AnAliensExitLastsFourPointEightSecondsAtTwentyFramesASecond) {
    ASSERT_TRUE(startQ31(1));
    ASSERT_TRUE(touchToStart());
    ASSERT_TRUE(stepUntilWaiting());
    expectExitOfFourPointEightSeconds(*this, waitingAlien(), *rt);
}

} // namespace
