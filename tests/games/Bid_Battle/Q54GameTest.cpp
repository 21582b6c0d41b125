// Bid_Battle on the simulated clock: the questions asked, the level counters, the pause after
// each answer, time-up and the end, and a whole play answered through the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/device/Haptics.h"
#include "games/Bid_Battle/Q54_GameManager.h"
#include "games/Bid_Battle/Q54_LevelConfigs.h"
#include "games/Bid_Battle/Q54_SceneBuilder.h"
#include "games/Bid_Battle/Q54_UIManager.h"
#include "games/common/controller/CountedLevelRule.h"
#include "tests/games/Bid_Battle/Q54ExpressionValue.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;

class Q54GameTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q54_SceneBuilder::registerScene();
        // mediumPulses() counts the whole history, so pulses from an earlier test must go.
        engine::Haptics::clearHistory();
    }
    // The game at a saved level, once its first question waits for an answer.
    Ref<Q54_GameManager> play(std::optional<int32_t> savedLevel) {
        Ref<Q54_GameManager> g(startGame<Q54_GameManager>("Bid_Battle", savedLevel));
        if (!g || !waitForQuestion(g)) return {};
        return g;
    }
    // Steps at 60 a second, so 5 s is at most 300 steps. The wait also stops when the game is gone
    // or its time is up, which is why the waiting flag is tested once more before true is
    // returned.
    bool waitForQuestion(const Ref<Q54_GameManager>& g, double seconds = 5) {
        return rt->stepUntil([&] { return !g || g->isWaitingForAnswer() || g->isTimeUp(); }, static_cast<int>(seconds * 60)) && g &&
               g->isWaitingForAnswer();
    }
    void tapSide(const Ref<Q54_GameManager>& g, int side) {
        tapControl(g->uiManager->answerButtons[static_cast<size_t>(side)]->gameObject());
    }
    static int shown(const Ref<engine::Text>& t) { return static_cast<int>(q54test::expressionValue(t->text())); }
    static int mediumPulses() {
        int n = 0;
        for (const auto& h : engine::Haptics::history()) n += h.type == engine::HapticType::MediumImpact ? 1 : 0;
        return n;
    }
};

TEST_F(Q54GameTest, ShownBidsDifferByOneToTenAndTheRightAnswerIsTheLargerSide) {
    for (int32_t level : {1, 4, 8, 12, 15}) {
        Ref<Q54_GameManager> g = play(level);
        ASSERT_TRUE(g) << level;
        ASSERT_EQ(levelOf(*g), level);
        for (int i = 0; i < 150; ++i) {
            g->AskQuestion();
            // The values come from the shown texts, not from the game's own fields, so a text that
            // disagrees with the answer index fails.
            const int left = shown(g->leftQuestionText), right = shown(g->rightQuestionText);
            SCOPED_TRACE(g->leftQuestionText->text() + " | " + g->rightQuestionText->text());
            EXPECT_NE(left, right);
            EXPECT_LE(std::abs(left - right), 10);
            // Index 0 is the left side and 1 the right: 24 against 31 expects 1.
            EXPECT_EQ(g->currentCorrectAnswerIndex, right > left ? 1 : 0);
            if (level == 1) {
                EXPECT_EQ(g->leftQuestionText->text().size(), 1u);
                EXPECT_EQ(g->rightQuestionText->text().size(), 1u);
            }
        }
        // Each level gets a fresh fixture. The pair is run by hand here, and the last SetUp() is
        // closed by the framework's own TearDown().
        TearDown();
        SetUp();
    }
}

