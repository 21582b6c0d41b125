// Mini_Golf on the simulated clock: the first board, the level rule between plays, and a
// whole game of five boards answered through the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/Mini_Golf/Q50_LevelConfigs.h"
#include "games/Mini_Golf/Q50_MainController.h"
#include "games/Mini_Golf/Q50_SceneBuilder.h"
#include "games/common/controller/CountedLevelRule.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using D = Q50::eQ50_BALL_DIRECTION;

// Plays Mini_Golf through its main controller, whose current level controller is the board on
// screen. A test starts a game with play, optionally from a saved level, then calls waitForBoard
// with the number of plays already made, and after that reads the board or answers it. The current
// board can change between plays, so the whole-game test asks for it again on each turn. That test
// also keeps its own copy of the level and compares it with the game's after every answer that can
// change it.
class Q50GameTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q50_SceneBuilder::registerScene();
    }
    Ref<Q50_MainController> play(std::optional<int32_t> savedLevel) {
        return Ref<Q50_MainController>(startGame<Q50_MainController>("Mini_Golf", savedLevel));
    }
    // The board being played, once it waits for the answer.
    Ref<Q50_LevelController> waitForBoard(const Ref<Q50_MainController>& g, int plays) {
        // The play count is part of the condition because a waiting board alone could still belong
        // to another play: with plays = 1, a board is accepted only once the game has counted one
        // play. After 720 steps without a match the caller gets an empty Ref, so each caller
        // checks the result before using it.
        const bool ok = rt->stepUntil(
            [&] {
                Q50_LevelController* b = g ? g->currentLevelController.get() : nullptr;
                return b && g->numberOfPlays == plays && b->isWaitingForAnswer();
            },
            60 * 12);
        return ok ? g->currentLevelController : Ref<Q50_LevelController>();
    }
    // Any button that is not the exit.
    static Q50_AnswerButton* wrongButton(const Q50_LevelController& b) {
        for (const auto& r : b.buttonController->answerButtons)
            if (Q50_AnswerButton* a = r.get(); a && !b.CheckAnswerCorrect(a)) return a;
        return nullptr;
    }
    static Q50_AnswerButton* rightButton(const Q50_LevelController& b) {
        // The block alone does not name one button, because a corner block has a button on two of
        // its sides: a 3 x 3 board has twelve buttons, three to a side. The direction settles
        // which side is meant.
        return b.buttonController->GetAnswerButton(b.correctAnswer->position, b.correctAswerDirection);
    }
};

TEST_F(Q50GameTest, AFirstGameStartsOnAThreeByThreeBoardWithOneDeflector) {
    Ref<Q50_MainController> g = play(std::nullopt);
    ASSERT_TRUE(g);
    // A tap while the board slides in is no answer.
    ASSERT_TRUE(rt->stepUntil([&] { return g->currentLevelController && !g->currentLevelController->buttonController->answerButtons.empty(); },
                              120));
    Ref<Q50_AnswerButton> early = g->currentLevelController->buttonController->answerButtons[0];
    // The handler is called directly, so the refusal must come from the game's own state and not
    // from the button being out of reach.
    early->OnAnswerClicked();
    EXPECT_FALSE(g->currentLevelController->isRunFinished());
    Ref<Q50_LevelController> b = waitForBoard(g, 0);
    ASSERT_TRUE(b);
    // The same button is looked at again once the board is waiting: the early tap must have left
    // no visible flag on it and started no ball.
    EXPECT_EQ(early->buttonFlag->alpha(), 0);
    EXPECT_EQ(playedCount("Q50_BallStart"), 0);
    EXPECT_EQ(b->xGridSize, 3);
    EXPECT_EQ(b->yGridSize, 3);
    EXPECT_EQ(b->createdObstacles.size(), 1u);
    EXPECT_FALSE(b->createdPassageEntrance);
    EXPECT_EQ(g->remainingPlaysText->text(), "1 / 5");
    // Twelve buttons, each beside its edge block.
    ASSERT_EQ(b->buttonController->answerButtons.size(), 12u);
    for (const auto& r : b->buttonController->answerButtons) {
        const engine::Vec3 at = r->transform()->position();
        const engine::Vec3 block = r->position->transform()->position();
        const Q50::BlockPosition s = Q50::step(r->direction);
        const engine::Vec3 dir{static_cast<float>(s.x), static_cast<float>(s.y), 0};
        const engine::Vec3 off = at - block;
        // Straight out from the block, a block and the gap away.
        EXPECT_NEAR(engine::Vec3::dot(off, dir), 200 + 50, 1.0f);
        EXPECT_NEAR(std::abs(off.x * dir.y - off.y * dir.x), 0, 1.0f);
    }
    // The ball waits on the entry button, outside the board.
    const Q50_Ball* ball = b->ball.get();
    // The ball's direction points the way it will travel, into the board, so the button it enters
    // by is on the opposite side of its first block.
    const engine::Vec3 entry = b->buttonController->GetAnswerButtonPosition(ball->position->position,
                                                                           Q50_LevelController::GetOppositeBallDirection(ball->direction));
    EXPECT_LT(engine::Vec3::distance(ball->transform()->position(), entry), 1.0f);
}

TEST_F(Q50GameTest, ASavedLevelAboveTheTableIsBroughtIntoIt) {
    Ref<Q50_MainController> g = play(31);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 25);
    Ref<Q50_LevelController> b = waitForBoard(g, 0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->xGridSize, 7);
}

