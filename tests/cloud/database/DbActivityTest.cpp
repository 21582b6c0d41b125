// Activity stores: per game, totals, play-time entries, workouts and skill areas.
#include "tests/cloud/database/DbLayerFixture.h"

using namespace qtest;

namespace {

// Checks what a finished play or workout leaves behind, once as JSON on the embedded server and
// once through the layer's retrieve calls, which answer from its local copy. A save does not reach
// that copy at once, so the tests pump frames with settle() between writing and reading. Every
// test signs in first, because the paths hang under the user's id. Stored times come from the
// server clock, held in serverMs, and not from the device clock.
class DbActivityTest : public DbLayerFixture {
protected:
    // What the score hand-over starts at the end of one play.
    void endOfPlay(const GameModel& g, double minutes) {
        // Neither save is awaited, so both are under way together and the caller must settle
        // before reading. The second takes the whole model, as it needs the categories and not
        // just the id.
        rdb->saveGameLengthAsync(g.gameId, minutes);
        rdb->saveCognitiveLengthAsync(g, minutes);
    }
    static WorkoutModel workout(std::string name) {
        WorkoutModel w;
        w.name = std::move(name);
        return w;
    }
};

TEST_F(DbActivityTest, FirstPlayEverWritesEveryActivityPathAndReadsBack) {
    signIn("userA");
    // The reset stores five zeros, so the minutes of category 2 later land in a full list; the
    // next test plays without it.
    ASSERT_TRUE(finish(rdb->resetCognitiveLengthDict()));
    const GameModel math = game("Math", 2, {eGameSubCategory::SHORTTIMEMEMORY, eGameSubCategory::UPDATING});
    endOfPlay(math, 2.5);
    EXPECT_EQ(rdb->retrieveGamePlayCount("Math"), 0);  // the copy shows the state before the play
    settle(10);

    EXPECT_EQ(serverJson(user("gameScores/Math/activity")), (nlohmann::json{{"gamePlayTime", 2.5}, {"gamePlayCount", 1}}));
    EXPECT_EQ(serverJson(user("gameActivity/totalPlayTime")), 2.5);
    EXPECT_EQ(serverJson(user("gameActivity/totalPlayCount")), 1);
    auto entries = server(user("gameActivity/playTime"));
    ASSERT_EQ(entries.childrenCount(), 1u);
    // The time is the server's, kept as text; the device clock would have given 1700000000000. The
    // spelling of the lenght key is part of the stored format and has to stay.
    EXPECT_EQ(*entries.firstChild().rawJson(), R"({"lenght":2.5,"timestamp":"1735689600000"})");
    EXPECT_EQ(serverJson(user("cognitiveActivity/mainCategoryPlayTime")), (nlohmann::json{0, 0, 2.5, 0, 0}));
    // The 2.5 minutes count in full for both sub-categories and are not split. As text the key 10
    // would sort before 3, so this also pins the numeric key order.
    EXPECT_EQ(*server(user("cognitiveActivity/subCategoryPlayTime")).rawJson(), R"({"3":2.5,"10":2.5})");

    EXPECT_EQ(rdb->retrieveGameLength("Math"), 2.5);
    EXPECT_EQ(rdb->retrieveGamePlayCount("Math"), 1);
    EXPECT_EQ(rdb->retrieveTotalPlayLength(), 2.5);
    EXPECT_EQ(rdb->retrieveTotalPlayCount(), 1);
    auto dict = rdb->retrieveTotalPlayLengthDict();
    ASSERT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.begin()->second, (QRealtimeDBManager::PlayTimeEntry{"1735689600000", 2.5}));
    EXPECT_EQ(rdb->retrieveCognitiveLength(math), 2.5);
    EXPECT_EQ(rdb->retrieveCognitiveLengthDict(), (std::vector<double>{0, 0, 2.5, 0, 0}));
    EXPECT_EQ(rdb->retrieveSubCategoryLenghtDictionary(), (std::map<std::string, double>{{"3", 2.5}, {"10", 2.5}}));
}

