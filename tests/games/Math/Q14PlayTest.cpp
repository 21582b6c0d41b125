// A whole play of Q14 with scripted taps on the simulated clock: tiles found by the round's
// numbers, wrong pairs and an unanswered round mixed in, until the play time is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_SceneBuilder.h"
#include "games/Math/Q14_Tile.h"
#include "games/Math/Q14_UIManager.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;

// Drives the game only through taps on the screen and reads the manager's fields to decide where
// to tap.
class Q14PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q14_SceneBuilder::registerScene();
    }
    // Returns the first enabled tile with this number, or null. The besides parameter is needed
    // for pairs of equal numbers, such as 4 + 4: both tiles are looked up before either is tapped,
    // and without it the same tile would be found twice.
    static Q14_Tile* tileShowing(const Ref<Q14_GameManager>& g, int32_t n, const Q14_Tile* besides = nullptr) {
        for (auto& r : g->tiles)
            if (Q14_Tile* t = r.get(); t && t != besides && t->_isEnable && t->number() == std::to_string(n)) return t;
        return nullptr;
    }
    void tapTile(Q14_Tile* t) { tap(screenPointOfObject(t->gameObject())); }
    void pressSubmit(const Ref<Q14_GameManager>& g) { tapControl(g->_uiManager->submitBtn->gameObject()); }
};

TEST_F(Q14PlayTest, AWholePlayUntilThePlayTimeIsUsed) {
    Ref<Q14_GameManager> g = startGame<Q14_GameManager>("Math", 3);
    ASSERT_TRUE(g);
    // Counted per sign on the test's side and compared with the reported statistics at the end.
    std::map<char, int> corrects, wrongs;
    int32_t level = 3;
    int rounds = 0;
    bool sawElevenLogged = false;
    while (true) {
        // Waits through the grid's entry to the next running round or the end of the play. The Ref
        // is tested for null before each use, here and below, because the manager can go away
        // while the clock is stepped.
        ASSERT_TRUE(rt->stepUntil([&] { return !g || g->playEnded() || g->isRoundRunning(); }, 600));
        if (!g || g->playEnded()) break;
        ++rounds;
        // Keep the last seconds unanswered so that the play ends while nothing is pressed.
        if (rounds == 2 || g->generalTime < 10) {
            // The limit of 40 seconds at 60 steps each is longer than the longest round time, 27
            // seconds at level 10, so an unanswered round has to end within it.
            ASSERT_TRUE(rt->stepUntil([&] { return !g || g->playEnded() || !g->isRoundRunning(); }, 60 * 40));
            if (!g || g->playEnded()) break;
            level = std::max(1, level - 1);  // the round ran out
            continue;
        }
        const char op = g->_operationSign;
        // Odd rounds begin with one wrong pair. It does not end the round and its tiles become
        // free again, so the correct pairs below can still be played in full.
        if (rounds % 2 == 1) {
            // A wrong pair: the first number with a tile that does not complete it.
            Q14_Tile* a = tileShowing(g, g->firstNumbers[0]);
            ASSERT_TRUE(a);
            Q14_Tile* b = nullptr;
            // Keeps the last tile that fits, as there is no break. hasNumber() must be tested
            // before std::stoi, which throws on text without digits.
            for (auto& r : g->tiles)
                if (r.get() != a && r->_isEnable && r->hasNumber() &&
                    Q14_GameManager::equationValue(static_cast<int16_t>(g->firstNumbers[0]), static_cast<int16_t>(std::stoi(r->number())),
                                                   op) != g->_result)
                    b = r.get();
            ASSERT_TRUE(b);
            tapTile(a);
            tapTile(b);
            pressSubmit(g);
            ++wrongs[op];
        }
        // Copies, not references: the submits in the loop change the state of the round, and the
        // last one ends it.
        const auto first = g->firstNumbers, second = g->secondNumbers;
        for (size_t i = 0; i < first.size(); ++i) {
            Q14_Tile* a = tileShowing(g, first[i]);
            ASSERT_TRUE(a) << first[i];
            Q14_Tile* b = tileShowing(g, second[i], a);
            ASSERT_TRUE(b) << second[i];
            tapTile(a);
            tapTile(b);
            EXPECT_EQ(g->selectedTiles.size(), 2u);
            pressSubmit(g);
            ++corrects[op];
        }
        // The last correct pair ends the round at once, before the clock moves on.
        EXPECT_FALSE(g->isRoundRunning());
        // Finishing level 10 logs a step to 11 although the level itself stays at 10, which is why
        // the two are checked apart.
        if (level == 10) sawElevenLogged = true;
        level = std::min(10, level + 1);
        EXPECT_EQ(levelOf(*g), level);
    }
    ASSERT_TRUE(stepUntilGameOver(10));
    // More than four rounds guarantee that the mix was really played: wrong pairs in rounds 1 and
    // 3 and the unanswered round 2.
    EXPECT_GT(rounds, 4);

    auto r = lastResult();
    ASSERT_TRUE(r);
    // The score depends on the final level alone, not on the number of answers: a play that ends
    // at level 5 scores 570. Index 0 is a filler.
    const int scores[] = {0, 110, 240, 360, 475, 570, 695, 765, 870, 960, 1000};
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, scores[level]);
    int allCorrect = 0, allWrong = 0;
    for (auto& [op, n] : corrects) allCorrect += n;
    for (auto& [op, n] : wrongs) allWrong += n;
    EXPECT_EQ(r->stat, allCorrect);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    // Reading a sign that never came up inserts a 0 into the map, which matches the report, where
    // all ten keys are expected even for signs that were not played.
    const IQRealtimeDB::StatData expected{
        {"numberOfCorrectAnswersTotal", int32_t(allCorrect)},
        {"numberOfIncorrectAnswersTotal", int32_t(allWrong)},
        {"numberOfCorrectAddition", int32_t(corrects['+'])},
        {"numberOfCorrectSubtraction", int32_t(corrects['-'])},
        {"numberOfCorrectDivision", int32_t(corrects[':'])},
        {"numberOfCorrectMultiplication", int32_t(corrects['x'])},
        {"numberOfIncorrectAddition", int32_t(wrongs['+'])},
        {"numberOfIncorrectSubtraction", int32_t(wrongs['-'])},
        {"numberOfIncorrectDivision", int32_t(wrongs[':'])},
        {"numberOfIncorrectMultiplication", int32_t(wrongs['x'])},
    };
    EXPECT_EQ(lastStats("Math"), expected);
    auto descriptions = lastStatDescriptions("Math");
    ASSERT_EQ(descriptions.size(), 10u);
    // The number before the dash is the position in the list, from 0 to 9.
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectAnswersTotal", "Correct answers"}));
    EXPECT_EQ(descriptions[9], (std::pair<std::string, std::string>{"9-numberOfIncorrectMultiplication", "Incorrect multiplications"}));
    if (sawElevenLogged) {
        EXPECT_TRUE(logged("Level changed to : 11"));
    }
    EXPECT_TRUE(logged("Sound is played for state : GAME_OVER"));
    EXPECT_TRUE(logged("Sound is played for state : FAIL"));
    // One sound for each submitted pair, so the sound counts must equal the answer counts.
    EXPECT_EQ(playedCount("Q14_Correct"), allCorrect);
    EXPECT_EQ(playedCount("Q14_Wrong"), allWrong);
}

} // namespace
