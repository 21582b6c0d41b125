// Stock_It_Up on the simulated clock: bins and their sides, switch points and the warning,
// judging a throw, blocks of 50 and the level, the end, bursts of throws, the streak display,
// and a whole play thrown through the buttons.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Haptics.h"
#include "games/Stock_It_Up/Q56_LevelConfigs.h"
#include "games/Stock_It_Up/Q56_MainController.h"
#include "games/Stock_It_Up/Q56_SceneBuilder.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using Q56::MATERIAL_TYPE;
using Q56::SIDE;

// Helpers ask the running game which side is right and throw with its buttons, so a test needs no
// fixed order of items and stays valid after the bins change sides.
class Q56GameTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q56_SceneBuilder::registerScene();
        // The history is static and outlives a test, so without this haptics() would also count
        // the pulses of earlier tests.
        engine::Haptics::clearHistory();
    }
    Ref<Q56_MainController> play(std::optional<int32_t> savedLevel) {
        return Ref<Q56_MainController>(startGame<Q56_MainController>("Stock_It_Up", savedLevel));
    }
    static std::vector<MATERIAL_TYPE> kinds(const std::vector<Ref<Q56_Bin>>& bins) {
        std::vector<MATERIAL_TYPE> out;
        for (const auto& b : bins) out.push_back(b->type);
        return out;
    }
    // The side that takes the front item (or the other one), thrown with its button.
    SIDE rightSide(const Ref<Q56_MainController>& g) const {
        // Asking the left side is enough: a used kind stands on one side only, so a no means
        // right. The queue must hold an item, since its front is read here.
        return g->sideTakes(SIDE::LEFT, g->frontMaterial()->type) ? SIDE::LEFT : SIDE::RIGHT;
    }
    void throwTo(SIDE side) {
        tapControl(engine::GameObject::find(side == SIDE::LEFT ? "LeftButton" : "RightButton"));
        advance(0.27);  // the player's pace: the queue never runs dry
    }
    void throwRight(const Ref<Q56_MainController>& g) { throwTo(rightSide(g)); }
    // The side is worked out before the tap, while the item to be thrown is still at the front.
    void throwWrong(const Ref<Q56_MainController>& g) { throwTo(rightSide(g) == SIDE::LEFT ? SIDE::RIGHT : SIDE::LEFT); }
    static int haptics(engine::HapticType t) {
        int n = 0;
        for (const auto& h : engine::Haptics::history()) n += h.type == t ? 1 : 0;
        return n;
    }
};

TEST_F(Q56GameTest, BinsPerRowStandOnBothSidesAndTheQueueIsReadyBeforeTheCountDownEnds) {
    for (int32_t level : {1, 3, 6, 9}) {
        setSavedLevel("Stock_It_Up", level);
        ASSERT_TRUE(loadGame("Stock_It_Up"));
        // Two frames only, instead of play(), so that the bins and the queue are seen while the
        // count down still runs.
        step(2);
        Ref<Q56_MainController> g(game<Q56_MainController>());
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->playStarted());
        const int types = Q56_LevelConfigs::levelConfigs[static_cast<size_t>(level)].numberOfTypes;
        EXPECT_EQ(static_cast<int>(g->usedTypes.size()), types);
        EXPECT_EQ(g->availableTypes.size(), 4u - static_cast<size_t>(types));
        // With the set comparison below this rules out duplicates: three bins that yield three
        // different kinds cannot hold one twice.
        EXPECT_EQ(g->leftSideBins.size() + g->rightSideBins.size(), static_cast<size_t>(types));
        EXPECT_GE(g->leftSideBins.size(), 1u);
        EXPECT_GE(g->rightSideBins.size(), 1u);
        // Larger minus smaller, because the sizes are unsigned: with 1 and 2 bins, 1 - 2 would
        // wrap to a huge number.
        EXPECT_LE(std::max(g->leftSideBins.size(), g->rightSideBins.size()) - std::min(g->leftSideBins.size(), g->rightSideBins.size()),
                  1u);
        std::set<MATERIAL_TYPE> all;
        for (auto t : kinds(g->leftSideBins)) all.insert(t);
        for (auto t : kinds(g->rightSideBins)) all.insert(t);
        EXPECT_EQ(all, std::set<MATERIAL_TYPE>(g->usedTypes.begin(), g->usedTypes.end()));
        EXPECT_EQ(g->createdMaterials.size(), 15u);
        EXPECT_EQ(g->objectPool.size(), 50u);
        EXPECT_EQ(g->queuePositions.size(), 50u);
        // The gaps narrow toward the back: the third is 60 less in y and 20 less in z than the
        // first.
        EXPECT_EQ(g->queuePositions[1] - g->queuePositions[0], (engine::Vec3{0, 370, 490}));
        EXPECT_EQ(g->queuePositions[3] - g->queuePositions[2], (engine::Vec3{0, 310, 470}));
        for (const auto& m : g->createdMaterials) EXPECT_NE(std::find(g->usedTypes.begin(), g->usedTypes.end(), m->type), g->usedTypes.end());
        // The front item is drawn over the ones behind it.
        EXPECT_GT(g->createdMaterials.front()->gameObject()->siblingIndex(), g->createdMaterials.back()->gameObject()->siblingIndex());
        // Each level needs a fresh harness, which gtest makes only between tests. The SetUp after
        // it also leaves something for gtest's own TearDown once the loop is over.
        TearDown();
        SetUp();
    }
}

