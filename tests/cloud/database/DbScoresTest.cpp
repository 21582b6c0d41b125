// Game scores and levels, and the server clock they take their time stamps from.
#include "tests/cloud/database/DbLayerFixture.h"

#include "engine/core/Log.h"

using namespace qtest;

namespace {

// Checks the way of a game score from the save call to the stored lists and back through the
// readers. A save first waits for the server clock, stamps the record with it, adds it to the
// history and then, if the score reaches the best one so far, to the high scores. Readers answer
// from the local copy, so the tests settle before they read. The fixture's serverMs moves the
// server clock, which lets a test give its plays different times.
class DbScoresTest : public DbLayerFixture {
protected:
    // The time stamp is left alone because the save fills it in. The record is shared, so the
    // caller sees the stamp afterwards.
    std::shared_ptr<GameScoreViewModel> play(const std::string& gameId, int32_t score, int32_t level, int64_t stat = 0) {
        auto m = std::make_shared<GameScoreViewModel>();
        m->gameId = gameId;
        m->score = score;
        m->level = level;
        m->stat = stat;
        return m;
    }
    // Reads the server and not the copy, in the order of the children, so the vector shows the
    // order in which the records were added. Returning true keeps the walk going. Every entry must
    // hold an integer score, since the value is dereferenced unchecked.
    std::vector<int32_t> storedScores(const std::string& list) {
        std::vector<int32_t> out;
        server(user("gameScores/Math/" + list)).forEachChild([&](const services::DataSnapshot& e) {
            out.push_back(static_cast<int32_t>(*e.child("score").intValue()));
            return true;
        });
        return out;
    }
};

TEST_F(DbScoresTest, ServerClockGivesServerTimeAndFallsBackToTheDeviceClock) {
    signIn("userA");
    auto t = rdb->GetTimeAsync();
    EXPECT_FALSE(t.isCompleted());
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(t.result(), "1735689600000");  // not the device's wrong clock
    EXPECT_EQ(*server("serverTime").intValue(), kServerMs);

    // One failed access to the clock node does not fault the task: it still succeeds, with the
    // device's time as its result.
    db->failNext("serverTime", 1, services::DatabaseErrorCode::NetworkError);
    auto fallback = rdb->GetTimeAsync();
    ASSERT_TRUE(finish(fallback));
    EXPECT_EQ(fallback.result(), "1700000000000");

    // Offline the clock waits for the connection.
    db->goOffline();
    // The server clock moves on while the call is waiting. The result 1735689605000 is
    // 1735689600000 + 5000, so the time is taken after the reconnect and not when the call was
    // made.
    serverMs = kServerMs + 5000;
    auto waiting = rdb->GetTimeAsync();
    settle(10);
    EXPECT_FALSE(waiting.isCompleted());
    db->goOnline();
    ASSERT_TRUE(finish(waiting));
    EXPECT_EQ(waiting.result(), "1735689605000");
}

TEST_F(DbScoresTest, ScoreRecordStoredInBothListsAndReadBackAfterTheCopyShowsIt) {
    signIn("userA");
    auto m = play("Math", 640, 4, 12);
    auto t = rdb->saveGameScore(m);
    // Right after the save the copy still shows the state before it.
    EXPECT_EQ(rdb->retrieveHighScore("Math"), -1);
    // Without any record the level is 1 and the high score is -1, which keeps "never played" apart
    // from a real score of 0.
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 1);
    ASSERT_TRUE(finish(t));
    EXPECT_TRUE(t.result());
    EXPECT_EQ(m->timestamp, kServerMs);  // the caller's record gets the time stamp
    settle();

    const nlohmann::json record = {{"score", 640}, {"stat", 12}, {"level", 4}, {"timestamp", kServerMs}};
    auto hist = server(user("gameScores/Math/historical"));
    ASSERT_EQ(hist.childrenCount(), 1u);
    EXPECT_EQ(nlohmann::json(hist.firstChild().value()), record);
    // The comparison above ignores the order of members; this one pins the stored text, with its
    // keys in alphabetical order.
    EXPECT_EQ(*hist.firstChild().rawJson(), R"({"level":4,"score":640,"stat":12,"timestamp":1735689600000})");
    auto high = server(user("gameScores/Math/highScores"));
    ASSERT_EQ(high.childrenCount(), 1u);
    EXPECT_EQ(nlohmann::json(high.firstChild().value()), record);

