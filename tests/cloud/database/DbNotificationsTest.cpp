// Notifications, reminders and calibration answers.
#include <vector>

#include "tests/cloud/database/DbLayerFixture.h"

using namespace qtest;

namespace {

// Checks how notifications, the reminder and the calibration answers travel to the server and
// back. Each test signs a user in, starts writes through rdb or plants data as another client, and
// lets frames pass with settle so that the local copy catches up. The results are then read in two
// places: the server's own nodes, and the retrieve methods that answer from the copy. Write
// failures and skipped entries are looked for in the log.
class DbNotificationsTest : public DbLayerFixture {};

// Title and body come from one string, so a whole record can be compared by its title alone:
// note("n2") has the body "body of n2". The read flag keeps the model's default.
NotificationModel note(const std::string& title) {
    NotificationModel n;
    n.notificationTitle = title;
    n.notificationBody = "body of " + title;
    return n;
}

TEST_F(DbNotificationsTest, TwelveNotificationsLeaveTheTenNewest) {
    signIn("userA");
    int refreshes = 0;
    rdb->OnNotificationPanelUpdate.add([&] { ++refreshes; });
    // Each save settles before the next one starts, so the limit is applied to a copy that is up
    // to date. Twelve saves make n0 to n11; n0 and n1 are dropped and n2 to n11 stay.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(finish(rdb->saveReceivedNotificationAsync(note("n" + std::to_string(i)))));
        settle();
    }
    settle();
    // The last two saves also drop an old entry, yet the panel hears of each save just once.
    EXPECT_EQ(refreshes, 12);
    auto stored = server(user("notifications"));
    ASSERT_EQ(stored.childrenCount(), 10u);
    EXPECT_EQ(*stored.firstChild().rawJson(),
              R"({"notificationBody":"body of n2","notificationHasRead":false,"notificationTitle":"n2"})");
    auto all = rdb->retrieveAllReceivedNotifications();
    ASSERT_EQ(all.size(), 10u);
    // The map is sorted by key, so begin is the oldest entry and rbegin the newest. This holds
    // only while later saves get greater keys.
    EXPECT_EQ(all.begin()->second, note("n2"));
    EXPECT_EQ(all.rbegin()->second, note("n11"));
}

TEST_F(DbNotificationsTest, PushesArrivingTogetherStillLeaveAtMostTen) {
    signIn("userA");
    // Nine entries leave room for one more, so even the smallest case below, with two saves, goes
    // over the limit: 9 + 2 = 11, and one must go.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(finish(rdb->saveReceivedNotificationAsync(note("old" + std::to_string(i)))));
        settle();
    }
    struct Case {
        const char* name;
        int together;
        bool offline;
    };
    // The counter runs on across the cases, so titles never repeat: new0 and new1, then new2 to
    // new4, then new5 to new8. The newest title after a case is therefore made - 1.
    int made = 0;
    for (Case c : {Case{"two in one frame", 2, false}, Case{"three in one frame", 3, false},
                   Case{"four while offline", 4, true}}) {
        SCOPED_TRACE(c.name);
        if (c.offline) {
            db->goOffline();
            settle();
        }
        std::vector<engine::Task<void>> saves;
        // No frame passes between these calls, so the saves overlap and none can rely on the copy
        // already showing the others.
        for (int i = 0; i < c.together; ++i) saves.push_back(rdb->saveReceivedNotificationAsync(note("new" + std::to_string(made++))));
        settle();
        if (c.offline) {
            settle(10);
            db->goOnline();
        }
        for (auto& t : saves) EXPECT_TRUE(finish(t));
        settle(10);
        auto stored = server(user("notifications"));
        EXPECT_EQ(stored.childrenCount(), 10u);
        // The newest ones stay.
        auto all = rdb->retrieveAllReceivedNotifications();
        ASSERT_EQ(all.size(), 10u);
        EXPECT_EQ(all.rbegin()->second, note("new" + std::to_string(made - 1)));
    }
}

