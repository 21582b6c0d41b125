/*
 * Checks the equation generator from two sides. One test draws many seeded equations of each type
 * and tests their properties: the text shape, a whole value of 0 or more, an upper bound, and
 * agreement with expressionValue, which works the value out from the text. Another reseeds
 * engine::Random and repeats the draws by hand, so a changed order or range of draws shows up as a
 * different text. The rest pin the error for unknown types and the level table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "games/Bid_Battle/Q54_EquationGenerator.h"
#include "games/Bid_Battle/Q54_LevelConfigs.h"
#include "tests/games/Bid_Battle/Q54ExpressionValue.h"

namespace {

using Q54::Q54_equationType;
using T = Q54_equationType;

// The text shape of each type: plain decimal operands joined by " op ".
const std::regex& shapeOf(T type) {
    // No operand may start with 0, so 0 itself is ruled out except as a single digit. The patterns
    // carry no anchors, because regex_match already demands that the whole text fits.
    static const std::regex single("[0-9]"), twoDigit("[1-9][0-9]+"), twoOps("[1-9][0-9]* [+-] [1-9][0-9]*"),
        fourOps("[1-9][0-9]* [-+*/] [1-9][0-9]*"), oneParen("\\([1-9][0-9]* [-+*/] [1-9][0-9]*\\) [-+*/] [1-9][0-9]*"),
        twoParen("\\(\\([1-9][0-9]* [-+*/] [1-9][0-9]*\\) [-+*/] [1-9][0-9]*\\) [-+*/] [1-9][0-9]*");
    switch (type) {
    case T::SINGLE_DIGIT: return single;
    case T::TWO_DIGIT: return twoDigit;
    case T::TWO_OPS: return twoOps;
    case T::FOUR_OPS: return fourOps;
    case T::ONE_PARENTHESIS: return oneParen;
    default: return twoParen;
    }
}

TEST(Q54EquationGeneratorTest, EveryTypeGivesWholeNonNegativeValuesInItsForm) {
    const Q54_EquationGenerator gen;
    for (int M : {10, 30, 40, 50}) {
        for (int t = 0; t <= 5; ++t) {
            const auto type = static_cast<T>(t);
            for (uint64_t seed = 1; seed <= 400; ++seed) {
                // The factor keeps the seeds of different rounds and M apart: round 1 gives 7929
                // for M 10 and 7949 for M 30, round 2 starts at 15848.
                engine::Random::seed(seed * 7919 + static_cast<uint64_t>(M));
                const Q54_Equation e = gen.GenerateEquation(type, M);
                SCOPED_TRACE(e.equationString + " (type " + std::to_string(t) + ", M " + std::to_string(M) + ")");
                EXPECT_EQ(e.equationType, type);
                EXPECT_EQ(std::fmod(e.equationAnswer, 1.0f), 0.0f);
                EXPECT_GE(e.equationAnswer, 0.0f);
                EXPECT_TRUE(std::regex_match(e.equationString, shapeOf(type)));
                EXPECT_EQ(q54test::expressionValue(e.equationString), e.equationAnswer);
                switch (type) {
                case T::SINGLE_DIGIT: EXPECT_LE(e.equationAnswer, 9); break;
                case T::TWO_DIGIT:
                    EXPECT_GE(e.equationAnswer, 10);
                    // M 30 allows 10 to 29. At M 10 the range is empty and the draw falls back to
                    // its lower end, hence the floor of 10.
                    EXPECT_LE(e.equationAnswer, static_cast<float>(std::max(M - 1, 10)));
                    break;
                case T::TWO_OPS:
                // M itself can be reached: with M 30 and a first operand of 29 the second is drawn
                // from an empty range and becomes 1, giving 30.
                case T::FOUR_OPS: EXPECT_LE(e.equationAnswer, static_cast<float>(M)); break;
                case T::ONE_PARENTHESIS: EXPECT_LE(e.equationAnswer, static_cast<float>(M + 2)); break;
                case T::TWO_PARENTHESIS: EXPECT_LE(e.equationAnswer, static_cast<float>(M + 3)); break;
                }
            }
        }
    }
}

// The draws of one expression, replayed from the same seed in the order the game makes
// them: R(a, b) gives a to b - 1, a when b <= a.
int R(int a, int b) { return engine::Random::range(a, b); }

std::string twoOpsByHand(int M) {
    const int op = R(0, 2);
    const int a = R(1, M);
    // b stays below a, except that a = 1 gives b = 1, so the difference does not drop under 0.
    if (op == 1) return std::to_string(a) + " - " + std::to_string(R(1, a));
    return std::to_string(a) + " + " + std::to_string(R(1, M - a));
}