    EXPECT_EQ(rdb->retrieveHighScore("Math"), 640);
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 4);
    EXPECT_EQ(rdb->retrieveGameLastPlayedDate("Math"), kServerMs);
    // The list has three fixed slots, and unused ones hold 0, unlike the single high score with
    // its -1.
    EXPECT_EQ(rdb->retrieveHighScores("Math"), (std::array<int32_t, 3>{640, 0, 0}));
    EXPECT_EQ(rdb->retrieveHighScoreDates("Math"), (std::array<int64_t, 3>{kServerMs, 0, 0}));
}

TEST_F(DbScoresTest, HighScoresOnlyWhenAScoreReachesTheCurrentOneAndLevelFromTheNewestPlay) {
    signIn("userA");
    struct Play {
        int32_t score, level;
    };
    // The first play counts although it scored 0, because there is nothing to beat. 300 stays
    // below 500 and is left out, the second 500 equals the best and is added, 700 beats it, and
    // 100 is left out. That gives 0, 500, 500, 700.
    const std::vector<Play> plays = {{0, 1}, {500, 3}, {300, 5}, {500, 4}, {700, 2}, {100, 6}};
    for (size_t i = 0; i < plays.size(); ++i) {
        // One second between plays lets the dates below tell the two scores of 500 apart.
        serverMs = kServerMs + static_cast<int64_t>(i) * 1000;
        ASSERT_TRUE(finish(rdb->saveGameScore(play("Math", plays[i].score, plays[i].level))));
        settle();
    }
    EXPECT_EQ(storedScores("historical"), (std::vector<int32_t>{0, 500, 300, 500, 700, 100}));
    EXPECT_EQ(storedScores("highScores"), (std::vector<int32_t>{0, 500, 500, 700}));
    EXPECT_EQ(rdb->retrieveHighScore("Math"), 700);
    EXPECT_EQ(rdb->retrieveHighScores("Math"), (std::array<int32_t, 3>{700, 500, 500}));
    // Of equal scores the newer one comes first: 700 from play 4, then 500 from play 3, then 500
    // from play 1.
    EXPECT_EQ(rdb->retrieveHighScoreDates("Math"),
              (std::array<int64_t, 3>{kServerMs + 4000, kServerMs + 3000, kServerMs + 1000}));
    // Level and last played date follow the newest history record, play 5 with its score of 100,
    // even though it never entered the high scores.
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 6);
    EXPECT_EQ(rdb->retrieveGameLastPlayedDate("Math"), kServerMs + 5000);
}

TEST_F(DbScoresTest, OverlappingSavesNeverAddALowerScoreAsTheNewestHighScore) {
    signIn("userA");
    // Both plays end before the copy shows either of them (two devices, or offline).
    db->goOffline();
    // Offline, both saves wait for the server clock, so neither has stored anything when the other
    // begins.
    auto a = rdb->saveGameScore(play("Math", 900, 2));
    auto b = rdb->saveGameScore(play("Math", 400, 3));
    settle();
    db->goOnline();
    ASSERT_TRUE(finish(a));
    ASSERT_TRUE(finish(b));
    settle();
    EXPECT_EQ(storedScores("historical"), (std::vector<int32_t>{900, 400}));
    // When the plays were made the copy held no high score at all, so judging by that state would
    // have let 400 in after 900.
    EXPECT_EQ(storedScores("highScores"), (std::vector<int32_t>{900}));
    EXPECT_EQ(rdb->retrieveHighScore("Math"), 900);
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 3);
}

