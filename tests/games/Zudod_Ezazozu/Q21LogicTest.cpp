// Q21 without a scene: the generated level table, the counting and its clamps, and the
// wagons' question draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"
#include "games/Zudod_Ezazozu/Q21_WagonController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Q21_Scripts::Q21_GameManager;
using Q21_Scripts::Q21_Level;
using Q21_Scripts::Q21_WagonController;

// Nothing here loads a scene: the tests build a bare manager on the stack and set its fields by
// hand, or call the static question draw.
class Q21LogicTest : public qtest::EngineFixture {};

TEST_F(Q21LogicTest, TheGeneratedTableIsTheLevelTable) {
    // The rows below fill these members by position, so swapping two float members would compare
    // the wrong columns without a compile error.
    struct Row {
        float background, answer, waiting, height, giveBack;
        int32_t questions, wrongChances;
        float window;
    };
    const std::array<Row, 16> rows{{
        {0.15f, 0.7f, 2.5f, 2, 1.2f, 2, 1, 1},       {0.4f, 0.95f, 2.3f, 2.25f, 1.0f, 3, 1, 1.25f},
        {0.65f, 1.2f, 2.3f, 2.5f, 0.8f, 3, 1, 1.5f}, {0.9f, 1.45f, 2.1f, 2.75f, 0.6f, 4, 1, 1.75f},
        {1.0f, 1.55f, 2.1f, 3, 0.5f, 4, 2, 1.85f},   {1.1f, 1.65f, 1.9f, 3.25f, 0.5f, 5, 2, 1.95f},
        {1.2f, 1.75f, 1.9f, 3.5f, 0.5f, 5, 2, 2.05f}, {1.3f, 1.85f, 1.7f, 3.75f, 0.5f, 6, 2, 2.15f},
        {1.4f, 1.95f, 1.7f, 4, 0.5f, 6, 2, 2.25f},   {1.45f, 2.0f, 1.5f, 4.25f, 0.5f, 7, 3, 2.35f},
        {1.5f, 2.05f, 1.5f, 4.5f, 0.5f, 7, 3, 2.45f}, {1.55f, 2.1f, 1.3f, 4.75f, 0.5f, 8, 3, 2.55f},
        {1.6f, 2.15f, 1.3f, 5, 0.5f, 8, 3, 2.65f},   {1.65f, 2.2f, 1.1f, 5, 0.5f, 9, 3, 2.75f},
        {1.7f, 2.25f, 1.1f, 5, 0.5f, 9, 4, 2.85f},   {1.75f, 2.3f, 0.9f, 5, 0.5f, 10, 4, 2.95f},
    }};
    Q21_GameManager gm;
    gm.GenerateLevels();
    // Stops the test here if the table is shorter, as the loop reads every level up to 16. Levels
    // count from 1 but rows from 0, hence the L - 1.
    ASSERT_EQ(gm.levels.lastLevel(), 16);
    constexpr float eps = 1e-4f;
    for (int L = 1; L <= 16; ++L) {
        const Q21_Level& r = gm.levels[L];
        const Row& e = rows[static_cast<size_t>(L - 1)];
        EXPECT_NEAR(r.BackgroundSpeed, e.background, eps) << "level " << L;
        EXPECT_NEAR(r.AnswerSpeed, e.answer, eps) << "level " << L;
        EXPECT_NEAR(r.WagonWaitingTime, e.waiting, eps) << "level " << L;
        EXPECT_NEAR(r.AnswerObjectHeight, e.height, eps) << "level " << L;
        EXPECT_NEAR(r.AnswerIndexReturnTime, e.giveBack, eps) << "level " << L;
        EXPECT_EQ(r.QuestionCount, e.questions) << "level " << L;
        EXPECT_EQ(r.WrongChanceCount, e.wrongChances) << "level " << L;
        EXPECT_NEAR(r.WindowAnimSpeed, e.window, eps) << "level " << L;
    }
    // The running sums are single precision: level 16's waiting time is 2.5 less eight
    // float steps of 0.2, not the double value.
    float waiting = 2.5f;
    // The waiting time falls at each even level, 2 to 16, which makes eight steps. The comparison
    // is exact, so the subtraction has to be repeated step by step; 2.5f - 1.6f could round
    // differently.
    for (int i = 0; i < 8; ++i) waiting -= 0.2f;
    EXPECT_EQ(gm.levels[16].WagonWaitingTime, waiting);
    EXPECT_EQ(gm.levelScores.size(), 16u);
    // Scores are indexed from 0, so 15 is level 16.
    EXPECT_EQ(gm.levelScoreAt(15), 990);
}

