// Performance scores: play counts, running averages through single precision, history,
// monthly keys from the device's local date, sub-category totals and the readers' defaults.
#include "tests/cloud/stats/StatsFixture.h"

#include "engine/core/Log.h"

using namespace qtest;

namespace {

// Runs saveQPS against the embedded database and checks both sides: the server's nodes and what
// the retrieve methods make of the local copy. Each test signs in first, since all paths lie under
// the user.
class StatsPerformanceScoreTest : public StatsFixture {
protected:
    // One finished play of the game, awaited.
    bool play(const GameModel& g, int32_t score) {
        // Short-circuiting matters here: the result is read only if the task finished within the
        // limit. The settle afterwards lets outstanding database work land before the caller reads
        // any node.
        auto t = rdb->saveQPS(g, result(g.gameId, score), GameScoreConfigModel{});
        bool ok = finish(t, 60) && t.result();
        settle();
        return ok;
    }
    // Gives the path of a node below the game's main category. With an empty rel it names the
    // category node itself, which the tests use to seed a play count and an average together.
    std::string category(const GameModel& g, const std::string& rel) {
        return user("performanceScores/mainCategoryQPS/" + std::to_string(g.gameMainCategory) + "/" + rel);
    }
};

TEST_F(StatsPerformanceScoreTest, FirstPlayStoresTheNormalisedScoreOfEveryCase) {
    // Through single precision a few scores come out one less.
    const std::vector<std::pair<int32_t, int64_t>> cases{
        {0, 0},     {1, 1},     {250, 250}, {251, 250}, {252, 252}, {253, 252}, {500, 500},
        {502, 501}, {506, 505}, {511, 510}, {512, 512}, {999, 999}, {1000, 1000},
    };
    deviceClock(1741608000000, 0);  // 2025-03-10 12:00
    // Each score is played by a user of its own. A second play by the same user would be averaged
    // with the first and hide the normalised value.
    int n = 0;
    // The table holds the exact stored values: 251 becomes 250 while its neighbours 250 and 252
    // stay as they are. Rounding to the nearest whole number would give 251 and fail here.
    for (const auto& [score, expected] : cases) {
        const std::string uid = "user" + std::to_string(n++);
        signIn(uid);
        const GameModel math = game("Math", 2, {eGameSubCategory::UPDATING});
        ASSERT_TRUE(play(math, score)) << score;
        EXPECT_EQ(*server(category(math, "playCount")).intValue(), 1) << score;
        EXPECT_EQ(*server(category(math, "QPS")).intValue(), expected) << score;
        EXPECT_EQ(*server(category(math, "monthly/03_2025")).intValue(), expected) << score;
        EXPECT_EQ(rdb->retrieveMainCategoryQPSAverage(math), expected) << score;
        EXPECT_EQ(rdb->retrieveQPSTotalPlayCount(math), 1) << score;
    }
}

TEST_F(StatsPerformanceScoreTest, RunningAverageHistoryAndMonthOfALaterPlay) {
    signIn("userA");
    deviceClock(1743463800000, 60);  // 2025-03-31 23:30 UTC is 2025-04-01 00:30 local
    const GameModel math = game("Math", 2, {eGameSubCategory::UPDATING});
    // Stands for two earlier plays that averaged 500. Only the count and the average are seeded,
    // so the single history entry and the single month found later both come from the play under
    // test.
    seed(category(math, ""), {{"playCount", 2}, {"QPS", 500}});
    // Right after the update starts the copy still shows the state before it.
    auto t = rdb->saveQPS(math, result("Math", 800), GameScoreConfigModel{});
    // This read has to come before the task is stepped. It shows that saveQPS does not change the
    // local copy ahead of its writes.
    EXPECT_EQ(rdb->retrieveMainCategoryQPSAverage(math), 500);
    ASSERT_TRUE(finish(t, 60));
    EXPECT_TRUE(t.result());
    settle();

    // (2 x 500 + 800) / 3
    EXPECT_EQ(*server(category(math, "playCount")).intValue(), 3);
    EXPECT_EQ(*server(category(math, "QPS")).intValue(), 600);
    auto history = server(category(math, "historical"));
    ASSERT_EQ(history.childrenCount(), 1u);
    // The history records the new average of 600, not the play's own 800, and its time is the
    // server's, not the device clock set above.
    EXPECT_EQ(*history.firstChild().rawJson(), R"({"score":600,"timestamp":"1735689600000"})");
    // The month comes from local time. The UTC date is still in March, so without the 60-minute
    // offset the key would be 03_2025.
    EXPECT_EQ(*server(category(math, "monthly")).rawJson(), R"({"04_2025":600})");

    EXPECT_EQ(rdb->retrieveQPSTotalPlayCount(math), 3);
    EXPECT_EQ(rdb->retrieveMainCategoryQPSAverage(math), 600);
    auto averages = rdb->retrieveMainCategoryQPSAverageDict();
    // The array index is the main category. Categories without a node read as 1, so only slot 2
    // shows a real average.
    EXPECT_EQ(averages, (std::array<std::optional<int64_t>, 5>{1, 1, 600, 1, 1}));
    auto hist = rdb->retrieveMainCategoryQPSHistorical();
    ASSERT_TRUE(hist[2].has_value());
    ASSERT_EQ(hist[2]->size(), 1u);
    EXPECT_EQ((*hist[2])[0].score, 600);
    EXPECT_EQ((*hist[2])[0].timestamp, "1735689600000");
    EXPECT_FALSE(hist[0].has_value());
}

TEST_F(StatsPerformanceScoreTest, MonthlyEntriesFollowTheLocalMonthAndReadBackInKeyOrder) {
    signIn("userA");
    const GameModel g = game("Doz_Aza", 1, {eGameSubCategory::FOCUSEDATTENTION});
    deviceClock(1741608000000, 0);  // March 2025
    ASSERT_TRUE(play(g, 400));
    // The average becomes (400 + 800) / 2 = 600, which takes the place of the 400 stored under
    // 03_2025.
    ASSERT_TRUE(play(g, 800));  // same month: the later value replaces the earlier
    EXPECT_EQ(*server(category(g, "monthly")).rawJson(), R"({"03_2025":600})");
    // With only one month stored, its value goes into the second slot and the first keeps the
    // default of 1.
    EXPECT_EQ(rdb->retrieveMainCategoryQPSMonthly()[1], (std::array<int64_t, 2>{1, 600}));
    deviceClock(1743588000000, 0);  // April 2025
    // A score of zero still counts as a play: (2 x 600 + 0) / 3 = 400. It goes under April, and
    // the March value stays as it was.
    ASSERT_TRUE(play(g, 0));
    EXPECT_EQ(*server(category(g, "monthly")).rawJson(), R"({"03_2025":600,"04_2025":400})");
    EXPECT_EQ(server(category(g, "historical")).childrenCount(), 3u);

    // Month keys compare as text: 01_2025 comes before 11_2024 and 12_2024.
    seed(category(g, "monthly"), {{"11_2024", 310}, {"12_2024", 320}, {"01_2025", 330}});
    EXPECT_EQ(rdb->retrieveMainCategoryQPSMonthly()[1], (std::array<int64_t, 2>{330, 310}));
    // History oldest first.
    auto hist = rdb->retrieveMainCategoryQPSHistorical()[1];
    ASSERT_TRUE(hist.has_value());
    std::vector<int64_t> scores;
    for (const auto& e : *hist) scores.push_back(e.score);
    // These are the averages after each play, not the scores played, which were 400, 800 and 0.
    EXPECT_EQ(scores, (std::vector<int64_t>{400, 600, 400}));
}

TEST_F(StatsPerformanceScoreTest, SubCategoryTotalsAreCreatedAsFloatsAndRoundedTiesToEvenLater) {
    signIn("userA");
    // The order of the list matters: the first sub-category gets half the weight and the others
    // share the other half, so three of them weigh 0.5, 0.25 and 0.25.
    const GameModel g = game("Math", 2,
                             {eGameSubCategory::SHORTTIMEMEMORY, eGameSubCategory::UPDATING,
                              eGameSubCategory::VISUALPERCEPTION});
    // Key 21 is not among the game's sub-categories. It is there to show that a play leaves other
    // totals alone, fractions included.
    seed(user("performanceScores/subCategoryQPS/21"), {{"totalCollected", 7.5}, {"totalPossible", 10}});

    ASSERT_TRUE(play(g, 723));
    auto subs = rdb->retrieveSubCategoryQPSDictionary();
    using Totals = std::map<std::string, double>;
    // For an average of 723 the first sub-category collects 0.5 x 723 = 361.5 of 500 and each of
    // the others 0.25 x 723 = 180.75 of 250. The first write keeps the fraction.
    EXPECT_EQ(subs["3"], (Totals{{"totalCollected", 361.5}, {"totalPossible", 500}}));
    EXPECT_EQ(subs["10"], (Totals{{"totalCollected", 180.75}, {"totalPossible", 250}}));
    EXPECT_EQ(subs["14"], (Totals{{"totalCollected", 180.75}, {"totalPossible", 250}}));
    EXPECT_EQ(subs["21"], (Totals{{"totalCollected", 7.5}, {"totalPossible", 10}}));  // untouched

    // Second play: average (723 + 495) / 2 = 609; stored 361.5 rounds to 362, 180.75 to 181.
    ASSERT_TRUE(play(g, 495));
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/3")).rawJson(),
              R"({"totalCollected":666,"totalPossible":1000})");  // 304.5 + 362 = 666.5 -> 666
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/10")).rawJson(),
              R"({"totalCollected":333,"totalPossible":500})");  // 152.25 + 181 = 333.25 -> 333
    // The first play stored 180.75 here; after the second the node holds a whole number and can be
    // read as an integer.
    EXPECT_TRUE(server(user("performanceScores/subCategoryQPS/10/totalCollected")).intValue().has_value());
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/21")).rawJson(), R"({"totalCollected":7.5,"totalPossible":10})");

    // Ties go to the even neighbour: 360.5 -> 360, 499.5 -> 500.
    const GameModel single = game("Doz_Aza", 0, {eGameSubCategory::NAMING});
    seed(user("performanceScores/subCategoryQPS/1"), {{"totalCollected", 360.5}, {"totalPossible", 499.5}});
    ASSERT_TRUE(play(single, 100));  // a single sub-category gets 0.5 x QPS and 500
    // The stored values are rounded first, to 360 and 500. Adding 0.5 x 100 = 50 and the possible
    // 500 then gives 410 and 1000.
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/1")).rawJson(),
              R"({"totalCollected":410,"totalPossible":1000})");

    // Four sub-categories: weights 0.5 and one sixth in single precision.
    signIn("userB");
    const GameModel four = game("Math", 2,
                                {eGameSubCategory::NAMING, eGameSubCategory::PLANNING, eGameSubCategory::SHIFTING,
                                 eGameSubCategory::ESTIMATION});
    ASSERT_TRUE(play(four, 723));
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/12/totalCollected")).numberValue(), 120.5);
    // The expected value is worked out in float and only then widened to double. One sixth has no
    // exact binary form, so the same sum in double would differ in the last digits and fail the
    // exact comparison.
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/12/totalPossible")).numberValue(),
              static_cast<double>(0.5f / 3.0f * 1000.0f));
}

