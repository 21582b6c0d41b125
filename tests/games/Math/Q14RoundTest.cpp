// Q14's rounds in its scene: numbers on the grid, tile taps, the answer, the timers.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_SceneBuilder.h"
#include "games/Math/Q14_Tile.h"
#include "games/Math/Q14_UIManager.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

// Calls the tiles and the manager directly instead of tapping the screen, which lets a test look
// at the state between two steps.
class Q14RoundTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q14_SceneBuilder::registerScene();
    }
    // Also sets ui, which slot1() and slot2() read. If the game does not start, it returns null
    // and ui keeps its old value, so a test has to assert the result before it uses the slots.
    Q14_GameManager* start(std::optional<int32_t> level = std::nullopt) {
        Q14_GameManager* g = startGame<Q14_GameManager>("Math", level);
        if (g) ui = g->_uiManager.get();
        return g;
    }
    // Steps until the grid has come in and the round time runs.
    bool waitForRound(Q14_GameManager* g, double maxSeconds = 5) {
        // Converts seconds to steps at 60 per second. It returns false if the round has not begun
        // by then.
        return rt->stepUntil([g] { return g->isRoundRunning(); }, static_cast<int>(maxSeconds * 60));
    }
    // A tile that shows n and can be picked.
    static Q14_Tile* tileShowing(Q14_GameManager* g, int32_t n) {
        for (auto& r : g->tiles)
            if (Q14_Tile* t = r.get(); t && t->_isEnable && t->number() == std::to_string(n)) return t;
        return nullptr;
    }
    std::string slot1() const { return ui->txtNumber->text(); }
    std::string slot2() const { return ui->txtNumber2->text(); }

    Q14_UIManager* ui = nullptr;
};

TEST_F(Q14RoundTest, TheRoundsNumbersLandOnEmptyTiles) {
    Q14_GameManager* g = start(10);
    ASSERT_TRUE(g);
    EXPECT_EQ(levelOf(*g), 10);
    ASSERT_EQ(g->tiles.size(), 36u);
    EXPECT_EQ(g->questionCount, 12);
    ASSERT_EQ(g->numberPool.size(), 24u);
    // Both lists are sorted as text because the place of a number on the grid is not fixed. They
    // are vectors and not sets, so a number that occurs twice in the pool must also be on two
    // tiles.
    std::vector<std::string> onTiles, pool;
    for (auto& t : g->tiles)
        if (t->hasNumber()) onTiles.push_back(t->number());
    for (int32_t n : g->numberPool) pool.push_back(std::to_string(n));
    std::sort(onTiles.begin(), onTiles.end());
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(onTiles, pool);  // 24 numbers, 12 tiles stay empty
}

TEST_F(Q14RoundTest, TheTimersStandStillWhileTheGridEntersAndLeaves) {
    Q14_GameManager* g = start();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->isRoundRunning());
    // Still within the entry of the grid, so both clocks must show their full start values.
    advance(0.9);
    EXPECT_FLOAT_EQ(g->generalTime, 60);
    EXPECT_FLOAT_EQ(g->levelTime, 12);
    ASSERT_TRUE(waitForRound(g));
    advance(2);
    // The wait ends on a whole step of about 0.017 seconds, so the clocks may be a step or so off;
    // 0.05 allows for about three.
    EXPECT_NEAR(g->generalTime, 58, 0.05);
    EXPECT_NEAR(g->levelTime, 10, 0.05);

    // Answer every pair: the round ends, the timers stop through the exit and the next entry.
    for (size_t i = 0; i < g->firstNumbers.size(); ++i) {
        // The first number is tapped before the second is looked up. If both are equal, the tapped
        // tile is already disabled and the lookup moves on to the other one.
        tileShowing(g, g->firstNumbers[i])->ChooseNumber();
        tileShowing(g, g->secondNumbers[i])->ChooseNumber();
        g->Submit();
    }
    EXPECT_EQ(levelOf(*g), 2);
    const float general = g->generalTime;
    // Falls within the exit of the old grid and the entry of the new one. The play clock must not
    // lose anything in this time, hence the exact comparison with the value stored before.
    advance(1.7);
    EXPECT_FLOAT_EQ(g->generalTime, general);
    EXPECT_EQ(g->questionCount, 4);
    ASSERT_TRUE(waitForRound(g, 1));
    EXPECT_FLOAT_EQ(g->levelTime, 15);
    EXPECT_TRUE(logged("Level changed to : 2"));
    EXPECT_TRUE(logged("Sound is played for state : WIN"));
}

