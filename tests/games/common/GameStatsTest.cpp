/*
 * Checks how a game's counters become its saved statistics and the one headline number on its
 * result. The first description key names the headline, its stored value is turned into a whole
 * number, and that number lands in the result's stat. The plain tests cover the name, the number
 * and the percent helpers by themselves; the fixture tests run recordStats against the headless
 * runtime and read back what was saved and logged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/common/GameStats.h"
#include "tests/support/GameHarness.h"

namespace {

using Value = IQRealtimeDB::StatValue;

TEST(GameStatsTest, HeadlineNameIsTheLettersOfTheFirstKey) {
    EXPECT_EQ(games::headlineStatName({{"0-numberOfCorrectMoves", "a"}, {"1-numberOfFalseMoves", "b"}}),
              "numberOfCorrectMoves");
    // Everything but letters is dropped, not just the numeric prefix: 12-best_Streak loses 12- and
    // the underscore and gives bestStreak.
    EXPECT_EQ(games::headlineStatName({{"12-best_Streak", "a"}}), "bestStreak");
    EXPECT_EQ(games::headlineStatName({}), "");
}

// The accepted values cover integers, a float without a fraction and digits in a string. NaN,
// infinity and 1e19, which is above the int64_t maximum of about 9.2e18, must give no value
// instead of an undefined conversion.
TEST(GameStatsTest, WholeNumbersAsTheirTextWouldParse) {
    struct Case {
        Value value;
        std::optional<int64_t> expected;
    } cases[] = {
        {int32_t(0), 0},
        {int32_t(-7), -7},
        {int64_t(1) << 40, int64_t(1) << 40},
        {3.0f, 3},
        {2.5f, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {1e19, std::nullopt},
        {std::string("42"), 42},
        {std::string("4 2"), std::nullopt},
        {std::string(""), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(games::wholeNumber(c.value), c.expected);
}

// The fraction is cut and not rounded: 29 of 30 is 96.67 and gives 96, 2 of 3 gives 66. A total of
// 0 gives 0, whatever the count.
TEST(GameStatsTest, SuccessRatesAreCutSinglePrecisionPercents) {
    struct Case {
        int32_t count, total, expected;
    } cases[] = {
        {0, 0, 0}, {3, 0, 0}, {0, 5, 0}, {29, 30, 96}, {7, 10, 70}, {1, 3, 33}, {2, 3, 66}, {46, 50, 92}, {50, 50, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(games::truncatedPercent(c.count, c.total), c.expected) << c.count << " of " << c.total;
}

class RecordStatsTest : public qtest::GameHarness {};

TEST_F(RecordStatsTest, SavesInOrderAndSetsTheHeadline) {
    GameScoreViewModel result;
    result.gameId = "Math";
    // Starting at 99 makes the later 0 prove that recordStats wrote the field.
    result.stat = 99;
    games::recordStats(result, {{"numberOfCorrectAnswers", int32_t(0)}, {"numberOfWrongAnswers", int32_t(4)}},
                       {{"0-numberOfCorrectAnswers", "Correct answers"}, {"1-numberOfWrongAnswers", "Wrong answers"}});
    EXPECT_EQ(result.stat, 0);  // the headline counter, even when it is 0
    // One frame is stepped before the saved statistics are read back.
    step();
    auto stats = lastStats("Math");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(stats[1].first, "numberOfWrongAnswers");
    EXPECT_EQ(lastStatDescriptions("Math").front().second, "Correct answers");
}

TEST_F(RecordStatsTest, AHeadlineThatIsNoWholeNumberLeavesZeroAndALogLine) {
    GameScoreViewModel result;
    result.gameId = "Math";
    games::recordStats(result, {{"averageScore", 2.5f}}, {{"0-averageScore", "Average"}});
    EXPECT_EQ(result.stat, 0);
    EXPECT_TRUE(logged("Headline statistic averageScore of Math is not a whole number"));
    // The key 0-missing asks for a counter called missing, while the only stored one is other.
    // This is logged differently from a value that is present but fractional.
    games::recordStats(result, {{"other", int32_t(5)}}, {{"0-missing", "Missing"}});
    EXPECT_EQ(result.stat, 0);
    EXPECT_TRUE(logged("Headline statistic missing of Math has no value"));
}

} // namespace