TEST_F(DbScoresTest, AllHistoriesMapTimeToScorePerGameAndSkipMalformedEntries) {
    signIn("userA");
    serverMs = kServerMs + 1;
    ASSERT_TRUE(finish(rdb->saveGameScore(play("Math", 10, 1))));
    // The result is keyed by time, so of two plays in the same millisecond the later entry wins
    // and 10 gives way to 20.
    ASSERT_TRUE(finish(rdb->saveGameScore(play("Math", 20, 1))));  // same time: replaces
    serverMs = kServerMs + 2;
    ASSERT_TRUE(finish(rdb->saveGameScore(play("Math", 30, 1))));
    ASSERT_TRUE(finish(rdb->saveGameScore(play("Doz_Aza", 40, 1))));
    // The bad key sorts before "-zzzlater", so the score of 50 shows that reading goes on past the
    // malformed entry.
    db->otherClientSet(user("gameScores/Doz_Aza/historical/-zzbad"), {{"score", "lots"}, {"timestamp", 5}});
    db->otherClientSet(user("gameScores/Doz_Aza/historical/-zzzlater"), {{"score", 50}, {"timestamp", 6}});
    db->otherClientSet(user("gameScores/Doz_Aza/activity/gamePlayCount"), 1);
    ASSERT_TRUE(finish(rdb->saveGamePlayCountAsync("Vadu_Vorudar")));
    settle();
    auto all = rdb->RetrieveAllGameHistoricalDatas();
    EXPECT_EQ(all["Math"], (std::map<int64_t, int32_t>{{kServerMs + 1, 20}, {kServerMs + 2, 30}}));
    EXPECT_EQ(all["Doz_Aza"], (std::map<int64_t, int32_t>{{kServerMs + 2, 40}, {6, 50}}));
    // A game that has only a play count is listed with an empty history. count comes first because
    // operator[] would itself add a missing game.
    EXPECT_TRUE(all.count("Vadu_Vorudar") && all["Vadu_Vorudar"].empty());
    EXPECT_TRUE(logged("Skipped a malformed score record of Doz_Aza"));
}

TEST_F(DbScoresTest, MalformedScoreValuesGiveTheDefaultsWithALogLine) {
    signIn("userA");
    db->otherClientSet(user("gameScores/Math/historical/-a"), {{"level", "high"}, {"timestamp", 2.5}});
    // 1e12 lies far above the 32-bit limit of about 2.1e9. It is treated as no score at all rather
    // than being cut down to fit.
    db->otherClientSet(user("gameScores/Math/highScores/-a"), {{"score", 1e12}});
    settle();
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 1);
    EXPECT_EQ(rdb->retrieveGameLastPlayedDate("Math"), -1);
    EXPECT_EQ(rdb->retrieveHighScore("Math"), -1);
    EXPECT_EQ(rdb->retrieveHighScores("Math"), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(logged("Skipped a malformed 32-bit integer at historical/level"));
}

TEST_F(DbScoresTest, GameIdsThatAreNoIdentifiersNeverReachAPath) {
    signIn("userA");
    for (std::string bad : {"", "a/b", "x.y", "Math Game", "$x", "../users", "Q#1"}) {
        SCOPED_TRACE(bad);
        // A refused id comes back as a faulted task with a code, not as an exception, while the
        // readers below simply give their defaults.
        auto t = rdb->saveGameScore(play(bad, 10, 1));
        finish(t);
        EXPECT_TRUE(t.isFaulted());
        EXPECT_EQ(t.error()->code, static_cast<int>(services::DatabaseErrorCode::InvalidPath));
        EXPECT_EQ(rdb->retrieveSavedLevel(bad), 1);
        EXPECT_EQ(rdb->retrieveHighScore(bad), -1);
        auto c = rdb->saveGamePlayCountAsync(bad);
        finish(c);
        EXPECT_TRUE(c.isFaulted());
    }
    // The whole branch is checked, so neither a score nor a play count may have left a trace under
    // any of the refused ids.
    EXPECT_FALSE(server("users/userA/gameScores").exists());
    EXPECT_TRUE(logged("Refused game id as a database key: \"a/b\""));
}

