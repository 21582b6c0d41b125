// Game statistics: one history entry per play with the server time, bests only for whole
// numbers in the 32-bit range that reach the best, descriptions and the headline statistic.
#include <algorithm>
#include <limits>

#include "tests/cloud/stats/StatsFixture.h"

using namespace qtest;

namespace {

using StatData = QRealtimeDBManager::StatData;
using StatDescriptions = QRealtimeDBManager::StatDescriptions;

class StatsGameStatsTest : public StatsFixture {
protected:
    const StatDescriptions descriptions{{"0-numberOfCorrectMoves", "Number of correct moves "},
                                        {"1-numberOfFalseMoves", "Number of false moves "}};
    void save(const StatData& data, const StatDescriptions& d) {
        rdb->saveStat("Math", data, d);
        settle(10);
    }
    std::string stats(const std::string& rel) { return user("stats/Math/" + rel); }
};

TEST_F(StatsGameStatsTest, FirstPlayStoresHistoryBestsAndDescriptions) {
    signIn("userA");
    const StatData data{{"numberOfCorrectMoves", int32_t{12}},
                        {"numberOfFalseMoves", int32_t{0}},
                        {"averageTime", 3.0f},           // a whole float is a whole number: "3"
                        {"reactionTime", 2.5f},          // a fraction never becomes a best
                        {"penalty", int32_t{-1}},        // below the first best (0)
                        {"totalPoints", int64_t{3000000000}},  // outside the 32-bit range
                        {"bigFloat", 1e7f},              // 10000000 in its plain form
                        {"label", std::string("17")}};
    rdb->saveStat("Math", data, descriptions);
    // The copy still shows the state before the play.
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"Best Stat ", 0}));
    settle(10);

    auto history = server(stats("historical"));
    ASSERT_EQ(history.childrenCount(), 1u);
    EXPECT_EQ(*history.firstChild().rawJson(),
              R"({"averageTime":3,"bigFloat":10000000,"label":"17","numberOfCorrectMoves":12,"numberOfFalseMoves":0,)"
              R"("penalty":-1,"reactionTime":2.5,"timestamp":"1735689600000","totalPoints":3000000000})");
    EXPECT_EQ(history.firstChild().child("averageTime").valueText(), "3");

    EXPECT_EQ(*server(stats("bests")).rawJson(),
              R"({"averageTime":3,"bigFloat":10000000,"label":"17","numberOfCorrectMoves":12,"numberOfFalseMoves":0})");
    EXPECT_EQ(*server(stats("descriptions")).rawJson(),
              R"({"0-numberOfCorrectMoves":"Number of correct moves ","1-numberOfFalseMoves":"Number of false moves "})");

    EXPECT_EQ(rdb->retrieveBestStat("Math", "numberOfCorrectMoves"), 12);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "averageTime"), 3);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "reactionTime"), 0);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "penalty"), 0);
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"),
              (std::pair<std::string, int64_t>{"Number of correct moves ", 12}));
}

TEST_F(StatsGameStatsTest, BestsChangeOnlyWhenReachedAndAnEqualValueIsWrittenAgain) {
    signIn("userA");
    save({{"numberOfCorrectMoves", int32_t{12}}, {"numberOfFalseMoves", int32_t{5}}}, descriptions);

    // Watch which writes a second play makes.
    db->setHoldCompletions(true);
    rdb->saveStat("Math", {{"numberOfCorrectMoves", int32_t{9}}, {"numberOfFalseMoves", int32_t{5}}}, descriptions);
    settle(10);
    std::vector<std::string> written;
    for (const auto& h : db->heldCompletions())
        if (h.kind == "write") written.push_back(h.path);
    db->setHoldCompletions(false);
    settle(10);
    auto wrote = [&](const std::string& rel) {
        return std::find(written.begin(), written.end(), stats(rel)) != written.end();
    };
    EXPECT_FALSE(wrote("bests/numberOfCorrectMoves"));  // 9 < 12
    EXPECT_TRUE(wrote("bests/numberOfFalseMoves"));     // 5 == 5
    EXPECT_TRUE(wrote("descriptions"));
    EXPECT_EQ(*server(stats("bests")).rawJson(), R"({"numberOfCorrectMoves":12,"numberOfFalseMoves":5})");
    EXPECT_EQ(server(stats("historical")).childrenCount(), 2u);

    save({{"numberOfCorrectMoves", int32_t{13}}}, descriptions);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "numberOfCorrectMoves"), 13);
    // A best that is not a whole number reads as 0 (and does not block later bests).
    seed(stats("bests/numberOfFalseMoves"), 4.5);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "numberOfFalseMoves"), 0);
    save({{"numberOfFalseMoves", int32_t{1}}}, descriptions);
    EXPECT_EQ(rdb->retrieveBestStat("Math", "numberOfFalseMoves"), 1);
}

TEST_F(StatsGameStatsTest, HeadlineStatisticIsTheDescriptionKeyThatSortsFirst) {
    signIn("userA");
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"Best Stat ", 0}));

    // Ten or more pairs: "0-..." still sorts before "1-..." and "10-...".
    StatDescriptions many;
    for (int i = 10; i >= 0; --i) many.emplace_back(std::to_string(i) + "-stat" + std::string(1, char('A' + i)), "L" + std::to_string(i));
    save({{"statA", int32_t{44}}, {"statK", int32_t{99}}}, many);
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"L0", 44}));

    // Digits leave the name with the other non-letters: "0-level2Count" reads "levelCount".
    save({{"level2Count", int32_t{7}}}, {{"0-level2Count", "Levels "}});
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"Levels ", 0}));
    save({{"levelCount", int32_t{3}}}, {{"0-level2Count", "Levels "}});
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"Levels ", 3}));

    // Empty descriptions remove the node: back to the default pair.
    save({{"levelCount", int32_t{3}}}, {});
    EXPECT_FALSE(server(stats("descriptions")).exists());
    EXPECT_EQ(rdb->retrieveMainBestStatTuple("Math"), (std::pair<std::string, int64_t>{"Best Stat ", 0}));
}

TEST_F(StatsGameStatsTest, BadNamesAndNumbersNeverReachThePathsOrCrash) {
    signIn("userA");
    // A game id that is not an identifier writes nothing at all.
    rdb->saveStat("Math/../x", {{"a", int32_t{1}}}, descriptions);
    // A statistic name that is not an identifier refuses the history entry and its best.
    rdb->saveStat("Math", {{"good", int32_t{2}}, {"bad/name", int32_t{3}}}, descriptions);
    settle(10);
    EXPECT_FALSE(server(user("stats/Math/../x")).exists());
    EXPECT_FALSE(server(stats("historical")).exists());
    EXPECT_EQ(*server(stats("bests")).rawJson(), R"({"good":2})");

    // A number the database cannot hold is left out of the history entry.
    save({{"good", int32_t{2}}, {"ratio", std::numeric_limits<float>::quiet_NaN()}}, descriptions);
    auto history = server(stats("historical"));
    ASSERT_EQ(history.childrenCount(), 1u);
    EXPECT_EQ(*history.firstChild().rawJson(), R"({"good":2,"timestamp":"1735689600000"})");
}

}  // namespace