TEST_F(Q14RoundTest, ATapFillsTheFirstEmptySlotAndAThirdTapIsRefused) {
    Q14_GameManager* g = start();
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForRound(g));
    Q14_Tile* a = tileShowing(g, g->firstNumbers[0]);
    a->ChooseNumber();
    EXPECT_EQ(slot1(), std::to_string(g->firstNumbers[0]));
    EXPECT_EQ(slot2(), "_");
    EXPECT_FALSE(a->_isEnable);
    a->ChooseNumber();  // a disabled tile does nothing
    EXPECT_EQ(slot2(), "_");
    // Taken from another pair on purpose: a tap fills a slot whether or not the numbers fit, and
    // only Submit compares them.
    Q14_Tile* b = tileShowing(g, g->secondNumbers[1]);
    b->ChooseNumber();
    Q14_Tile* c = tileShowing(g, g->firstNumbers[2]);
    ASSERT_TRUE(c);
    // With both slots full the tap must leave no trace. The tile stays enabled, the selection
    // keeps its two tiles and the second slot keeps its number.
    c->ChooseNumber();
    EXPECT_TRUE(c->_isEnable);
    EXPECT_EQ(g->selectedTiles.size(), 2u);
    EXPECT_EQ(slot2(), std::to_string(g->secondNumbers[1]));
    advance(1.1);
    EXPECT_FALSE(a->numberShown());  // the tapped numbers hide after their animation
    EXPECT_TRUE(c->numberShown());
}

TEST_F(Q14RoundTest, AWrongPairGivesItsTilesBackAndARightPairEmptiesThem) {
    Q14_GameManager* g = start();
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForRound(g));
    // A wrong pair: the first number twice (another tile), or with a partner that does not fit.
    Q14_Tile* a = tileShowing(g, g->firstNumbers[0]);
    a->ChooseNumber();
    Q14_Tile* b = nullptr;
    // Tile a is skipped because its own tap has disabled it. The test for a number comes before
    // std::stoi, which throws on an empty text, and the last tile that fits is kept.
    for (auto& r : g->tiles)
        if (r->_isEnable && r->hasNumber() &&
            Q14_GameManager::equationValue(static_cast<int16_t>(g->firstNumbers[0]), static_cast<int16_t>(std::stoi(r->number())),
                                           g->_operationSign) != g->_result)
            b = r.get();
    ASSERT_TRUE(b);
    b->ChooseNumber();
    // Five steps are less than a tenth of a second, so the tapped tiles are still in their hide
    // animation when Submit is called. The checks below show that the wrong answer ends this
    // animation and does not just let it run out.
    step(5);
    g->Submit();
    EXPECT_EQ(g->numberOfIncorrectAnswersTotal, 1);
    EXPECT_EQ(g->_wrongsCount, 1);
    EXPECT_TRUE(a->_isEnable && b->_isEnable);
    EXPECT_TRUE(a->numberShown() && b->numberShown());
    EXPECT_FALSE(a->_sequence.isActive());
    EXPECT_TRUE(a->hasNumber());
    EXPECT_EQ(slot1(), "_");
    EXPECT_EQ(slot2(), "_");
    EXPECT_TRUE(g->selectedTiles.empty());
    advance(1.1);
    EXPECT_TRUE(a->numberShown());  // its finished animation does not hide it later

    Q14_Tile* f = tileShowing(g, g->firstNumbers[0]);
    f->ChooseNumber();
    Q14_Tile* s = tileShowing(g, g->secondNumbers[0]);
    s->ChooseNumber();
    g->Submit();
    EXPECT_EQ(g->numberOfCorrectAnswersTotal, 1);
    EXPECT_FALSE(f->hasNumber());
    EXPECT_FALSE(f->_isEnable);
    // One correct pair of the three at level 1, so the round goes on and the level stays.
    EXPECT_EQ(levelOf(*g), 1);
}