TEST_F(DbActivityTest, PlaysThatInterleaveLoseNoCountOrMinute) {
    signIn("userA");
    const GameModel math = game("Math", 0, {eGameSubCategory::NAMING});
    const GameModel doz = game("Doz_Aza", 0, {eGameSubCategory::NAMING, eGameSubCategory::PLANNING});
    // Two plays end before the copy shows either; a third ends offline.
    endOfPlay(math, 1.0);
    // Started before a frame has run: totals computed from the local copy would both begin at zero
    // and lose one of the plays.
    endOfPlay(doz, 2.0);
    settle(10);
    db->goOffline();
    endOfPlay(math, 0.5);
    settle(10);
    EXPECT_EQ(*server(user("gameActivity/totalPlayCount")).intValue(), 2);
    db->goOnline();
    settle(20);
    // Math ran for 1.0 and 0.5 minutes. With the 2.0 of the other game that makes 3 plays and 3.5
    // minutes overall; NAMING is in both games and gets 3.5, PLANNING gets 2.
    EXPECT_EQ(serverJson(user("gameScores/Math/activity")), (nlohmann::json{{"gamePlayTime", 1.5}, {"gamePlayCount", 2}}));
    EXPECT_EQ(*server(user("gameActivity/totalPlayCount")).intValue(), 3);
    EXPECT_EQ(*server(user("gameActivity/totalPlayTime")).numberValue(), 3.5);
    EXPECT_EQ(server(user("gameActivity/playTime")).childrenCount(), 3u);
    EXPECT_EQ(*server(user("cognitiveActivity/subCategoryPlayTime")).rawJson(), R"({"1":3.5,"12":2})");
    EXPECT_EQ(rdb->retrieveTotalPlayCount(), 3);
    EXPECT_EQ(rdb->retrieveSubCategoryLenghtDictionary(), (std::map<std::string, double>{{"1", 3.5}, {"12", 2}}));
    // Main-category minutes written child-wise for a user without the reset.
    EXPECT_EQ(rdb->retrieveCognitiveLength(math), 3.5);
    // Only index 0 was written, and the reader fills the list up to five with zeros.
    EXPECT_EQ(rdb->retrieveCognitiveLengthDict(), (std::vector<double>{3.5, 0, 0, 0, 0}));
}

TEST_F(DbActivityTest, EnjoyedFlipsOnEveryCallEvenTwoInOneFrame) {
    signIn("userA");
    ASSERT_TRUE(finish(rdb->saveEnjoyedThisGame("Math")));
    settle();
    EXPECT_TRUE(rdb->retrieveEnjoyedThisGame("Math"));
    ASSERT_TRUE(finish(rdb->saveEnjoyedThisGame("Math")));
    settle();
    EXPECT_FALSE(rdb->retrieveEnjoyedThisGame("Math"));
    EXPECT_EQ(serverJson(user("gameScores/Math/activity/enjoyed")), false);
    // From false the two calls go to true and back to false. If both read the local copy, each
    // would write true and the last check would fail.
    rdb->saveEnjoyedThisGame("Math");
    rdb->saveEnjoyedThisGame("Math");
    settle(10);
    EXPECT_FALSE(rdb->retrieveEnjoyedThisGame("Math"));
}