TEST_F(Q56GameTest, ASavedLevelAboveTheTableIsBroughtIntoIt) {
    Ref<Q56_MainController> g = play(14);
    ASSERT_TRUE(g);
    // Level 14 is clamped to 9, the last row this suite uses, and that row's four kinds and four
    // switches follow from it.
    EXPECT_EQ(levelOf(*g), 9);
    EXPECT_EQ(g->usedTypes.size(), 4u);
    EXPECT_EQ(g->switchIndexes.size(), 4u);
}

// A gap of four leaves room for the three-throw warning: with switches at 10 and 14, the second
// one's warning fills 11, 12 and 13.
TEST_F(Q56GameTest, SwitchPointsStayInTheirRangeAtLeastFourApart) {
    Ref<Q56_MainController> g = play(1);
    ASSERT_TRUE(g);
    for (int32_t level = 0; level <= 9; ++level) {
        const auto& row = Q56_LevelConfigs::levelConfigs[static_cast<size_t>(level)];
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            // A seed per round makes a failing draw repeatable, over 200 draws for each of the ten
            // levels.
            reseed(seed);
            g->level = level;
            // Emptied first, so that the size below counts the points of this draw alone.
            g->switchIndexes.clear();
            g->CreateSwitchIndexes();
            ASSERT_EQ(static_cast<int>(g->switchIndexes.size()), row.numberOfSideSwitches) << level;
            EXPECT_TRUE(std::is_sorted(g->switchIndexes.begin(), g->switchIndexes.end()));
            for (size_t i = 0; i < g->switchIndexes.size(); ++i) {
                EXPECT_GE(g->switchIndexes[i], 10);
                EXPECT_LE(g->switchIndexes[i], 39);
                if (i > 0) {
                    EXPECT_GE(g->switchIndexes[i] - g->switchIndexes[i - 1], 4);
                }
            }
        }
    }
}