TEST_F(StatsPerformanceScoreTest, ReadersGiveTheirDefaultsWithoutANodeAndSkipMalformedEntries) {
    signIn("userA");
    EXPECT_EQ(rdb->retrieveMainCategoryQPSAverageDict(), (std::array<std::optional<int64_t>, 5>{1, 1, 1, 1, 1}));
    std::array<std::array<int64_t, 2>, 5> ones;
    ones.fill({1, 1});
    EXPECT_EQ(rdb->retrieveMainCategoryQPSMonthly(), ones);
    for (const auto& slot : rdb->retrieveMainCategoryQPSHistorical()) EXPECT_FALSE(slot.has_value());
    EXPECT_TRUE(rdb->retrieveSubCategoryQPSDictionary().empty());
    // The play count and the average of a single game's category default to 0, unlike the
    // per-category array above, whose slots default to 1.
    EXPECT_EQ(rdb->retrieveQPSTotalPlayCount(game("Math", 2, {})), 0);
    EXPECT_EQ(rdb->retrieveMainCategoryQPSAverage(game("Math", 2, {})), 0);

    // One seed covers several kinds of damaged data at once: missing fields, text in place of
    // numbers, an entry that is no object and a category outside 0 to 4. The readers must get past
    // each of them and still return the good entries beside it.
    seed(user("performanceScores"),
         {{"mainCategoryQPS",
           {{"0", {{"playCount", 4}}},                              // no "QPS": an empty slot
            {"3", {{"QPS", 250}, {"monthly", {{"05_2025", 250}}}}},  // one month: [1, value]
            {"4", {{"QPS", "lots"}, {"historical", {{"-a", {{"score", 5}, {"timestamp", "17"}}}, {"-b", "junk"}}}}},
            {"9", {{"QPS", 999}}}}},                                 // no such category
          {"subCategoryQPS", {{"2", {{"totalCollected", 1}, {"totalPossible", "x"}}}, {"5", 3}}}});
    auto averages = rdb->retrieveMainCategoryQPSAverageDict();
    // An absent node and an unreadable one give different results. Categories 1 and 2 have no node
    // and read as 1; category 0 has no QPS and category 4 holds text, so both slots are empty.
    EXPECT_EQ(averages, (std::array<std::optional<int64_t>, 5>{std::nullopt, 1, 1, 250, std::nullopt}));
    auto monthly = rdb->retrieveMainCategoryQPSMonthly();
    EXPECT_EQ(monthly[3], (std::array<int64_t, 2>{1, 250}));
    EXPECT_EQ(monthly[0], (std::array<int64_t, 2>{1, 1}));
    auto hist = rdb->retrieveMainCategoryQPSHistorical();
    ASSERT_TRUE(hist[0].has_value());
    EXPECT_TRUE(hist[0]->empty());  // present without history: an empty list
    ASSERT_TRUE(hist[4].has_value());
    // The entry "-b" is plain text and is skipped; "-a" beside it is still returned.
    ASSERT_EQ(hist[4]->size(), 1u);
    EXPECT_EQ((*hist[4])[0].timestamp, "17");
    EXPECT_FALSE(hist[1].has_value());
    // Totals are filtered one by one: key 2 keeps totalCollected and loses only the text value,
    // while key 5 is a bare number and is left out altogether.
    EXPECT_EQ(rdb->retrieveSubCategoryQPSDictionary(),
              (std::map<std::string, std::map<std::string, double>>{{"2", {{"totalCollected", 1}}}}));
    EXPECT_TRUE(logged("Skipped a performance score of an unknown main category: 9"));
}