// countAnswer() is called directly and the level set by hand, so one game serves every row. A
// wrong answer does not reset the right ones: in rwrr at level 2 the third right answer comes
// fourth, lifts the level to 3 and clears both counters. At level 1 the fortieth wrong answer
// clears them too, though the level cannot drop, so the r after it leaves 1 and 0.
TEST_F(Q54GameTest, LevelCountersAreCumulativeAndClearAtBothBounds) {
    struct Case {
        int32_t level;
        std::string answers;  // r right, w wrong
        std::vector<int32_t> levels;  // after each answer
        int32_t right, wrong;  // the counters at the end
    } cases[] = {
        {2, "rwrr", {2, 2, 2, 3}, 0, 0},         // the fourth answer is the third right one
        {2, "rwr", {2, 2, 2}, 2, 1},
        {4, "ww", {4, 3}, 0, 0},
        {15, "rrrrrr", {15, 15, 15, 15, 15, 15}, 0, 0},  // held at the top: cleared all the same
        {11, "w", {10}, 0, 0},
        {1, std::string(39, 'w'), std::vector<int32_t>(39, 1), 0, 39},  // level 1 needs 40
        {1, std::string(40, 'w') + "r", std::vector<int32_t>(41, 1), 1, 0},
    };
    Ref<Q54_GameManager> g = play(1);
    ASSERT_TRUE(g);
    for (const Case& c : cases) {
        g->level = c.level;
        // Counts left by the row before, such as 2 and 1 after rwr, would bring the next level
        // change early.
        g->currentCorrectAnswers = g->currentWrongAnswers = 0;
        std::vector<int32_t> levels;
        for (char a : c.answers) {
            g->countAnswer(a == 'r');
            levels.push_back(g->level);
        }
        EXPECT_EQ(levels, c.levels) << c.level << " " << c.answers;
        EXPECT_EQ(g->currentCorrectAnswers, c.right) << c.answers;
        EXPECT_EQ(g->currentWrongAnswers, c.wrong) << c.answers;
    }
}

TEST_F(Q54GameTest, TheSecondAfterAnAnswerDoesNotUseThePlayTime) {
    Ref<Q54_GameManager> g = play(std::nullopt);
    ASSERT_TRUE(g);
    advance(2);
    const float before = g->gameTime;
    EXPECT_NEAR(before, 43, 0.05);
    // The top bar shows the whole seconds left, cut towards zero.
    EXPECT_EQ(ui().topbarTimerText, std::to_string(static_cast<int>(before)));
    tapSide(g, g->currentCorrectAnswerIndex);
    EXPECT_FALSE(g->isWaitingForAnswer());
    EXPECT_FALSE(g->uiManager->answerButtons[0]->interactable());
    const float atAnswer = g->gameTime;
    EXPECT_NEAR(atAnswer, before, 0.05);
    advance(0.9);
    // Compared exactly, because no step of the pause may take from the clock. 0.9 s are covered
    // here and the next wait allows 0.3 s more, so the new question must come by about 1.2 s.
    EXPECT_EQ(g->gameTime, atAnswer);
    ASSERT_TRUE(waitForQuestion(g, 0.3));
    EXPECT_TRUE(g->uiManager->answerButtons[1]->interactable());
    advance(1);
    EXPECT_NEAR(g->gameTime, atAnswer - 1, 0.05);
    EXPECT_EQ(g->numberOfCorrectAnswers, 1);
    EXPECT_EQ(g->correctAnswerStreak, 1);
}

TEST_F(Q54GameTest, APlayWithoutAnswersEndsOnceAtTheStartingLevelsScore) {
    Ref<Q54_GameManager> g = play(6);
    ASSERT_TRUE(g);
    // 50 s of steps, a little more than the 45 or so that a play lasts.
    ASSERT_TRUE(rt->stepUntil([&] { return g->isTimeUp(); }, 60 * 50));
    EXPECT_FALSE(g->timerActive);
    EXPECT_FALSE(g->uiManager->answerButtons[0]->interactable());
    // Answers while the curtains close change nothing, and the timer never runs again.
    g->QuestionAnswered(0);
    g->QuestionAnswered(1);
    tapSide(g, 1);
    // Longer than the second's pause after an answer, so a timer restarted by one of these three
    // calls would show.
    advance(1.2);
    EXPECT_FALSE(g->timerActive);
    EXPECT_EQ(g->numberOfCorrectAnswers + g->numberOfWrongAnswers, 0);
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 6);
    EXPECT_EQ(r->score, 370);
    EXPECT_EQ(r->stat, 0);
    // With no answers at all the rate would be 0 / 0; it has to be stored as 0.
    const IQRealtimeDB::StatData zeros{{"numberOfSoldArts", int32_t(0)}, {"longestStreak", int32_t(0)}, {"successRate", int32_t(0)}};
    EXPECT_EQ(lastStats("Bid_Battle"), zeros);
    EXPECT_EQ(playedCount("Q54_CurtainMove"), 2);
    EXPECT_EQ(playedCount("Q54_QuestionAnswered"), 0);
}