TEST_F(DbActivityTest, WorkoutsCountEntriesAndLastFinishByName) {
    signIn("userA");
    int refreshes = 0;
    rdb->OnWorkoutLastPlayedStateChanged.add([&] { ++refreshes; });
    for (int i = 0; i < 2; ++i) {
        // The second round is a minute later, 1735689660000, so an overwritten date can be told
        // from the first one.
        serverMs = kServerMs + i * 60000;
        rdb->saveTotalWorkoutCountAsync();
        rdb->saveWorkoutScoreAsync(workout("Memory Booster"));
        rdb->saveWorkoutLastPlayedDateAsync(workout("Memory Booster"));
        settle(10);
    }
    rdb->saveWorkoutLastPlayedDateAsync(workout("Deep Focus"));
    settle(10);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(serverJson(user("workoutActivity/totalWorkoutCount")), 2);
    auto scores = server(user("workoutActivity/workoutScore"));
    // Scores gain an entry per save even under the same name, whereas the dates below hold one per
    // name.
    ASSERT_EQ(scores.childrenCount(), 2u);
    EXPECT_EQ(*scores.lastChild().rawJson(), R"({"timestamp":"1735689660000","workoutName":"Memory Booster"})");
    EXPECT_EQ(*server(user("workoutActivity/workoutLastPlayedDates")).rawJson(),
              R"({"Deep Focus":"1735689660000","Memory Booster":"1735689660000"})");
    EXPECT_EQ(rdb->retrieveTotalWorkoutCount(), 2.0);
    EXPECT_EQ(rdb->retrieveWorkoutLastPlayedDateAsync(),
              (std::map<std::string, std::string>{{"Deep Focus", "1735689660000"}, {"Memory Booster", "1735689660000"}}));

    // A name that would change the path is refused; nothing is written and no refresh.
    auto bad = rdb->saveWorkoutLastPlayedDateAsync(workout("a/b"));
    finish(bad);
    EXPECT_TRUE(bad.isFaulted());
    EXPECT_EQ(refreshes, 3);
}

TEST_F(DbActivityTest, CategoryMinutesNeedACatalogueEntryAndStartAtZeroForANewUser) {
    signIn("userA");
    auto none = rdb->saveCognitiveLengthAsync(std::nullopt, 3.0);
    finish(none);
    EXPECT_TRUE(none.isFaulted());
    EXPECT_FALSE(server(user("cognitiveActivity")).exists());
    // Ones stand for a user with no stored minutes, zeros for one whose list was reset, so the two
    // states stay distinct.
    EXPECT_EQ(rdb->retrieveCognitiveLengthDict(), (std::vector<double>{1, 1, 1, 1, 1}));
    auto reset = rdb->resetCognitiveLengthDict();
    ASSERT_TRUE(finish(reset));
    EXPECT_TRUE(reset.result());
    settle();
    EXPECT_EQ(rdb->retrieveCognitiveLengthDict(), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST_F(DbActivityTest, MalformedActivityValuesAreSkippedWithALogLine) {
    signIn("userA");
    // Written as another client, past the layer's own saves. A count of 2.5 is refused because it
    // is not whole, and refused values read as 0 instead of being rounded.
    db->otherClientSet(user("gameActivity"),
                       {{"totalPlayTime", "long"},
                        {"totalPlayCount", 2.5},
                        {"playTime",
                         {{"-a", {{"lenght", "x"}, {"timestamp", "1"}}},
                          {"-b", {{"lenght", 1}, {"timestamp", "2"}}},
                          {"-c", {{"lenght", 2}}}}}});
    db->otherClientSet(user("cognitiveActivity/subCategoryPlayTime"), {{"1", "x"}, {"2", 4}});
    db->otherClientSet(user("workoutActivity/totalWorkoutCount"), 2.5);
    settle();
    EXPECT_EQ(rdb->retrieveTotalPlayLength(), 0);
    EXPECT_EQ(rdb->retrieveTotalPlayCount(), 0);
    EXPECT_EQ(rdb->retrieveTotalWorkoutCount(), 0);
    // A malformed play-time entry is still a play: its length reads 0, a missing time "".
    auto dict = rdb->retrieveTotalPlayLengthDict();
    ASSERT_EQ(dict.size(), 3u);
    EXPECT_EQ(dict.at("-a"), (QRealtimeDBManager::PlayTimeEntry{"1", 0}));
    EXPECT_EQ(dict.at("-b").lenght, 1);
    EXPECT_EQ(dict.at("-c"), (QRealtimeDBManager::PlayTimeEntry{"", 2}));
    EXPECT_EQ(rdb->retrieveSubCategoryLenghtDictionary(), (std::map<std::string, double>{{"2", 4}}));
    EXPECT_TRUE(logged("A malformed play-time entry: -a"));
    EXPECT_TRUE(logged("A malformed play-time entry: -c"));
    EXPECT_TRUE(logged("Skipped a malformed number at totalPlayTime"));
}

}  // namespace