TEST_F(StatsPerformanceScoreTest, FailuresStopTheUpdateExceptTheHistoryWrite) {
    signIn("userA");
    const GameModel g = game("Math", 2, {eGameSubCategory::UPDATING});

    // No catalogue entry: nothing is written.
    auto none = rdb->saveQPS(std::nullopt, result("Math", 500), GameScoreConfigModel{});
    // The order of the two conditions matters: finish has to run the task before isFaulted can say
    // how it ended.
    EXPECT_TRUE(finish(none) == false && none.isFaulted());
    EXPECT_FALSE(server(user("performanceScores")).exists());

    // A failed history write is logged and the month and sub-categories still follow.
    db->failNext(category(g, "historical"), 1, services::DatabaseErrorCode::NetworkError);
    ASSERT_TRUE(play(g, 640));
    EXPECT_TRUE(logged("error saving QPS historical"));
    EXPECT_FALSE(server(category(g, "historical")).exists());
    EXPECT_EQ(*server(category(g, "QPS")).intValue(), 640);
    EXPECT_EQ(server(category(g, "monthly")).childrenCount(), 1u);
    EXPECT_TRUE(server(user("performanceScores/subCategoryQPS/10")).exists());

    // Any other failed write ends the update there.
    db->failNext(category(g, "monthly"), 1, services::DatabaseErrorCode::PermissionDenied);
    // The month is written after the count and the history but before the sub-categories, so a
    // failure here splits the update in two.
    auto t = rdb->saveQPS(g, result("Math", 100), GameScoreConfigModel{});
    EXPECT_FALSE(finish(t, 60));
    EXPECT_TRUE(t.isFaulted());
    settle();
    // Writes made before the failure are kept and not rolled back: the count is already 2 although
    // the task faulted.
    EXPECT_EQ(*server(category(g, "playCount")).intValue(), 2);
    // There is one entry after two plays, because the first play's history write was the one made
    // to fail.
    EXPECT_EQ(server(category(g, "historical")).childrenCount(), 1u);
    // Had the update gone on, this would be 500 + 500 = 1000.
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/10/totalPossible")).intValue(), 500);  // not reached
}