TEST_F(Q21LogicTest, CountingClampsAndTheBestStreakMovesOnlyOnAWrongAnswer) {
    Q21_GameManager gm;
    // Only the counting is called, without the level checks that follow it in play, so no level
    // change resets the counts between answers.
    gm._questionCount = 3;
    gm._wrongChanceCount = 1;
    for (int i = 0; i < 5; ++i) gm.IncDecScore(true);
    EXPECT_EQ(gm._correctCount, 3);  // clamped to the questions
    EXPECT_EQ(gm.numberOfCorrectAnswers, 5);
    EXPECT_EQ(gm.currentStreakCorrectAnswers, 5);
    // Five right answers are running, yet the best streak is still 0: it is not updated while a
    // streak grows.
    EXPECT_EQ(gm.bestStreakCorrectAnswers, 0);
    // The first wrong answer stores the streak of 5 and clears it. The second arrives with a
    // streak of 0 and must not overwrite the 5.
    gm.IncDecScore(false);
    gm.IncDecScore(false);
    EXPECT_EQ(gm._wrongCount, 1);  // clamped to the wrong chances
    EXPECT_EQ(gm.numberOfIncorrectAnswers, 2);
    EXPECT_EQ(gm.bestStreakCorrectAnswers, 5);
    EXPECT_EQ(gm.currentStreakCorrectAnswers, 0);
    gm.IncDecScore(true);
    gm.IncDecScore(true);
    EXPECT_EQ(gm.bestStreakCorrectAnswers, 5);  // a streak that no wrong answer ended does not count
}

TEST_F(Q21LogicTest, QuestionsFollowTheirDrawsAtEveryLevel) {
    // A fixed seed repeats the same draws on each run, so the sign counts checked at the end do
    // not vary by chance.
    engine::Random::seed(21);
    int seen[4] = {};
    for (int32_t L = 1; L <= 16; ++L) {
        for (int n = 0; n < 600; ++n) {
            const Q21_WagonController::Question q = Q21_WagonController::drawQuestion(L);
            switch (q.sign) {
            case '+':
                ++seen[0];
                // Upper bounds are exclusive: level 1 adds numbers from 1 to 5, level 16 from 16
                // to 35.
                EXPECT_TRUE(q.number >= L && q.number < 2 * L + 4 && q.number2 >= L && q.number2 < 2 * L + 4);
                EXPECT_EQ(q.answer, q.number + q.number2);
                break;
            case '-':
                ++seen[1];
                // The smallest first number is L + 5 and the largest second is L + 3, so the
                // answer is at least 2; at level 1 that is 6 - 4.
                EXPECT_TRUE(q.number >= L + 5 && q.number < 3 * L + 9 && q.number2 >= L && q.number2 < L + 4);
                EXPECT_GT(q.answer, 0) << q.number << "-" << q.number2;
                EXPECT_EQ(q.answer, q.number - q.number2);
                break;
            case 'x':
                ++seen[2];
                // Factors do not grow with the level, so products stay between 2 and 81.
                EXPECT_TRUE(q.number >= 2 && q.number < 10 && q.number2 >= 1 && q.number2 < 10);
                EXPECT_EQ(q.answer, q.number * q.number2);
                break;
            case ':':
                ++seen[3];
                // The divisor and the answer are the bounded values, and the dividend is their
                // product, such as 56 : 8 = 7, so no division leaves a remainder.
                EXPECT_TRUE(q.number2 >= 2 && q.number2 < 10 && q.answer >= 2 && q.answer < 10);
                EXPECT_EQ(q.number, q.answer * q.number2);
                break;
            default: ADD_FAILURE() << "sign " << q.sign;
            }
        }
    }
    // 16 levels of 600 draws give 9600 questions, 2400 per sign if split evenly; the bound leaves
    // room for random spread but catches a sign that is rarely drawn.
    for (int s : seen) EXPECT_GT(s, 2000);
}

} // namespace