TEST_F(Q54GameTest, ASavedLevelOutsideTheTableIsBroughtIntoIt) {
    for (auto [saved, expected] : {std::pair{40, 15}, std::pair{0, 1}}) {
        Ref<Q54_GameManager> g = play(saved);
        ASSERT_TRUE(g);
        EXPECT_EQ(levelOf(*g), expected);
        TearDown();
        SetUp();
    }
}

// A whole play through the buttons: right answers with a wrong one now and then, and a wrong
// last answer after a run of right ones.
TEST_F(Q54GameTest, AWholePlayAnsweredThroughTheButtons) {
    Ref<Q54_GameManager> g = play(3);
    ASSERT_TRUE(g);
    int32_t level = 3, right = 0, wrong = 0, sinceRight = 0, sinceWrong = 0;
    int answers = 0;
    bool lastWasWrong = false;
    while (g && !g->isTimeUp()) {
        if (!waitForQuestion(g, 3)) break;
        advance(0.5);  // the player reads the bids
        if (!g->isWaitingForAnswer()) break;
        // The last answer of the play is wrong, after a run of right ones.
        const bool answerRight = g->gameTime > 1.2f && answers % 6 != 5;
        const int side = answerRight ? g->currentCorrectAnswerIndex : 1 - g->currentCorrectAnswerIndex;
        tapSide(g, side);
        ++answers;
        (answerRight ? right : wrong) += 1;
        // Both criteria come from the row of the level before this answer, so the row is picked
        // before level changes.
        const auto& row = Q54_LevelConfigs::levelConfigs[static_cast<size_t>(level - 1)];
        level = std::clamp(level + games::controller::countTowardsLevelChange(answerRight, sinceRight, sinceWrong, row.levelUpCriteria,
                                                                              row.levelDownCriteria),
                           1, 15);
        EXPECT_EQ(levelOf(*g), level);
        lastWasWrong = !answerRight;
        if (!answerRight && g->gameTime <= 1.2f) break;  // no more answers: let the time run out
    }
    ASSERT_TRUE(lastWasWrong);
    // About 45 s at half a second a question gives some 90 answers; 40 is a loose floor that
    // catches a play cut short.
    EXPECT_GT(answers, 40);
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, Q54_LevelConfigs::levelConfigs[static_cast<size_t>(level - 1)].levelScore);
    EXPECT_EQ(r->stat, right);
    // The streak is expected at 0 after the wrong last answer, although runs of five right came
    // earlier. The rate is cut, not rounded: 5 of 6 gives 83.
    const IQRealtimeDB::StatData expected{{"numberOfSoldArts", int32_t(right)},
                                          {"longestStreak", int32_t(0)},
                                          {"successRate", int32_t(static_cast<float>(right) / static_cast<float>(right + wrong) * 100.0f)}};
    EXPECT_EQ(lastStats("Bid_Battle"), expected);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-numberOfSoldArts", "Number of sold arts"}, {"1-longestStreak", "Longest Streak"}, {"2-successRate", "Success Rate"}};
    EXPECT_EQ(lastStatDescriptions("Bid_Battle"), descriptions);
    // One of each per tap: a higher count would mean an answer was taken twice, a lower one that a
    // tap was lost.
    EXPECT_EQ(playedCount("Q54_QuestionAnswered"), answers);
    EXPECT_EQ(playedCount("Q54_HitToPad"), answers);
    EXPECT_EQ(mediumPulses(), answers);
    EXPECT_EQ(playedCount("Q54_CurtainMove"), 2);
    EXPECT_EQ(playedCount("Q54_CrowdNoise"), 1);
}

} // namespace