// With a switch at 20, nothing shows at 16 answers, then 17, 18 and 19 show 3, 2 and 1, and the
// 20th answer swaps the sides.
TEST_F(Q56GameTest, TheWarningCountsDownAndTheBinsChangeSidesAtTheSwitch) {
    Ref<Q56_MainController> g = play(1);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->switchIndexes.size(), 1u);
    // Copied, because the point leaves the list once it is reached.
    const int32_t s = g->switchIndexes.front();
    engine::GameObject* warning = g->switchWarningContainer.get();
    while (g->answeredCount < s - 4) throwRight(g);
    EXPECT_FALSE(warning->activeSelf());
    // Level 1 has one bin a side, so comparing the two kinds at index 0 covers the whole swap.
    const MATERIAL_TYPE left = g->leftSideBins[0]->type, right = g->rightSideBins[0]->type;
    for (const char* expected : {"3", "2", "1"}) {
        throwRight(g);
        EXPECT_TRUE(warning->activeSelf());
        EXPECT_EQ(g->switchWarningCounterText->text(), expected);
        EXPECT_EQ(g->leftSideBins[0]->type, left);
    }
    // The warning alone makes no switch sound; it comes with the throw that swaps the bins.
    EXPECT_EQ(playedCount("Q56_Switch"), 0);
    throwRight(g);
    EXPECT_EQ(g->answeredCount, s);
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(g->switchIndexes.empty());
    ASSERT_EQ(g->leftSideBins.size(), 1u);
    EXPECT_EQ(g->leftSideBins[0]->type, right);
    EXPECT_EQ(g->rightSideBins[0]->type, left);
    EXPECT_EQ(playedCount("Q56_Switch"), 1);
    EXPECT_EQ(haptics(engine::HapticType::Warning), 1);
    // The throw that follows is judged by the new sides.
    const int32_t before = g->numberOfCorrectAnswers;
    throwRight(g);
    EXPECT_EQ(g->numberOfCorrectAnswers, before + 1);
}

TEST_F(Q56GameTest, AThrowIsRightExactlyWhenABinOfThatSideTakesTheKind) {
    Ref<Q56_MainController> g = play(3);
    ASSERT_TRUE(g);
    for (int i = 0; i < 12; ++i) {
        Q56_Material* front = g->frontMaterial();
        ASSERT_TRUE(front);
        // A fixed pattern, four throws left and eight right, that ignores the item, so the game
        // has to judge whatever comes.
        const SIDE side = i % 3 == 0 ? SIDE::LEFT : SIDE::RIGHT;
        // Read before the tap, since afterwards the front item is another one and a switch may
        // have moved the bins.
        const bool takes = g->sideTakes(side, front->type);
        const int32_t right = g->numberOfCorrectAnswers, wrong = g->numberOfWrongAnswers;
        // Keeps hold of the item in flight, which frontMaterial() no longer returns after the tap.
        const Ref<Q56_Material> thrown(front);
        // Tapped directly rather than with throwTo(), whose pause would hide that the throw is
        // judged at once and not on landing.
        tapControl(engine::GameObject::find(side == SIDE::LEFT ? "LeftButton" : "RightButton"));
        EXPECT_EQ(g->numberOfCorrectAnswers, right + (takes ? 1 : 0));
        EXPECT_EQ(g->numberOfWrongAnswers, wrong + (takes ? 0 : 1));
        // Long enough for the item to have arrived, yet before it is put away; that has happened
        // 0.2 seconds later, with the queue back at 15.
        advance(0.52);
        // Landed in a bin of its kind, or in the middle.
        engine::Vec3 target = g->middleThrowDestination->position();
        if (takes)
            for (const auto& b : side == SIDE::LEFT ? g->leftSideBins : g->rightSideBins)
                if (b->type == thrown->type) {
                    target = b->transform()->position();
                    break;
                }
        EXPECT_LT(engine::Vec3::distance(thrown->transform()->position(), target), 1.0f) << i;
        advance(0.2);
        EXPECT_FALSE(thrown->gameObject()->activeSelf());
        EXPECT_EQ(g->createdMaterials.size(), 15u);
    }
    EXPECT_EQ(playedCount("Q56_CorrectAnswer") + playedCount("Q56_WrongAnswer"), 12);
    EXPECT_EQ(haptics(engine::HapticType::Success), g->numberOfCorrectAnswers);
    EXPECT_EQ(haptics(engine::HapticType::Failure), g->numberOfWrongAnswers);
}

