// Q14's level records, operations, number generator and answer check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_NumberGenerator.h"
#include "tests/support/EngineFixture.h"

using engine::Random;

namespace {

// Adds nothing to EngineFixture. The tests below build their managers and generators directly, so
// no scene is loaded.
class Q14LogicTest : public qtest::EngineFixture {};

// The upper bound of the first numbers that the controller passes for an operation.
int32_t upperBound(char op, int32_t level) {
    // Subtraction falls to the default 0, since its first numbers come from the result and not
    // from a range. At level 1, '+' gives 11 and ':' gives 24; at level 10 they give 56 and 69.
    switch (op) {
    case '+': return 5 * level + 6;
    case ':': return 5 * level + 19;
    case 'x': return 11;
    default: return 0;
    }
}
int32_t lowerBound(char op, int32_t level) { return op == '+' ? level : 1; }

// A round's result and first numbers, drawn as the controller draws them, from a seed.
struct Drawn {
    int32_t result = 0;
    std::vector<int32_t> first;
};
// The order is part of the result. The seed comes first, then the draw for the result, then the
// draws for the first numbers, all from one shared stream. questionCount has to be set before the
// draws because it fixes how many first numbers come back. A replay that swaps these steps gets
// other numbers from the same seed.
Drawn drawRound(char op, int32_t level, uint64_t seed) {
    Random::seed(seed);
    Q14_NumberGenerator gen;
    gen.questionCount = level + 2;
    Drawn d;
    d.result = gen.GetRandomResult(op, level, upperBound(op, level));
    d.first = gen.GetFirstNumbers(lowerBound(op, level), upperBound(op, level), level, d.result, op);
    return d;
}

TEST_F(Q14LogicTest, LevelRecordsAndTheOperationOfEachLevel) {
    Q14_GameManager gm;
    gm.GenerateLevels();
    // Index 0 is a filler in both tables, so that the index is the level itself.
    const int questions[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const float times[] = {0, 12, 15, 15, 18, 18, 21, 21, 24, 24, 27};
    for (int l = 1; l <= 10; ++l) {
        EXPECT_EQ(gm.levels[l].QuestionCount, questions[l]) << l;
        EXPECT_EQ(gm.levels[l].Time, times[l]) << l;
    }
    for (int l = 1; l <= 10; ++l) {
        gm._level = l;
        std::set<char> seen;
        // With signs drawn about evenly, 200 draws make it practically impossible to miss one of
        // four. Levels 1 to 3 expect only '+' and '-', levels 4 to 6 only ':' and 'x', and levels
        // from 7 on expect all four.
        for (int i = 0; i < 200; ++i) seen.insert(gm.RandomOperationSign());
        const std::set<char> expected = l < 4 ? std::set<char>{'+', '-'} : l <= 6 ? std::set<char>{':', 'x'}
                                                                                  : std::set<char>{'+', '-', ':', 'x'};
        EXPECT_EQ(seen, expected) << "level " << l;
    }
}

TEST_F(Q14LogicTest, EveryDrawnPairCompletesTheEquation) {
    for (char op : {'+', '-', ':', 'x'}) {
        for (int32_t level = 1; level <= 10; ++level) {
            for (uint64_t seed : {1u, 7u, 99u, 2024u}) {
                SCOPED_TRACE(testing::Message() << op << " level " << level << " seed " << seed);
                const auto [result, first] = drawRound(op, level, seed);
                // A fresh generator is enough here, since the second numbers follow from the first
                // numbers, the result and the sign. The two lists run in parallel: second[i]
                // belongs to first[i].
                auto second = Q14_NumberGenerator{}.GetSecondNumbers(first, result, op);
                ASSERT_EQ(static_cast<int>(first.size()), level + 2);
                ASSERT_EQ(second.size(), first.size());
                for (size_t i = 0; i < first.size(); ++i) {
                    const int32_t value = Q14_GameManager::equationValue(static_cast<int16_t>(first[i]),
                                                                         static_cast<int16_t>(second[i]), op);
                    EXPECT_EQ(value, result) << first[i] << op << second[i];
                    // A partner of 0 would complete some sums but could not serve as a divisor, so
                    // it is ruled out for every sign.
                    EXPECT_GT(second[i], 0);
                }
                if (op == '+') {
                    // At level 1 a sum lies from 6 to 9, at level 10 from 24 to 54.
                    EXPECT_GE(result, 2 * level + 4);
                    EXPECT_LT(result, 5 * level + 5);
                } else if (op == 'x') {
                    EXPECT_EQ(result % 2, 0);
                }
            }
        }
    }
}

// The first numbers of '+' and 'x' as the rules say, drawn from the same stream: redraws for
// the operation's own rules, then duplicates rejected while the budget of 5 lasts.
std::vector<int32_t> modelFirstNumbers(int32_t min, int32_t max, int32_t level, int32_t result, char op, int count) {
    // Consumes exactly one number of the stream per attempt, rejected or not. That keeps it in
    // step with the generator, so one extra or missing draw would shift every later value.
    std::vector<int32_t> out;
    int budget = 5;
    auto ends79 = [](int32_t v) { return v % 10 == 7 || v % 10 == 9; };
    while (static_cast<int>(out.size()) < count) {
        int32_t c = Random::range(min, max);
        // These redraws leave the budget alone. With level 1 and result 9, a 2 is drawn again
        // because its partner is 7, while a 4 passes with partner 5. At level 10 the rule about
        // the endings no longer applies and only c < result remains.
        if (op == '+' && (c >= result || (level <= 9 && (ends79(c) || ends79(result - c))))) continue;
        // The lower bound for 'x' is 1, so c is not 0 and the remainder is defined.
        if (op == 'x' && result % c != 0) continue;
        // A sum also counts the mirrored pair as a duplicate: once 4 is taken for result 9, a 5 is
        // rejected because 9 - 5 is already in the list.
        bool dup = std::count(out.begin(), out.end(), c) > 0 || (op == '+' && std::count(out.begin(), out.end(), result - c) > 0);
        // After five rejections since the last accepted number, the sixth duplicate goes in and
        // the budget is refilled. Without that way out the loop would never end when fewer
        // distinct values exist than numbers are wanted.
        if (dup && budget > 0) {
            --budget;
            continue;
        }
        out.push_back(c);
        budget = 5;
    }
    return out;
}

TEST_F(Q14LogicTest, TheDuplicateBudgetLetsARepeatThroughOnlyAfterFiveRejections) {
    int repeats = 0;
    for (char op : {'+', 'x'}) {
        for (int32_t level : {1, 5, 10}) {
            for (uint64_t seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(testing::Message() << op << " level " << level << " seed " << seed);
                const int32_t max = upperBound(op, level);
                const auto [result, drawn] = drawRound(op, level, seed);
                // The same stream again, through the model.
                Random::seed(seed);
                Q14_NumberGenerator replay;
                // The result has to be drawn again first, even though it is known, because this
                // moves the stream to the point where the first numbers begin.
                EXPECT_EQ(replay.GetRandomResult(op, level, max), result);
                EXPECT_EQ(modelFirstNumbers(lowerBound(op, level), max, level, result, op, level + 2), drawn);
                std::set<int32_t> distinct(drawn.begin(), drawn.end());
                if (distinct.size() < drawn.size()) ++repeats;
            }
        }
    }
    // At level 10, 'x' has fewer divisors of its result than the 12 pairs it asks for.
    EXPECT_GT(repeats, 0);
}

TEST_F(Q14LogicTest, SubtractionMayRepeatAFirstNumberAndDrawsFromItsCandidates) {
    bool repeated = false;
    for (uint64_t seed = 1; seed <= 200 && !repeated; ++seed) {
        Random::seed(seed);
        Q14_NumberGenerator gen;
        gen.questionCount = 3;
        const int32_t result = gen.GetRandomResult('-', 1, 0);
        ASSERT_GE(result, 1);
        ASSERT_LT(result, 5);
        auto first = gen.GetFirstNumbers(1, 0, 1, result, '-');
        // Each first number exceeds the result, so the second number, first minus result, is at
        // least 1. For result 3 the allowed values are 4 to 11. The loop over the seeds stops at
        // the first repeat, as subtraction has no duplicate check to model.
        for (int32_t f : first) {
            EXPECT_GT(f, result);
            EXPECT_LE(f, result + 8);
        }
        repeated = std::set<int32_t>(first.begin(), first.end()).size() < first.size();
    }
    EXPECT_TRUE(repeated);
}

TEST_F(Q14LogicTest, DivisionFirstNumbersAreMultiplesOfTheResultWithinTheBound) {
    for (int32_t level = 1; level <= 10; ++level) {
        Random::seed(static_cast<uint64_t>(level) * 31);
        Q14_NumberGenerator gen;
        gen.questionCount = level + 2;
        const int32_t max = upperBound(':', level);
        const int32_t result = gen.GetRandomResult(':', level, max);
        EXPECT_GE(result, 2);
        // The limit leaves room for as many different multiples as there are questions. At level 1
        // it is 24 / 3 = 8, and 8, 16 and 24 all fit; at level 10 it is 69 / 12 = 5, and 12 * 5 =
        // 60 still fits.
        EXPECT_LE(result, max / (level + 2));
        for (int32_t f : gen.GetFirstNumbers(1, max, level, result, ':')) {
            EXPECT_EQ(f % result, 0);
            EXPECT_LE(f, max);
        }
    }
}

TEST_F(Q14LogicTest, TheAnswerCheck) {
    // For ':' a value of -1 stands for "no whole quotient", both with a remainder (13 : 3) and
    // with divisor 0. A dividend of 0 is an ordinary case and gives 0. Subtraction keeps its sign,
    // so 4 - 9 is a real -5.
    struct Case {
        int16_t a, b;
        char op;
        int32_t value;
    } cases[] = {
        {3, 4, '+', 7},  {9, 4, '-', 5},   {4, 9, '-', -5}, {6, 7, 'x', 42}, {1, 36, 'x', 36},
        {12, 3, ':', 4}, {13, 3, ':', -1}, {12, 0, ':', -1}, {0, 5, ':', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Q14_GameManager::equationValue(c.a, c.b, c.op), c.value) << c.a << c.op << c.b;
}

} // namespace