TEST_F(StatsPerformanceScoreTest, PlaysFinishedOfflineAllCountAndACorruptCountStartsAgain) {
    signIn("userA");
    const GameModel g = game("Math", 2, {eGameSubCategory::UPDATING});
    db->goOffline();
    auto a = rdb->saveQPS(g, result("Math", 400), GameScoreConfigModel{});
    // The second save starts while the first is still waiting, and must build on its result: 400
    // first, then (400 + 800) / 2 = 600. If both started from the empty node, the count would end
    // at 1.
    auto b = rdb->saveQPS(g, result("Math", 800), GameScoreConfigModel{});
    settle(10);
    // Without a connection the task stays open instead of failing, so callers must not expect a
    // save to end while the device is offline.
    EXPECT_FALSE(a.isCompleted());
    db->goOnline();
    ASSERT_TRUE(finish(a, 60));
    ASSERT_TRUE(finish(b, 60));
    settle();
    EXPECT_EQ(*server(category(g, "playCount")).intValue(), 2);
    EXPECT_EQ(*server(category(g, "QPS")).intValue(), 600);
    EXPECT_EQ(server(category(g, "historical")).childrenCount(), 2u);
    // 0.5 x 400 + 0.5 x 600 collected, 500 + 500 possible.
    EXPECT_EQ(*server(user("performanceScores/subCategoryQPS/10")).rawJson(),
              R"({"totalCollected":500,"totalPossible":1000})");

    // A count that is not a positive number starts again at 1.
    seed(category(g, ""), {{"playCount", -7}, {"QPS", 9000}});
    ASSERT_TRUE(play(g, 300));
    EXPECT_EQ(*server(category(g, "playCount")).intValue(), 1);
    EXPECT_EQ(*server(category(g, "QPS")).intValue(), 300);
    // A count stored as text is treated like the negative one, so the average of 200 is ignored as
    // well.
    seed(category(g, ""), {{"playCount", "three"}, {"QPS", 200}});
    ASSERT_TRUE(play(g, 900));
    EXPECT_EQ(*server(category(g, "playCount")).intValue(), 1);
    EXPECT_EQ(*server(category(g, "QPS")).intValue(), 900);
}

}  // namespace
