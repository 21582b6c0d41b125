// Comparison statistics shared by all users: the update of a game's record and the
// percentile of a score against the copy taken when the database layer started.
#include <limits>

#include "tests/cloud/stats/StatsFixture.h"

using namespace qtest;

namespace {

class StatsComparisonTest : public StatsFixture {
protected:
    static std::string record(const std::string& gameId) { return "sharedData/gameComparisionData/" + gameId; }
    static nlohmann::json values(int64_t mean, int64_t sd, int64_t sum, int64_t squares, int64_t n) {
        return {{"mean", mean}, {"standardDeviation", sd}, {"sumOfScores", sum}, {"totalSumOfSquares", squares},
                {"nCount", n}};
    }
    bool update(const std::string& gameId, int32_t score) {
        auto t = rdb->saveCalculatedComparisionScore(gameId, result(gameId, score));
        bool ok = finish(t);
        settle();
        return ok;
    }
    ComparisionDataModel read(const std::string& gameId) {
        auto t = rdb->retrieveComparisionDataModel(gameId);
        EXPECT_TRUE(finish(t));
        return t.isSucceeded() ? t.result() : ComparisionDataModel{};
    }
};

TEST_F(StatsComparisonTest, UpdatesFoldEachScoreIntoTheRecordStartingFromTheNewRecordValues) {
    signIn("userA");
    EXPECT_EQ(read("Math"), ComparisionDataModel{});  // no record: the new-record values
    EXPECT_EQ(ComparisionDataModel{}, (ComparisionDataModel{2866, 1836, 43000, 47233333, 15}));

    // A table of plays in a row: (score, mean, deviation, sum, sum of squares, count).
    const std::vector<std::array<int64_t, 6>> plays{
        {1000, 2750, 1835, 44000, 50502197, 16},  // d = 1000 - (2866 + 2750) / 2 = -1808
        {500, 2617, 1859, 44500, 55267686, 17},
        {0, 2472, 1906, 44500, 61739622, 18},
    };
    for (const auto& p : plays) {
        ASSERT_TRUE(update("Math", static_cast<int32_t>(p[0]))) << p[0];
        EXPECT_EQ(serverJson(record("Math")), values(p[1], p[2], p[3], p[4], p[5])) << p[0];
        EXPECT_EQ(read("Math"), (ComparisionDataModel{p[1], p[2], p[3], p[4], p[5]})) << p[0];
    }
    // Members missing from a stored record take their new-record values.
    seed(record("Doz_Aza"), {{"nCount", 15}, {"sumOfScores", 43000}});
    EXPECT_EQ(read("Doz_Aza"), ComparisionDataModel{});
    ASSERT_TRUE(update("Doz_Aza", 1));
    EXPECT_EQ(serverJson(record("Doz_Aza")), values(2687, 1914, 43001, 54933958, 16));
}

TEST_F(StatsComparisonTest, TwoPlayersFinishingTogetherAreBothCounted) {
    signIn("userA");
    seed(record("Math"), values(2866, 1836, 43000, 47233333, 15));
    // Both updates read the same record; the second one to commit folds again on the first.
    auto a = rdb->saveCalculatedComparisionScore("Math", result("Math", 1000));
    auto b = rdb->saveCalculatedComparisionScore("Math", result("Math", 500));
    ASSERT_TRUE(finish(a));
    ASSERT_TRUE(finish(b));
    EXPECT_EQ(serverJson(record("Math")), values(2617, 1859, 44500, 55267686, 17));

    // A record another user changed since the start is updated from the server's value.
    ASSERT_FALSE(db->otherClientSet(record("Math"), values(2472, 1906, 44500, 61739622, 18), "userB").has_value());
    ASSERT_TRUE(update("Math", 900));
    EXPECT_EQ(*server(record("Math/nCount")).intValue(), 19);
    EXPECT_EQ(*server(record("Math/sumOfScores")).intValue(), 45400);
}

TEST_F(StatsComparisonTest, PercentileOfATableOfScoresAgainstTheStartUpCopy) {
    seed(record("Math"), values(2866, 1836, 43000, 47233333, 15));
    seed(record("Partial"), {{"nCount", 40}});  // mean and deviation of a new record
    signIn("userA");

    const std::vector<std::pair<int, double>> cases{
        {1, 5.932591840839541},   {500, 9.875630972061444},     {1000, 15.47337938139387},
        {2866, 50.000000050000004}, {5000, 87.74450377611412}, {100000, 100.0},
        {0, 0.0},                 {-20, 0.0},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_NEAR(rdb->retrieveCalculatedComparisionScore("Math", x), expected, 1e-9) << x;
        EXPECT_NEAR(rdb->retrieveCalculatedComparisionScore("Partial", x), expected, 1e-9) << x;
    }
    // The score equal to the mean: the polynomial's erf(0) is 0.000000001, not 0.
    EXPECT_DOUBLE_EQ(QRealtimeDBManager::erf(0), 9.999999717180685e-10);
    EXPECT_EQ(QRealtimeDBManager::NORMSDIST(0), 0.5 * (1 + QRealtimeDBManager::erf(0)));
    EXPECT_LT(QRealtimeDBManager::NORMSDIST(-1), 0.5);
    EXPECT_NEAR(QRealtimeDBManager::NORMSDIST(-1) + QRealtimeDBManager::NORMSDIST(1), 1.0, 1e-12);

    // No record in the copy: 0.
    EXPECT_EQ(rdb->retrieveCalculatedComparisionScore("Doz_Aza", 500), 0.0);
    // Later updates do not reach the copy until the layer starts again.
    ASSERT_TRUE(update("Math", 1000));
    EXPECT_NEAR(rdb->retrieveCalculatedComparisionScore("Math", 2866), 50.000000050000004, 1e-9);
    ASSERT_TRUE(update("Doz_Aza", 1000));
    EXPECT_EQ(rdb->retrieveCalculatedComparisionScore("Doz_Aza", 700), 0.0);
    session->logged.raise();  // the next sign-in reads the shared node again
    settle();
    EXPECT_NEAR(rdb->retrieveCalculatedComparisionScore("Doz_Aza", 700), 13.19616919446544, 1e-9);
}

TEST_F(StatsComparisonTest, CorruptOrZeroRecordsNeverDivideByZeroOrCrash) {
    seed(record("Zero"), values(0, 0, 0, 0, 0));
    seed(record("Negative"), values(10, -5, 100, 50, -1));
    seed(record("Text"), "garbage");
    seed(record("Huge"), values(std::numeric_limits<int64_t>::max(), 10, std::numeric_limits<int64_t>::max(), 0, 3));
    seed(record("Min"), values(std::numeric_limits<int64_t>::min(), 10, 0, 0, 3));
    signIn("userA");

    for (const char* g : {"Zero", "Negative", "Text", "Huge", "Min"})
        for (int x : {1, 500, 1000}) EXPECT_EQ(rdb->retrieveCalculatedComparisionScore(g, x), 0.0) << g << " " << x;

    // A zero record takes the score as its first: one score has no spread.
    ASSERT_TRUE(update("Zero", 700));
    EXPECT_EQ(serverJson(record("Zero")), values(700, 0, 700, 122500, 1));  // d = 700 - (0 + 700) / 2
    ASSERT_TRUE(update("Zero", 300));
    EXPECT_EQ(serverJson(record("Zero")), values(500, 461, 1000, 212500, 2));  // d = -300, sqrt(212500)

    // Records that cannot take a score stay as they are, with a log line.
    engine::Log::clearCapture();
    for (const char* g : {"Negative", "Text", "Huge"}) {
        const nlohmann::json before = serverJson(record(g));
        update(g, 500);
        EXPECT_EQ(serverJson(record(g)), before) << g;
    }
    EXPECT_EQ(engine::Log::count("left as it is"), 3);
}

}  // namespace