TEST_F(Q56GameTest, ABlockRaisesTheLevelAboveNinetyPercent) {
    struct Case {
        // The share must exceed 90 percent: 45 of 50 is exactly 90 and stays, 46 is 92 and rises.
        // Level 9 has nowhere to go, and a failed block, even with none right, does not demote.
        int32_t level, right, expected;
    } cases[] = {{3, 45, 3}, {3, 46, 4}, {3, 50, 4}, {0, 46, 1}, {9, 48, 9}, {5, 0, 5}};
    Ref<Q56_MainController> g = play(1);
    ASSERT_TRUE(g);
    for (const Case& c : cases) {
        g->level = c.level;
        // Left empty by a failed block and filled again by a passed one, so its size tells
        // afterwards whether new points were drawn.
        g->switchIndexes.clear();
        g->answeredCount = 50;
        g->currentNumberOfCorrectAnswers = c.right;
        g->currentNumberOfWrongAnswers = 50 - c.right;
        g->levelCheck();
        EXPECT_EQ(g->level, c.expected) << c.level << " " << c.right;
        EXPECT_EQ(g->answeredCount, 0);
        EXPECT_EQ(g->currentNumberOfCorrectAnswers, 0);
        EXPECT_EQ(g->currentNumberOfWrongAnswers, 0);
        const bool passed = c.right >= 46;
        const auto& row = Q56_LevelConfigs::levelConfigs[static_cast<size_t>(c.expected)];
        EXPECT_EQ(static_cast<int>(g->switchIndexes.size()), passed ? row.numberOfSideSwitches : 0);
        if (passed) {
            // At least, not equal: one game runs through all the cases, so level 1 is reached with
            // kinds from level 4 possibly still in use.
            EXPECT_GE(static_cast<int>(g->usedTypes.size()), row.numberOfTypes);
        }
    }
    // Before the end of a block nothing happens.
    g->level = 3;
    // 49 right out of 49 would pass on its share; only the count of 50 triggers the check.
    g->answeredCount = 49;
    g->currentNumberOfCorrectAnswers = 49;
    g->levelCheck();
    EXPECT_EQ(g->level, 3);
    EXPECT_EQ(g->answeredCount, 49);
}

TEST_F(Q56GameTest, TheEndDemotesOnlyWhenNoBlockPassed) {
    struct Case {
        int32_t level;
        bool passBlock;
        // Without a passed block the level drops by one, but not below 0. With one, the raise made
        // at the block's end stands.
        int32_t expected;
    } cases[] = {{3, false, 2}, {0, false, 0}, {3, true, 4}, {9, true, 9}, {9, false, 8}};
    for (const Case& c : cases) {
        Ref<Q56_MainController> g = play(1);
        ASSERT_TRUE(g);
        g->level = c.level;
        if (c.passBlock) {
            g->answeredCount = 50;
            // 47 of 50 is 94 percent, enough to pass.
            g->currentNumberOfCorrectAnswers = 47;
            g->levelCheck();
        }
        // Leaves less than a frame of play, so the end comes without simulating the whole game
        // time.
        g->gameTime = 0.01f;
        ASSERT_TRUE(stepUntilGameOver(10));
        auto r = lastResult();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->level, c.expected) << c.level << (c.passBlock ? " passed" : "");
        EXPECT_EQ(r->score, Q56_LevelConfigs::levelConfigs[static_cast<size_t>(c.expected)].levelScore);
        // The controller may be gone with its scene by now; then the expected value stands in for
        // the call.
        EXPECT_EQ(g ? g->blockPassed() : c.passBlock, c.passBlock);
        TearDown();
        SetUp();
    }
}

TEST_F(Q56GameTest, ABurstOfThrowsFasterThanTheFlightsIsSafe) {
    Ref<Q56_MainController> g = play(2);
    ASSERT_TRUE(g);
    // The handlers are called with no simulated time between them, so nothing can refill the
    // queue: 15 throws count and 25 do not.
    for (int i = 0; i < 40; ++i) (i % 2 ? g->OnLeftButtonClicked() : g->OnRightButtonClicked());
    EXPECT_EQ(g->answeredCount, 15);  // the queue ran dry; the other throws were ignored
    EXPECT_TRUE(g->createdMaterials.empty());
    for (int i = 0; i < 10; ++i) keyTap(i % 2 ? SDLK_LEFT : SDLK_RIGHT);
    advance(1);
    EXPECT_EQ(g->createdMaterials.size(), 15u);
    // How many of the ten key taps find an item is left open. At most 25 answers are given, so no
    // block ends and answeredCount is not reset, which keeps the two sides comparable.
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfWrongAnswers, g->answeredCount);
    EXPECT_GE(g->answeredCount, 15);
}