TEST_F(Q50GameTest, TheLevelRuleCountsAnswersSinceTheLastChange) {
    // Each letter is one answer, r for right and w for wrong. Level 6 needs two right answers to
    // rise, and "rwr" reaches 7 because the wrong answer between them does not clear the right
    // count. Level 11 needs three. The ends hold: a wrong answer at 1 stays at 1, and right
    // answers at 25 stay at 25.
    struct Case {
        int32_t level;
        std::string answers;
        int32_t expected;
    } cases[] = {{1, "r", 2}, {3, "w", 2}, {1, "w", 1}, {5, "r", 6}, {6, "r", 6}, {6, "rwr", 7}, {6, "ww", 5},
                 {11, "rr", 11}, {11, "rrr", 12}, {25, "rrrrr", 25}, {25, "ww", 24}};
    Ref<Q50_MainController> g = play(1);
    ASSERT_TRUE(g);
    for (const Case& c : cases) {
        // Both counters are cleared with the level, or answers would carry over: the single right
        // answer of the case {6, "r"} would count towards the next case, which also starts at 6.
        g->level = c.level;
        g->currentCorrectAnswers = g->currentWrongAnswers = 0;
        for (char a : c.answers) g->applyLevelRule(a == 'r');
        EXPECT_EQ(g->level, c.expected) << c.level << " " << c.answers;
    }
}

TEST_F(Q50GameTest, AWholeGameOfFiveBoards) {
    Ref<Q50_MainController> g = play(4);
    ASSERT_TRUE(g);
    // These three values follow the level rule beside the game, so each board can be checked
    // against the level it should have.
    int32_t level = 4, sinceRight = 0, sinceWrong = 0;
    const bool answers[5] = {true, true, false, true, false};
    int hits = 0;
    int32_t lastPath = 0, lastHits = 0;
    for (int play = 0; play < 5; ++play) {
        Ref<Q50_LevelController> b = waitForBoard(g, play);
        ASSERT_TRUE(b) << play;
        // Levels count from 1 and table rows from 0.
        const auto& row = Q50_LevelConfigs::levelConfigs[static_cast<size_t>(level - 1)];
        EXPECT_EQ(levelOf(*g), level);
        EXPECT_EQ(b->xGridSize, row.xGridSize);
        EXPECT_EQ(g->remainingPlaysText->text(), std::to_string(play + 1) + " / 5");
        Q50_AnswerButton* pick = answers[play] ? rightButton(*b) : wrongButton(*b);
        ASSERT_TRUE(pick);
        tapControl(pick->button->gameObject());
        EXPECT_EQ(b->isAnswerCorrect, answers[play]);
        EXPECT_FALSE(b->isWaitingForAnswer());
        // Hits are summed over all five boards for the sound count at the end, while the path and
        // hit values are overwritten, so the final stats are compared with those read from the
        // fifth board.
        hits += b->numberOfObstacleHit;
        lastPath = b->longestPathTraveled;
        lastHits = b->numberOfObstacleHit;
        // The ball runs its true path to the true exit, whichever button was tapped.
        const auto last = b->usedPath.back();
        const engine::Vec3 exit = b->buttonController->GetAnswerButtonPosition(last.position, last.direction);
        // The board may go away while the test steps, so the condition tests the Ref before using
        // it and also stops when it is empty. The next line then fails the test instead of reading
        // through an empty Ref.
        ASSERT_TRUE(rt->stepUntil([&] { return !b || b->isRunFinished(); }, 60 * 30));
        ASSERT_TRUE(b);
        EXPECT_LT(engine::Vec3::distance(b->ball->transform()->position(), exit), 1.0f);
        if (play < 4) {
            const auto& r = Q50_LevelConfigs::levelConfigs[static_cast<size_t>(level - 1)];
            // The shared rule returns the change to add to the level and keeps its counts in the
            // two counters passed in; the clamp holds the result within the table's 25 rows.
            level = std::clamp(level + games::controller::countTowardsLevelChange(answers[play], sinceRight, sinceWrong, r.levelUpCriteria,
                                                                                  r.levelDownCriteria),
                               1, 25);
        }
    }
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);
    // The fifth answer (wrong) changes no level: the game ends at the fifth board's level.
    EXPECT_EQ(r->level, level);
    // The score is the table's value for the final level, not a sum over the boards.
    EXPECT_EQ(r->score, Q50_LevelConfigs::levelConfigs[static_cast<size_t>(level - 1)].levelScore);
    EXPECT_EQ(r->stat, lastPath);
    const IQRealtimeDB::StatData expected{{"longestPathTraveled", lastPath}, {"numberOfObstacleRemembered", lastHits}};
    EXPECT_EQ(lastStats("Mini_Golf"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{{"0-longestPathTraveled", "Longest distance ball traveled"},
                                                      {"1-numberOfObstacleRemembered", "Most number of obstacles remembered"}};
    EXPECT_EQ(lastStatDescriptions("Mini_Golf"), descriptions);
    EXPECT_EQ(playedCount("Q50_BallStart"), 5);
    EXPECT_EQ(playedCount("Q50_BallDrop"), 5);
    EXPECT_EQ(playedCount("Q50_BallHitObstacle"), hits);
}

} // namespace
