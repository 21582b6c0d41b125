// Reminder notifications: the app's channel, and each save replacing the whole schedule
// with one weekly notification per chosen day.
#include "cloud/services/QNotificationManager.h"
#include "core/QManagers.h"
#include "core/kit/KitDateTime.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/LocalNotifications.h"
#include "tests/support/EngineFixture.h"

using engine::LocalNotifications;
using Kit::KitDateTime;

namespace {

// Hands fire times to the manager and reads back what the device layer holds: its channels, its
// scheduled list and what it has shown. The fixture first fixes the device clock, then creates the
// manager and runs one step. The clock and LocalNotifications are static state, so the tests steer
// them directly. They call unload() before a read to force it to come from the store, which is how
// a restart is imitated.
constexpr const char* kTitle = "Daily Reminder!";
constexpr const char* kText = "It's time to improve yourself";

class QNotificationManagerTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With a zero offset, local and UTC milliseconds are the same number, so fire times can be
        // compared directly with toMs().
        engine::DeviceClock::setTimeZoneOffsetMinutes(0);
        // Sunday 2 June 2024, 08:00.
        engine::DeviceClock::setFixedUtcMs(KitDateTime::toMs(KitDateTime::make(2024, 6, 2, 8, 0)));
        manager = engine::GameObject::create("Notifications")->addComponent<QNotificationManager>();
        step();
    }
    void TearDown() override {
        // The engine goes down while the clock is still fixed. The clock and the offset are
        // static, so both are put back or they would leak into later tests.
        EngineFixture::TearDown();
        engine::DeviceClock::useRealClock();
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    }
    // The reminder settings' fire time: a day of that week at 09:05.
    static KitDateTime::Date at(int day) { return KitDateTime::make(2024, 6, day, 9, 5); }

    QNotificationManager* manager = nullptr;
};

TEST_F(QNotificationManagerTest, TheChannelIsMadeOnceAndKeepsWhatTheUserChanged) {
    EXPECT_EQ(QNotificationManager::inst.get(), manager);
    EXPECT_EQ(QManagers::QNOTIFICATION.get(), manager);
    // An unknown id gives a record with an empty name. This also shows that waking the manager
    // makes no channel; the call below does.
    EXPECT_EQ(LocalNotifications::getChannel("quorvel_notification_channel").name, "");
    manager->getOrCreateNotificationSystem();
    auto c = LocalNotifications::getChannel("quorvel_notification_channel");
    EXPECT_EQ(c.name, "Quorvel");
    EXPECT_EQ(c.description, "Quorvel notifications");
    EXPECT_EQ(c.importance, 3);

    // The device keeps the channel across runs, as the user may have changed it.
    LocalNotifications::unload();
    // Only holds the expected name for the checks below. The device reads the JSON, so the two
    // must be kept in step.
    engine::NotificationChannel changed{"quorvel_notification_channel", "Quorvel, quiet", "mine", 1};
    engine::Assets::writeWritable(LocalNotifications::kStorePath,
                                  R"({"channels": [{"id": "quorvel_notification_channel", "name": "Quorvel, quiet",
                                      "description": "mine", "importance": 1}], "scheduled": []})");
    manager->getOrCreateNotificationSystem();
    manager->sendRepeatingDeviceNotifications({at(3)}, kTitle, kText);
    auto kept = LocalNotifications::getChannel("quorvel_notification_channel");
    EXPECT_EQ(kept.name, changed.name);
    // A channel made anew would have importance 3, so 1 shows that neither call above wrote over
    // the stored one.
    EXPECT_EQ(kept.importance, 1);
    EXPECT_EQ(LocalNotifications::channels().size(), 1u);
}

TEST_F(QNotificationManagerTest, EachSaveReplacesTheScheduleWithWeeklyReminders) {
    // Something scheduled before: the first save cancels it too.
    manager->getOrCreateNotificationSystem();
    engine::LocalNotification other;
    other.title = "Old";
    other.fireTimeLocalMs = KitDateTime::toMs(at(10));
    LocalNotifications::schedule(other, "quorvel_notification_channel");

    // Monday and Thursday at 09:05, without the channel made first.
    LocalNotifications::unload();
    // The empty object leaves no channel in the store, so the send has to make it before it
    // schedules.
    engine::Assets::writeWritable(LocalNotifications::kStorePath, "{}");
    manager->sendRepeatingDeviceNotifications({at(3), at(6)}, kTitle, kText);
    auto list = LocalNotifications::scheduled();
    // Stops here on a wrong count, since the lines below index the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].fireTimeLocalMs, KitDateTime::toMs(at(3)));
    EXPECT_EQ(list[1].fireTimeLocalMs, KitDateTime::toMs(at(6)));
    for (auto& n : list) {
        EXPECT_EQ(n.title, kTitle);
        EXPECT_EQ(n.text, kText);
        EXPECT_EQ(n.channelId, "quorvel_notification_channel");
        // One week is 604,800,000 ms.
        EXPECT_EQ(n.repeatIntervalMs, 7LL * 24 * 3600 * 1000);
        EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(n.fireTimeLocalMs)).hour, 9);
    }
    // Days count from Sunday as 0, so Monday 3 June is 1 and Thursday 6 June is 4.
    EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(list[0].fireTimeLocalMs)).dayOfWeek, 1);
    EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(list[1].fireTimeLocalMs)).dayOfWeek, 4);

    // Only Sunday: today, later than now.
    manager->sendRepeatingDeviceNotifications({at(2)}, kTitle, kText);
    list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 1u);
    // The clock stands at 08:00 and the reminder is due at 09:05, so it stays on 2 June and does
    // not move on to the 9th.
    EXPECT_EQ(list[0].fireTimeLocalMs, KitDateTime::toMs(at(2)));
    EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(list[0].fireTimeLocalMs)).dayOfWeek, 0);

    // No day: nothing scheduled.
    manager->sendRepeatingDeviceNotifications({}, kTitle, kText);
    // An empty list still cancels: the Sunday reminder from the previous save is gone.
    EXPECT_TRUE(LocalNotifications::scheduled().empty());

    // The schedule is the device's: it is there after a restart.
    manager->sendRepeatingDeviceNotifications({at(4), at(8)}, kTitle, kText);
    LocalNotifications::unload();
    EXPECT_EQ(LocalNotifications::scheduled().size(), 2u);
}

TEST_F(QNotificationManagerTest, AReminderComesEveryWeek) {
    manager->sendRepeatingDeviceNotifications({at(3)}, kTitle, kText);
    // One minute past the fire time, so the next step finds the reminder due.
    engine::DeviceClock::setFixedUtcMs(KitDateTime::toMs(at(3)) + 60000);
    step();
    ASSERT_EQ(LocalNotifications::shown().size(), 1u);
    EXPECT_TRUE(logged("Notification: Daily Reminder! - It's time to improve yourself"));
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 1u);
    // A reminder that has been shown stays scheduled, moved on by its interval: 3 June plus seven
    // days is 10 June at 09:05.
    EXPECT_EQ(list[0].fireTimeLocalMs, KitDateTime::toMs(at(10)));
}

} // namespace
