// The user's node: created once for a new account, kept for a returning one; name and
// e-mail updates; deletion; offline saves reaching the node after reconnect.
#include "tests/cloud/database/DbLayerFixture.h"

using namespace qtest;

namespace {

// Checks the life of a user's node at the server: creation, a second creation attempt, updates,
// deletion and saves made offline. newAccount runs the sign-in steps in their required order and
// hands back the creation task, which the caller must finish. Creation fills in only what belongs
// to the account record, so entries written earlier stay, and an account that already has its
// record is left untouched. Most checks read the server directly, because the local copy shows
// offline saves before the server has them.
class DbUserNodeTest : public DbLayerFixture {
protected:
    // The anonymous sign-in: OnUserLogged, then the manual read, then the new node.
    engine::Task<void> newAccount(const std::string& uid) {
        signIn(uid);
        // This is an EXPECT because GoogleTest's ASSERT macros return without a value and so do
        // not compile in a function that returns a task.
        EXPECT_TRUE(finish(rdb->getSnapshotManually()));
        return rdb->saveNewUser(uid, "", "");
    }
};

TEST_F(DbUserNodeTest, ANewAccountGetsItsWholeNodeOnce) {
    // The provider has to be set before the account is created, since its answers go into the new
    // node. The characters '1' and '4' are stored as the strings "1" and "4".
    rdb->setOnboardingAnswersProvider([] { return QRealtimeDBManager::OnboardingAnswers{"3", {'1', '4'}}; });
    auto t = newAccount("userA");
    ASSERT_TRUE(finish(t));
    settle();
    EXPECT_TRUE(logged("User saved successfully"));
    const nlohmann::json node = serverJson("users/userA");
    EXPECT_EQ(node["userId"], "userA");
    EXPECT_EQ(node["userName"], "");
    EXPECT_EQ(node["email"], "");
    // The new node starts with a freshly reset streak: a target of 5 games and -1 for the last
    // completed day.
    EXPECT_EQ(node["streak"]["numberOfGamesTarget"], 5);
    EXPECT_EQ(node["streak"]["lastCompletedDayIndex"], -1);
    EXPECT_EQ(node["cognitiveActivity"]["mainCategoryPlayTime"], (nlohmann::json{0, 0, 0, 0, 0}));
    EXPECT_EQ(node["calibration"], (nlohmann::json{{"ageGroup", "3"}, {"interests", {"1", "4"}}}));
    EXPECT_EQ(rdb->retrieveAgeGroup(), "3");
    EXPECT_EQ(rdb->retrieveNumberOfGamesTarget(), "5");
}

TEST_F(DbUserNodeTest, WithoutOnboardingAnswersTheInitialValuesAreStored) {
    ASSERT_TRUE(finish(newAccount("userA")));
    EXPECT_EQ(serverJson("users/userA/calibration"),
              (nlohmann::json{{"ageGroup", "-1"}, {"interests", {"a", "b", "c", "d", "e", "f"}}}));
}

TEST_F(DbUserNodeTest, AReturningAccountsNodeIsNeverReplaced) {
    ASSERT_TRUE(finish(newAccount("userA")));
    auto score = std::make_shared<GameScoreViewModel>();
    score->gameId = "Math";
    score->score = 420;
    ASSERT_TRUE(finish(rdb->saveGameScore(score)));
    rdb->saveAgeGroup("5");
    settle(5);
    // Taken after the score and the new age group have settled, so the comparison below covers
    // real progress and not just the initial values.
    const nlohmann::json before = serverJson("users/userA");

    // Signing in again and a second creation attempt leave the progress as it was.
    auto again = newAccount("userA");
    // A second creation is no error: the task ends normally and only the log tells that the node
    // was kept.
    ASSERT_TRUE(finish(again));
    settle();
    EXPECT_EQ(serverJson("users/userA"), before);
    EXPECT_TRUE(logged("User node already exists, kept as it is"));
    EXPECT_EQ(rdb->retrieveHighScore("Math"), 420);
}

TEST_F(DbUserNodeTest, EntriesWrittenBeforeTheRecordAreKept) {
    signIn("userA");
    // This read and the notification below both put entries under the user before the account
    // record exists. The mere presence of the node therefore must not count as an existing
    // account.
    rdb->retrieveBadge("SetReminder");  // the first badge pass creates entries
    rdb->saveReceivedNotificationAsync(NotificationModel{"Hi", "there", false});
    settle(5);
    ASSERT_TRUE(finish(rdb->saveNewUser("userA", "Ada", "ada@example.com")));
    settle();
    const nlohmann::json node = serverJson("users/userA");
    EXPECT_EQ(node["userName"], "Ada");
    EXPECT_EQ(node["email"], "ada@example.com");
    EXPECT_TRUE(node.contains("achievements"));
    EXPECT_EQ(node["notifications"].size(), 1u);
    // The record is merged in: name, e-mail and streak are added next to the badge and the
    // notification already there.
    EXPECT_EQ(node["streak"]["numberOfGamesTarget"], 5);
}

TEST_F(DbUserNodeTest, ANodeIsCreatedOnlyForTheSignedInUser) {
    signIn("userA");
    // The uid passed in must match the signed-in user. A mismatch faults the task and creates a
    // node for neither of them.
    auto t = rdb->saveNewUser("userB", "", "");
    finish(t);
    EXPECT_TRUE(t.isFaulted());
    EXPECT_FALSE(server("users/userB").exists());
    EXPECT_FALSE(server("users/userA").exists());
}

TEST_F(DbUserNodeTest, NameAndEmailUpdatesAndDeletion) {
    ASSERT_TRUE(finish(newAccount("userA")));
    rdb->updateUsername("Grace");
    rdb->updateEmail("grace@example.com");
    settle(5);
    EXPECT_EQ(serverJson("users/userA/userName"), "Grace");
    EXPECT_EQ(serverJson("users/userA/email"), "grace@example.com");
    // Each update writes a single member, so the rest of the record, such as the id, stays as it
    // was.
    EXPECT_EQ(serverJson("users/userA/userId"), "userA");
    // Listening ends before the deletion, so the check afterwards asks the server and not the
    // copy.
    rdb->stopListening();
    ASSERT_TRUE(finish(rdb->DeleteUser()));
    EXPECT_FALSE(server("users/userA").exists());
}

TEST_F(DbUserNodeTest, SavesMadeOfflineReachTheNodeAfterReconnect) {
    ASSERT_TRUE(finish(newAccount("userA")));
    settle();
    db->goOffline();
    serverMs = kServerMs + 90000;
    rdb->saveReminderTime(21, 15);
    rdb->saveActiveStreak(2);
    auto score = std::make_shared<GameScoreViewModel>();
    score->gameId = "Math";
    score->score = 610;
    score->level = 3;
    // Unlike the reminder and the streak, the score needs the server's time before it can be
    // stored, so its task stays open until the connection is back.
    auto scoreTask = rdb->saveGameScore(score);
    rdb->saveGameLengthAsync("Math", 1.25);
    settle(10);
    // Visible in the copy at once (the local view), not yet at the server.
    EXPECT_EQ(rdb->retrieveReminderTime(), "21:15");
    EXPECT_FALSE(server("users/userA/reminder").exists());
    EXPECT_FALSE(scoreTask.isCompleted());

    db->goOnline();
    ASSERT_TRUE(finish(scoreTask));
    settle(10);
    EXPECT_EQ(serverJson("users/userA/reminder/time"), "21:15");
    EXPECT_EQ(serverJson("users/userA/streak/activeStreak"), 2);
    auto hist = server("users/userA/gameScores/Math/historical");
    ASSERT_EQ(hist.childrenCount(), 1u);
    // The stamp is the server's moved clock, 90 seconds after the start value, and not the
    // device's time.
    EXPECT_EQ(*hist.firstChild().child("timestamp").intValue(), kServerMs + 90000);
    // Score and length were both saved for this play, yet it counts once for the game and once in
    // the total.
    EXPECT_EQ(*server("users/userA/gameScores/Math/activity/gamePlayCount").intValue(), 1);
    EXPECT_EQ(*server("users/userA/gameActivity/totalPlayCount").intValue(), 1);
    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 3);
}

}  // namespace
