// Q27's rounds without a scene: the values of a round by level and tutorial step, and the
// level's steps after wins and losses.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "games/Rodada_Dovo/Q27_GameController.h"
#include "tests/support/EngineFixture.h"

namespace {

class Q27LevelTest : public qtest::EngineFixture {};

using RoundSetup = Q27_GameController::RoundSetup;

TEST_F(Q27LevelTest, TheLevelTableAndTheGeneralValues) {
    Q27_GameController gc;
    struct Row {
        int level, width, turns;
        float speed;
    };
    // Levels 3 to 7 from the table; 8 to 15 general (the turns are drawn).
    for (const Row& r : {Row{3, 4, 0, 1.0f}, Row{4, 4, 0, 1.1f}, Row{5, 5, 1, 1.3f}, Row{6, 5, 2, 1.5f}, Row{7, 6, 3, 2.0f}}) {
        const RoundSetup s = gc.roundSetupFor(r.level, -1);
        EXPECT_EQ(s.width, r.width) << r.level;
        EXPECT_EQ(s.turns, r.turns) << r.level;
        EXPECT_FLOAT_EQ(s.rivalSpeed, r.speed) << r.level;
        EXPECT_EQ(s.minPath, r.width * r.width / 2);
        EXPECT_EQ(s.maxPath, r.width * r.width - 1);
        EXPECT_FLOAT_EQ(s.cameraSize, static_cast<float>(r.level + 13));
    }
    const float speeds[] = {2.6f, 2.8f, 3.0f, 3.2f, 3.3f, 3.3f, 3.3f, 3.3f};
    for (int level = 8; level <= 15; ++level) {
        std::set<int> turns;
        for (int i = 0; i < 300; ++i) {
            const RoundSetup s = gc.roundSetupFor(level, -1);
            EXPECT_EQ(s.width, std::min(level - 2, 12));
            EXPECT_FLOAT_EQ(s.rivalSpeed, speeds[level - 8]);
            turns.insert(s.turns);
        }
        EXPECT_EQ(*turns.begin(), 1);
        EXPECT_EQ(*turns.rbegin(), std::min(level - 3, 7)) << level;
    }
}

TEST_F(Q27LevelTest, TheLevelIsBroughtIntoThreeToFifteen) {
    Q27_GameController gc;
    EXPECT_EQ(gc.roundSetupFor(1, -1), gc.roundSetupFor(3, -1));
    EXPECT_EQ(gc.roundSetupFor(2, -1).width, 4);
    EXPECT_FLOAT_EQ(gc.roundSetupFor(1, -1).cameraSize, 16);
    EXPECT_EQ(gc.roundSetupFor(20, -1).width, 12);
    EXPECT_FLOAT_EQ(gc.roundSetupFor(20, -1).cameraSize, 28);
}

TEST_F(Q27LevelTest, TheTutorialTable) {
    Q27_GameController gc;
    const float speeds[] = {0, 0, 1, 1};
    const int turns[] = {0, 0, 0, 1};
    for (int step = 0; step < 4; ++step) {
        const RoundSetup s = gc.roundSetupFor(3, step);
        EXPECT_TRUE(s.tutorialStep);
        EXPECT_EQ(s.width, 6);
        EXPECT_EQ(s.minPath, 20);
        EXPECT_EQ(s.maxPath, 20);
        EXPECT_FLOAT_EQ(s.rivalSpeed, speeds[step]);
        EXPECT_EQ(s.turns, turns[step]);
        EXPECT_FLOAT_EQ(s.cameraSize, 16);
    }
    // A later step while the tutorial still runs: the general values, the usual bounds.
    const RoundSetup late = gc.roundSetupFor(5, 4);
    EXPECT_EQ(late.width, 3);
    EXPECT_EQ(late.minPath, 4);
    EXPECT_EQ(late.maxPath, 8);
    EXPECT_FLOAT_EQ(late.rivalSpeed, 2.0f);
}

TEST_F(Q27LevelTest, WinsRaiseTheLevelAndARunOfLossesAtTheLimitLowersIt) {
    Q27_GameController gc;
    EXPECT_EQ(gc.lossLimitAt(0), 0);
    EXPECT_EQ(gc.lossLimitAt(3), 2);
    EXPECT_EQ(gc.lossLimitAt(14), 3);
    EXPECT_EQ(gc.lossLimitAt(15), 3);  // the list ends at 14
    EXPECT_EQ(gc.lossLimitAt(16), 3);

    // At level 3 two losses in a row drop the level to 2; the count starts again.
    gc._level = 3;
    gc.roundEnded(false);
    EXPECT_EQ(gc._level, 3);
    EXPECT_EQ(gc.currentNumberOfLosses, 1);
    gc.roundEnded(false);
    EXPECT_EQ(gc._level, 2);
    EXPECT_EQ(gc.currentNumberOfLosses, 0);
    EXPECT_EQ(gc.numberOfLossesTotal, 2);
    EXPECT_FALSE(gc.timerActive);

    // A win clears the run: one loss, a win, one loss leaves the level where the win put it.
    gc._level = 5;
    gc.roundEnded(false);
    gc.roundEnded(true);
    EXPECT_EQ(gc._level, 6);
    EXPECT_EQ(gc.currentNumberOfLosses, 0);
    gc.roundEnded(false);
    EXPECT_EQ(gc._level, 6);
    EXPECT_EQ(gc.numberOfWinsTotal, 1);
    EXPECT_EQ(gc.currentNumberOfWins, 1);

    // The limit is matched exactly: a run already past it never drops the level (a limit of
    // 0 set for level 7, say).
    gc.numberOfLosesLimitList[7] = 0;
    gc._level = 7;
    gc.currentNumberOfLosses = 0;
    for (int i = 0; i < 4; ++i) gc.roundEnded(false);
    EXPECT_EQ(gc._level, 7);

    // A win at 15 leaves 16 until the next round; a loss at 15 counts to 3.
    gc._level = 15;
    gc.roundEnded(true);
    EXPECT_EQ(gc._level, 16);
    gc._level = 15;
    gc.currentNumberOfLosses = 0;
    gc.roundEnded(false);
    gc.roundEnded(false);
    EXPECT_EQ(gc._level, 15);
    gc.roundEnded(false);
    EXPECT_EQ(gc._level, 14);
}

} // namespace