TEST_F(DbNotificationsTest, MarkingAsReadWritesOnlyForAnUnreadEntry) {
    signIn("userA");
    ASSERT_TRUE(finish(rdb->saveReceivedNotificationAsync(note("hello"))));
    settle();
    const std::string key = rdb->retrieveAllReceivedNotifications().begin()->first;
    ASSERT_TRUE(finish(rdb->setNotificationAsReadAsync(key)));
    settle();
    EXPECT_TRUE(rdb->retrieveAllReceivedNotifications().at(key).notificationHasRead);
    // Taken after the first marking has settled, so a later difference can come only from the two
    // calls below.
    const int before = snapshots;
    // While completions are held, a write that was started stays visible in the held list. An
    // empty list therefore shows that no write was made, not that one ended quickly.
    db->setHoldCompletions(true);
    rdb->setNotificationAsReadAsync(key);       // already read: nothing is written
    rdb->setNotificationAsReadAsync("-nokey");  // unknown: nothing either
    EXPECT_TRUE(db->heldCompletions().empty());
    db->setHoldCompletions(false);
    settle();
    EXPECT_EQ(snapshots, before);
    ASSERT_TRUE(finish(rdb->removeNotification(key)));
    settle();
    EXPECT_TRUE(rdb->retrieveAllReceivedNotifications().empty());
    // A slash separates path levels and cannot be part of a key. The task has to fault, so the
    // result of finish is not asserted.
    auto bad = rdb->removeNotification("a/b");
    finish(bad);
    EXPECT_TRUE(bad.isFaulted());
}

TEST_F(DbNotificationsTest, ReminderTimeAndDaysAndCalibrationReadBack) {
    signIn("userA");
    rdb->saveReminderTime(8, 0);
    rdb->saveReminderDays({false, true, false, true, false, false, true});
    rdb->saveAgeGroup("2");
    rdb->saveInterests({'0', '3', '5'});
    settle(10);
    // Hour and minute are joined without padding, so 8 and 0 give "8:0". Each interest character
    // is stored as a string of its own.
    EXPECT_EQ(serverJson(user("reminder")),
              (nlohmann::json{{"time", "8:0"}, {"days", {false, true, false, true, false, false, true}}}));
    EXPECT_EQ(serverJson(user("calibration")), (nlohmann::json{{"ageGroup", "2"}, {"interests", {"0", "3", "5"}}}));
    EXPECT_EQ(rdb->retrieveReminderTime(), "8:0");
    EXPECT_EQ(rdb->retrieveReminderDays(), (std::array<bool, 7>{false, true, false, true, false, false, true}));
    EXPECT_EQ(rdb->retrieveAgeGroup(), "2");
    EXPECT_EQ(rdb->retrieveInterests(), (std::vector<char>{'0', '3', '5'}));
}

TEST_F(DbNotificationsTest, MalformedEntriesAreSkippedAndTheRestStillRead) {
    signIn("userA");
    db->otherClientSet(user("notifications"), {{"-a", "not a record"}, {"-b", {{"notificationTitle", "ok"}}}});
    // Only three of the seven days are given. Index 1 is not a boolean and reads as false, and the
    // absent indexes 3 to 6 read as false too.
    db->otherClientSet(user("reminder/days"), {true, "yes", true});
    db->otherClientSet(user("calibration/interests"), {"4", 7, "", {{"x", 1}}, "1"});
    settle();
    auto all = rdb->retrieveAllReceivedNotifications();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.at("-b").notificationTitle, "ok");
    EXPECT_EQ(rdb->retrieveReminderDays(), (std::array<bool, 7>{true, false, true, false, false, false, false}));
    // A bad day keeps its slot because its index matters, but a bad interest is left out. Of the
    // five entries the number 7 is read as '7', while the empty string and the object vanish.
    EXPECT_EQ(rdb->retrieveInterests(), (std::vector<char>{'4', '7', '1'}));
    EXPECT_TRUE(logged("Skipped a malformed notification: -a"));
    EXPECT_TRUE(logged("Skipped a malformed reminder day: 1"));
}

TEST_F(DbNotificationsTest, AFailedReminderWriteReachesTheLog) {
    signIn("userA");
    db->failNext(user("reminder"), 1, services::DatabaseErrorCode::PermissionDenied);
    rdb->saveReminderTime(7, 30);
    settle(5);
    EXPECT_TRUE(logged("saveReminderTime failed: Permission denied"));
}

}  // namespace
