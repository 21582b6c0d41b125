// The database layer's life: the mirrored copy of the user's node, OnSnapshotReady, the
// numbered reads, user switches, the shared-node read and the connection watch.
#include "tests/cloud/database/DbLayerFixture.h"

#include "core/QManagers.h"
#include "engine/core/Log.h"

using namespace qtest;

namespace {

// Follows the database layer from its creation through sign-in, changes and a switch of user.
// Raising the session's logged event starts a full read of the user's node; when that lands, the
// copy is replaced and OnSnapshotReady is raised. A change to the node makes the listener start
// another full read, so a test has to settle before the copy shows it. The connection watch runs
// on a timer of its own and is tested with parameters, one case per starting state.
class DbLayerLifeTest : public DbLayerFixture {};

TEST_F(DbLayerLifeTest, RegistersItselfAndDoesNothingBeforeTheFirstSignIn) {
    EXPECT_EQ(QRealtimeDBManager::inst.get(), rdb);
    EXPECT_EQ(QManagers::QRDB.get(), rdb);
    settle();
    EXPECT_EQ(snapshots, 0);
    EXPECT_FALSE(rdb->GetCurrentSnapshot().exists());
    EXPECT_FALSE(db->persistenceEnabled());
}

TEST_F(DbLayerLifeTest, NewUserGetsAnEmptyCopyOneEventAndEveryDefault) {
    signIn("userA");
    // One event comes even though the node is empty: it tells that the read has landed, not that
    // there is data.
    EXPECT_EQ(snapshots, 1);
    EXPECT_TRUE(logged("snapshot time"));
    EXPECT_TRUE(logged("shared snapshot time"));
    EXPECT_TRUE(db->persistenceEnabled());
    EXPECT_FALSE(rdb->GetCurrentSnapshot().exists());
    // Together with the missing snapshot this tells a user who has been read and has nothing from
    // one not read yet, for whom the id is empty.
    EXPECT_EQ(rdb->snapshotUserId(), "userA");

    EXPECT_EQ(rdb->retrieveSavedLevel("Math"), 1);
    EXPECT_EQ(rdb->retrieveHighScore("Math"), -1);
    EXPECT_EQ(rdb->retrieveGameLastPlayedDate("Math"), -1);
    EXPECT_EQ(rdb->retrieveHighScores("Math"), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(rdb->retrieveHighScoreDates("Math"), (std::array<int64_t, 3>{0, 0, 0}));
    EXPECT_TRUE(rdb->RetrieveAllGameHistoricalDatas().empty());
    EXPECT_EQ(rdb->retrieveGameLength("Math"), 0);
    EXPECT_EQ(rdb->retrieveGamePlayCount("Math"), 0);
    EXPECT_FALSE(rdb->retrieveEnjoyedThisGame("Math"));
    EXPECT_EQ(rdb->retrieveTotalPlayLength(), 0);
    EXPECT_TRUE(rdb->retrieveTotalPlayLengthDict().empty());
    EXPECT_EQ(rdb->retrieveTotalPlayCount(), 0);
    EXPECT_EQ(rdb->retrieveTotalWorkoutCount(), 0);
    EXPECT_TRUE(rdb->retrieveWorkoutLastPlayedDateAsync().empty());
    EXPECT_EQ(rdb->retrieveCognitiveLengthDict(), (std::vector<double>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(rdb->retrieveSubCategoryLenghtDictionary().empty());
    EXPECT_TRUE(rdb->retrieveAllReceivedNotifications().empty());
    EXPECT_EQ(rdb->retrieveReminderTime(), "12:30");
    EXPECT_EQ(rdb->retrieveReminderDays(), (std::array<bool, 7>{}));
    EXPECT_EQ(rdb->retrieveAgeGroup(), "-1");
    EXPECT_TRUE(rdb->retrieveInterests().empty());
    StreakModel fresh = rdb->retrieveStreak();
    EXPECT_EQ(fresh.week, (std::vector<int64_t>(7, 0)));
    EXPECT_EQ(fresh.lastCompletedDayIndex, 0);
    EXPECT_EQ(fresh.numberOfGamesTarget, 0);
    EXPECT_FALSE(rdb->retrieveActiveStreak().has_value());
    EXPECT_FALSE(rdb->retrieveLastActiveDayIndex().has_value());
    EXPECT_EQ(rdb->retrieveNumberOfGamesPlayedToday(), "0");
    EXPECT_EQ(rdb->retrieveNumberOfGamesTarget(), "-1");
}

TEST_F(DbLayerLifeTest, OneEventPerChangeAndASelfRemovingHandlerRunsOnce) {
    signIn("userA");
    int onceCalls = 0;
    // The handler needs its own handle, which exists only once add() has returned; the shared
    // pointer lets it be filled in afterwards and stay alive with the handler.
    auto h = std::make_shared<engine::EventHandle>(0);
    *h = rdb->OnSnapshotReady.add([&, h] {
        ++onceCalls;
        rdb->OnSnapshotReady.remove(*h);
    });
    const int before = snapshots;
    rdb->saveAgeGroup("3");
    settle();
    EXPECT_EQ(snapshots, before + 1);
    rdb->saveAgeGroup("4");
    rdb->saveReminderTime(9, 5);
    settle();
    // One event for the first save and two for the pair made in a single frame; changes are not
    // merged.
    EXPECT_EQ(snapshots, before + 3);
    EXPECT_EQ(onceCalls, 1);
    // A write that changes nothing brings no event.
    rdb->saveAgeGroup("4");
    settle();
    EXPECT_EQ(snapshots, before + 3);
    EXPECT_EQ(rdb->retrieveAgeGroup(), "4");
}

TEST_F(DbLayerLifeTest, AReadThatLandsAfterANewerOneNeverReplacesIt) {
    signIn("userA");
    const int before = snapshots;
    db->setHoldCompletions(true);
    rdb->saveAgeGroup("1");
    step();  // listener event, first full read (held)
    rdb->saveAgeGroup("2");
    step();  // second full read (held)
    std::vector<uint64_t> reads;
    // Completions of other kinds can be held too, so the reads are picked out, oldest first.
    for (auto& h : db->heldCompletions())
        if (h.kind == "read") reads.push_back(h.id);
    ASSERT_EQ(reads.size(), 2u);
    // The newer read, which saw 2, is let through first; the older one must then be dropped
    // without touching the copy or raising an event.
    db->releaseCompletion(reads[1]);
    settle();
    EXPECT_EQ(rdb->retrieveAgeGroup(), "2");
    EXPECT_EQ(snapshots, before + 1);
    db->releaseCompletion(reads[0]);  // the older read lands last
    settle();
    EXPECT_EQ(rdb->retrieveAgeGroup(), "2");
    EXPECT_EQ(snapshots, before + 1);
    db->setHoldCompletions(false);
    settle();
}

TEST_F(DbLayerLifeTest, AnotherUserStartsWithAClearedCopyAndTheListenerMoves) {
    signIn("userA");
    ASSERT_TRUE(finish(rdb->saveAgeGroup("5")));
    settle();
    EXPECT_EQ(rdb->retrieveAgeGroup(), "5");

    // Raised by hand, because signIn() would also settle and hide the moment between clearing the
    // copy and the first read.
    session->uid = "userB";
    session->logged.raise();
    // Before B's first read lands, nothing of A's shows.
    EXPECT_EQ(rdb->retrieveAgeGroup(), "-1");
    EXPECT_EQ(rdb->snapshotUserId(), "");
    const int before = snapshots;
    settle();
    EXPECT_EQ(snapshots, before + 1);
    EXPECT_EQ(rdb->snapshotUserId(), "userB");
    EXPECT_EQ(engine::Log::count("shared snapshot time"), 2);

    // A change in A's node no longer reaches this layer.
    db->otherClientSet("users/userA/calibration/ageGroup", "9");
    settle();
    EXPECT_EQ(snapshots, before + 1);
    EXPECT_EQ(rdb->retrieveAgeGroup(), "-1");

    // The same user again (registration after an anonymous start) keeps the copy.
    ASSERT_TRUE(finish(rdb->saveAgeGroup("6")));
    settle();
    session->logged.raise();
    // No frame has run since the event, so a cleared copy would read -1 here.
    EXPECT_EQ(rdb->retrieveAgeGroup(), "6");
    settle();
    EXPECT_EQ(rdb->retrieveAgeGroup(), "6");
}

TEST_F(DbLayerLifeTest, GetSnapshotManuallyFillsTheCopyWithoutAnEvent) {
    session->uid = "userA";
    // No login event is raised in this test, so the manual read is the one thing that can fill the
    // copy.
    db->setAuthUid("userA");
    db->set("users/userA/calibration/ageGroup", "7");
    settle();
    auto t = rdb->getSnapshotManually();
    ASSERT_TRUE(finish(t));
    EXPECT_EQ(snapshots, 0);
    EXPECT_EQ(rdb->retrieveAgeGroup(), "7");
}

struct WatchCase {
    const char* name;
    bool offlineAtStart;
    std::vector<bool> expectedPanel;  // the panel requests, in order
    int blockerHides;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failures in place of
// the raw bytes.
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class DbLayerWatchTest : public DbLayerFixture, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(DbLayerWatchTest, ConnectionWatchFollowsTheConnectionUntilTheFirstTrue) {
    const WatchCase& c = GetParam();
    std::vector<bool> panel;
    rdb->OnControlOfflinePanel.add([&](bool show) { panel.push_back(show); });
    if (c.offlineAtStart) db->goOffline();
    signIn("userA");
    advance(2.5);
    EXPECT_TRUE(panel.empty());  // the watch starts 3 s after the first start
    session->logged.raise();     // a second start schedules no second watch
    advance(1.0);
    settle();
    if (c.offlineAtStart) db->goOnline();
    settle();
    db->goOffline();  // after the first true the watch has ended
    settle();
    db->goOnline();
    // The first watch was due at 3 s and has run by 3.5 s. This goes on to about 7.5 s, past the
    // 5.5 s at which a watch from the second start would add a request to the list.
    advance(4.0);
    EXPECT_EQ(panel, c.expectedPanel);
    EXPECT_EQ(session->blockerHides, c.blockerHides);
}

// The last argument makes the case name part of the test name, which may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DbLayerWatchTest,
                         ::testing::Values(WatchCase{"Online", false, {false}, 0},
                                           WatchCase{"OfflineAtStart", true, {true, false}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