TEST_F(Q14RoundTest, SubmitChecksTheSlotsAsSixteenBitNumbers) {
    // The order of the slots counts: 8 - 5 is 3, but 5 - 8 is -3 and wrong. A division by 0 is
    // wrong even when the wanted result is 0, because it yields -1. A slot that still shows "_" is
    // not an answer at all.
    struct Case {
        char op;
        int32_t result;
        const char* a;
        const char* b;
        bool correct;
    } cases[] = {
        {'+', 9, "4", "5", true},   {'+', 9, "4", "6", false}, {'-', 3, "8", "5", true},  {'-', 3, "5", "8", false},
        {'x', 24, "4", "6", true},  {':', 4, "12", "3", true}, {':', 4, "13", "3", false}, {':', 0, "0", "0", false},
        {':', 4, "16", "0", false}, {'+', 9, "_", "9", false},
    };
    Q14_GameManager* g = start();
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForRound(g));
    // Four of the cases are correct, while level 1 is complete after three.
    g->questionCount = 100;  // no round end here
    int corrects = 0, wrongs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << c.op << c.b << "=" << c.result);
        g->_operationSign = c.op;
        g->_result = c.result;
        // The texts are written straight into the slots without any tile being selected, so Submit
        // has to work from the texts.
        ui->txtNumber->setText(c.a);
        ui->txtNumber2->setText(c.b);
        g->Submit();
        // A pair with an empty slot raises neither counter.
        const bool counted = std::string(c.a) != "_";
        corrects += counted && c.correct;
        wrongs += counted && !c.correct;
        EXPECT_EQ(g->numberOfCorrectAnswersTotal, corrects);
        EXPECT_EQ(g->numberOfIncorrectAnswersTotal, wrongs);
        if (counted) {
            EXPECT_EQ(slot1(), "_");
        }
    }
    // 12 : 3 is the correct division; 13 : 3, 0 : 0 and 16 : 0 are the three wrong ones.
    EXPECT_EQ(g->numberOfCorrectDivision, 1);
    EXPECT_EQ(g->numberOfIncorrectDivision, 3);
    EXPECT_EQ(g->numberOfCorrectSubtraction, 1);
    EXPECT_EQ(g->numberOfIncorrectAddition, 1);
    // The click is heard on each Submit, also on the one with the empty slot that counts as no
    // answer.
    EXPECT_EQ(playedCount("Q14_ButtonClick"), static_cast<int>(std::size(cases)));
}

TEST_F(Q14RoundTest, TryAgainReloadsTheRoundWithoutALevelStep) {
    Q14_GameManager* g = start(3);
    ASSERT_TRUE(g);
    ASSERT_TRUE(waitForRound(g));
    // Leaves one number in a slot and one tile selected, so that the reload has something to
    // clear.
    tileShowing(g, g->firstNumbers[0])->ChooseNumber();
    g->TryAgainBtn();
    EXPECT_EQ(levelOf(*g), 3);
    EXPECT_EQ(slot1(), "_");
    EXPECT_TRUE(g->selectedTiles.empty());
    int withNumbers = 0;
    for (auto& t : g->tiles) withNumbers += t->hasNumber();
    // Level 3 asks for 5 pairs, which makes 10 numbers. The tile tapped before the reload must not
    // be missing from the count.
    EXPECT_EQ(withNumbers, 10);
    EXPECT_EQ(logCount("Level changed to"), 0);
    EXPECT_EQ(playedCount("Q14_ButtonClick"), 1);
}

} // namespace