std::string fourOpsByHand(int M, float& value) {
    const int op = R(0, 4);
    int a = R(1, M);
    if (op == 0) {
        const int b = R(1, M - a);
        value = static_cast<float>(a + b);
        return std::to_string(a) + " + " + std::to_string(b);
    }
    if (op == 1) {
        const int b = R(1, a);
        value = static_cast<float>(a - b);
        return std::to_string(a) + " - " + std::to_string(b);
    }
    if (op == 2) {
        // Whole division keeps the product within M: for M 30 and a 7, M / a is 4, b is at most 3
        // and the product at most 21. From a = 11 on, b can only be 1.
        const int b = R(1, M / a);
        value = static_cast<float>(a * b);
        return std::to_string(a) + " * " + std::to_string(b);
    }
    int b = R(1, a);
    // Both operands are drawn again, not just b, and each extra draw moves the stream. 12 / 5
    // leaves 2 and is dropped, 12 / 4 stays. b is at least 1, so the remainder is defined.
    while (a % b != 0) {
        a = R(1, M);
        b = R(1, a);
    }
    value = static_cast<float>(a / b);
    return std::to_string(a) + " / " + std::to_string(b);
}

std::string oneParenthesisByHand(int M, float& value) {
    float inner = 0;
    const std::string in = fourOpsByHand(M, inner);
    const int op = R(0, 4);
    static const char* ops[] = {" + ", " - ", " * ", " / "};
    for (;;) {
        // Only c is drawn again; the inner expression and the operator stay. c = 1 passes both
        // tests whatever the operator, as inner is at most M, so the loop can end.
        const int c = R(1, M);
        const float fc = static_cast<float>(c);
        if (op == 3 && std::fmod(inner / fc, 1.0f) != 0) continue;
        const float v = op == 0 ? inner + fc : op == 1 ? inner - fc : op == 2 ? inner * fc : inner / fc;
        // There is no lower limit here: 3 - 8 comes back as -5, and the caller has to repeat the
        // whole draw.
        if (v <= static_cast<float>(M + 2)) {
            value = v;
            return "(" + in + ")" + ops[op] + std::to_string(c);
        }
    }
}

TEST(Q54EquationGeneratorTest, DrawsInTheGamesOrder) {
    const Q54_EquationGenerator gen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        for (int M : {30, 50}) {
            engine::Random::seed(seed);
            const std::string twoOps = gen.GenerateEquation(T::TWO_OPS, M).equationString;
            engine::Random::seed(seed);
            EXPECT_EQ(twoOps, twoOpsByHand(M));

            engine::Random::seed(seed);
            const std::string fourOps = gen.GenerateEquation(T::FOUR_OPS, M).equationString;
            engine::Random::seed(seed);
            float v = 0;
            EXPECT_EQ(fourOps, fourOpsByHand(M, v));

            // A parenthesised expression below 0 is drawn again whole from the same stream.
            engine::Random::seed(seed);
            const std::string paren = gen.GenerateEquation(T::ONE_PARENTHESIS, M).equationString;
            engine::Random::seed(seed);
            std::string byHand = oneParenthesisByHand(M, v);
            while (v < 0) byHand = oneParenthesisByHand(M, v);
            EXPECT_EQ(paren, byHand);

            engine::Random::seed(seed);
            const std::string digit = gen.GenerateEquation(T::TWO_DIGIT, M).equationString;
            engine::Random::seed(seed);
            EXPECT_EQ(digit, std::to_string(R(10, M)));
        }
    }
}

TEST(Q54EquationGeneratorTest, ATypeOutsideTheSixIsAProgrammingError) {
    const Q54_EquationGenerator gen;
    EXPECT_THROW(gen.GenerateEquation(static_cast<T>(6), 30), std::out_of_range);
    EXPECT_THROW(gen.GenerateEquation(static_cast<T>(-1), 30), std::out_of_range);
}

TEST(Q54LevelConfigsTest, FifteenRowsCountedFromOne) {
    const auto& rows = Q54_LevelConfigs::levelConfigs;
    // Stops the test on a short table, since rows 11 and 14 are read by index below.
    ASSERT_EQ(rows.size(), 15u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].levelIndex, static_cast<int32_t>(i + 1));
        if (i > 0) {
            EXPECT_GT(rows[i].levelScore, rows[i - 1].levelScore);
        }
    }
    EXPECT_EQ(rows[0].firstEquationType, T::SINGLE_DIGIT);
    EXPECT_EQ(rows[0].levelDownCriteria, 40);
    EXPECT_EQ(rows[0].levelScore, 155);
    EXPECT_EQ(rows[11].firstEquationType, T::TWO_PARENTHESIS);
    EXPECT_EQ(rows[11].secondEquationType, T::ONE_PARENTHESIS);
    EXPECT_EQ(rows[14].levelScore, 1000);
}

} // namespace