struct UserChange {
    const char* name;
    std::string nextUser;  // "" signs out
};
// GoogleTest finds this overload by the type of its argument and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const UserChange& c, std::ostream* os) { *os << c.name; }

class DbScoresUserChangeTest : public DbScoresTest, public ::testing::WithParamInterface<UserChange> {};

TEST_P(DbScoresUserChangeTest, ASaveResumingAfterTheUserChangedWritesIntoNoNode) {
    signIn("userA");
    // Being offline holds both saves at a point where they have begun but not written, so the user
    // can change beneath them.
    db->goOffline();
    auto t = rdb->saveGameScore(play("Math", 800, 5));
    auto len = rdb->savePlayLengthAsync(1.5);
    settle();
    session->uid = GetParam().nextUser;
    // Only a new sign-in raises the event. For a sign-out the empty uid alone has to stop the
    // saves.
    if (!session->uid.empty()) session->logged.raise();
    settle();
    db->goOnline();
    finish(t);
    finish(len);
    settle();
    EXPECT_TRUE(t.isFaulted());
    EXPECT_TRUE(len.isFaulted());
    // Neither the user who started the saves nor the one signed in when they resume may receive
    // the data.
    EXPECT_FALSE(server("users/userA/gameScores").exists());
    EXPECT_FALSE(server("users/userA/gameActivity").exists());
    EXPECT_FALSE(server("users/userB").exists());
}

// The generator turns each case name into a part of the test name, so names may contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DbScoresUserChangeTest,
                         ::testing::Values(UserChange{"SignOut", ""}, UserChange{"OtherUser", "userB"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DbScoresTest, AFailedHistoryWriteIsLoggedAndTheHighScoreStepStillRuns) {
    signIn("userA");
    db->failNext("users/userA/gameScores/Math/historical", 1, services::DatabaseErrorCode::NetworkError);
    auto t = rdb->saveGameScore(play("Math", 300, 2));
    // The task succeeds in spite of the failed history write; the caller learns of that failure
    // only through the log.
    ASSERT_TRUE(finish(t));
    EXPECT_TRUE(logged("error saving score"));
    EXPECT_TRUE(logged(services::DatabaseError::defaultMessage(services::DatabaseErrorCode::NetworkError)));
    EXPECT_FALSE(server(user("gameScores/Math/historical")).exists());
    EXPECT_EQ(storedScores("highScores"), (std::vector<int32_t>{300}));
}

TEST_F(DbScoresTest, ALongHistoryIsSharedByTheCopyNotCopiedOnEveryRead) {
    signIn("userA");
    nlohmann::json history = nlohmann::json::object();
    for (int i = 0; i < 5000; ++i) {
        char key[16];
        // Zero padding makes the text order of the keys match the order of the numbers, so
        // -h004999 is the newest record. Without it "-h10" would sort before "-h2".
        std::snprintf(key, sizeof key, "-h%06d", i);
        history[key] = {{"score", i % 1000}, {"stat", 0}, {"level", 1 + i % 7}, {"timestamp", kServerMs + i}};
    }
    db->otherClientSet(user("gameScores/Math/historical"), history);
    settle();
    // 4999 leaves a remainder of 1 when divided by 7, so the newest level is 2.
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 1 + 4999 % 7);
    // Holding the pointer keeps the old node alive, so its address cannot be reused and an equal
    // address later proves that it is the same node.
    const services::DbNodePtr before = rdb->GetCurrentSnapshot().child("gameScores/Math/historical").node();

    // A change elsewhere: the new copy holds the very same history nodes.
    ASSERT_TRUE(finish(rdb->saveGameScore(play("Doz_Aza", 5, 2))));
    settle();
    EXPECT_EQ(rdb->retrieveSavedLevel("Doz_Aza"), 2);
    EXPECT_EQ(rdb->GetCurrentSnapshot().child("gameScores/Math/historical").node().get(), before.get());
    EXPECT_EQ(rdb->retrieveGameLastPlayedDate("Math"), kServerMs + 4999);
}

}  // namespace