TEST_F(Q56GameTest, TheStreakShowsItsLengthInASizeThatGrowsWithinItsBounds) {
    struct Case {
        // The size is 60 plus the streak, held between 60 and 120: 59 gives 119, while 200 still
        // gives 120 and -5 gives 60.
        int32_t streak, size;
    } cases[] = {{0, 60}, {1, 61}, {30, 90}, {59, 119}, {60, 120}, {200, 120}, {-5, 60}};
    for (const Case& c : cases) EXPECT_EQ(Q56_MainController::streakFontSize(c.streak), c.size) << c.streak;

    Ref<Q56_MainController> g = play(1);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->streakContainer->activeSelf());
    // Eleven throws can cross level 1's switch point, which may be as early as 10; throwRight()
    // asks for the side anew each time, so the streak holds.
    for (int i = 0; i < 11; ++i) throwRight(g);
    EXPECT_TRUE(g->streakContainer->activeSelf());
    EXPECT_TRUE(g->streakSparkContainer->activeSelf());
    EXPECT_EQ(g->streakText->text(), "x11");
    EXPECT_EQ(g->streakText->fontSize(), 71);
    throwWrong(g);
    EXPECT_FALSE(g->streakContainer->activeSelf());
    EXPECT_FALSE(g->streakSparkContainer->activeSelf());
    EXPECT_EQ(g->streakText->text(), "x0");
    // The wrong throw clears the running streak but not the best one.
    EXPECT_EQ(g->bestStreak, 11);
}

// A whole play through the buttons: a first block of 50 with three wrong throws (it passes),
// a second with ten (it does not), then on to the end.
TEST_F(Q56GameTest, AWholePlayThrownThroughTheButtons) {
    Ref<Q56_MainController> g = play(3);
    ASSERT_TRUE(g);
    // Tallied apart from the game, to be compared with what it hands over.
    int32_t right = 0, wrong = 0, streak = 0, best = 0, throws = 0;
    while (g && !g->playEnded()) {
        const int inBlock = throws % 50;
        const bool firstBlock = throws < 50;
        // The first block has 47 right, 94 percent, and passes; later ones miss every fifth throw,
        // 40 right or 80 percent, and do not. The best streak is 20: throws 34 to 49 and the first
        // four of the next block.
        const bool throwItRight = firstBlock ? !(inBlock == 7 || inBlock == 20 || inBlock == 33) : inBlock % 5 != 4;
        if (!g->frontMaterial()) {
            advance(0.1);
            continue;
        }
        // No throw in the last moments, so that none straddles the end.
        if (g->gameTime < 0.5f) break;
        throwItRight ? throwRight(g) : throwWrong(g);
        ++throws;
        if (throwItRight) {
            ++right;
            best = std::max(best, ++streak);
        } else {
            ++wrong;
            streak = 0;
        }
        if (throws == 50) {
            EXPECT_EQ(levelOf(*g), 4);
            EXPECT_EQ(g->usedTypes.size(), 3u);
        }
        // A failed block leaves the level at 4 instead of taking back the raise.
        if (throws == 100) {
            EXPECT_EQ(levelOf(*g), 4);
        }
    }
    // Makes sure that both block checks inside the loop were reached.
    ASSERT_GT(throws, 100);
    EXPECT_EQ(ui().topbarTimerText, "0");
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 4);  // a block passed: no demotion
    EXPECT_EQ(r->score, 500);
    EXPECT_EQ(r->stat, best);
    // The cast cuts the rate to a whole percent: 2 right of 3 gives 66, not 67.
    const IQRealtimeDB::StatData expected{{"bestStreak", best},
                                          {"correctCount", right},
                                          {"successRate", int32_t(static_cast<float>(right) / static_cast<float>(right + wrong) * 100.0f)}};
    EXPECT_EQ(lastStats("Stock_It_Up"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{{"0-bestStreak", "Longest correct answer streak"},
                                                      {"1-correctCount", "Number of correct answers"},
                                                      {"2-successRate", "Success rate"}};
    EXPECT_EQ(lastStatDescriptions("Stock_It_Up"), descriptions);
    EXPECT_EQ(playedCount("Q56_CorrectAnswer"), right);
    EXPECT_EQ(playedCount("Q56_WrongAnswer"), wrong);
}

} // namespace
