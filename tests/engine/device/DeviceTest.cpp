/*
 * Checks notifications, address opening, haptics, sharing, screen settings and the system language
 * on a headless runtime. The notification tests use a fixed clock that is moved by hand, and a
 * frame step then shows what has come due. Restarting swaps the runtime but keeps the writable
 * folder, so schedules and channels must come through it while histories start empty. Address
 * opening, haptics and sharing are checked by the histories they keep and the lines they log.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/device/Haptics.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Screen.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SystemLanguage.h"
#include "engine/device/UrlOpener.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// 2026-03-02 00:00 (a Monday), local time with a zero offset.
constexpr int64_t kMonday = 1772409600000LL;
// Milliseconds in 64 bits: four weeks are 2,419,200,000 ms, which would not fit in a 32-bit int.
constexpr int64_t kHour = 3600 * 1000LL, kMinute = 60 * 1000LL, kDay = 24 * kHour;

// Every test starts on Monday at 08:00 local time in a folder of its own. Clock, zone and language
// are process-wide, so TearDown gives them back for the suites that follow.
class DeviceTest : public qtest::EngineFixture {
protected:
    // Empty until the first call of options(), which is how that call is told from a restart.
    fs::path writable;
    HeadlessOptions options() override {
        // Only the first call picks a folder and sets the clock. Doing so again on a restart would
        // lose the stored files and undo the time the test has moved forward.
        if (writable.empty()) {
            std::random_device rd;
            writable = fs::temp_directory_path() / ("quorvel-device-" + std::to_string(rd()));
            DeviceClock::setTimeZoneOffsetMinutes(0);
            DeviceClock::setFixedUtcMs(kMonday + 8 * kHour);
        }
        HeadlessOptions o;
        o.writableRoot = writable;
        return o;
    }
    // The runtime goes first, so nothing uses the folder when it is removed. The error code keeps
    // a failed removal from throwing.
    void TearDown() override {
        qtest::EngineFixture::TearDown();
        DeviceClock::useRealClock();
        DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
        SystemLanguage::setOverride(std::nullopt);
        std::error_code ec;
        fs::remove_all(writable, ec);
    }
    // A new runtime on the same writable folder: the app started again.
    void restart() { rt = std::make_unique<HeadlessRuntime>(options()); }

    static NotificationChannel channel() {
        return {"quorvel_notification_channel", "Quorvel", "Quorvel notifications", 3};
    }
    // Takes a local time and repeats weekly; a test that wants a single showing sets the interval
    // to 0.
    static LocalNotification reminder(int64_t at) {
        LocalNotification n;
        n.title = "Daily Reminder!";
        n.text = "It's time to improve yourself";
        n.fireTimeLocalMs = at;
        n.repeatIntervalMs = LocalNotifications::kWeekMs;
        return n;
    }
};

TEST_F(DeviceTest, ChannelIsRegisteredOnceAndKeepsItsSettings) {
    // An unknown id gives a channel with empty fields instead of an error.
    EXPECT_EQ(LocalNotifications::getChannel("quorvel_notification_channel").name, "");
    LocalNotifications::registerChannel(channel());
    auto changed = channel();
    changed.name = "Other";
    changed.importance = 5;
    // The same id a second time changes nothing: the new name and the importance of 5 are dropped,
    // and the first settings are still there after the restart.
    LocalNotifications::registerChannel(changed);
    restart();
    auto c = LocalNotifications::getChannel("quorvel_notification_channel");
    EXPECT_EQ(c.name, "Quorvel");
    EXPECT_EQ(c.description, "Quorvel notifications");
    EXPECT_EQ(c.importance, 3);
    EXPECT_EQ(LocalNotifications::channels().size(), 1u);
}

TEST_F(DeviceTest, WeeklyNotificationsScheduleSurviveARestartAndCancel) {
    LocalNotifications::registerChannel(channel());
    // Monday at 09:05, and below it Thursday at 09:05, both ahead of the clock at 08:00.
    int a = LocalNotifications::schedule(reminder(kMonday + 9 * kHour + 5 * kMinute), "quorvel_notification_channel");
    int b = LocalNotifications::schedule(reminder(kMonday + 3 * kDay + 9 * kHour + 5 * kMinute), "quorvel_notification_channel");
    // Ids start above 0 because 0 is the answer for a notification that was not scheduled, as with
    // the unknown channel below.
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(LocalNotifications::schedule(reminder(kMonday + kDay), "nope"), 0);
    EXPECT_TRUE(logged("Notification not scheduled: no channel nope"));

    restart();
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, a);
    EXPECT_EQ(list[0].title, "Daily Reminder!");
    EXPECT_EQ(list[0].text, "It's time to improve yourself");
    EXPECT_EQ(list[0].channelId, "quorvel_notification_channel");
    EXPECT_EQ(list[0].fireTimeLocalMs, kMonday + 9 * kHour + 5 * kMinute);
    EXPECT_EQ(list[1].fireTimeLocalMs, kMonday + 3 * kDay + 9 * kHour + 5 * kMinute);
    for (auto& n : list) EXPECT_EQ(n.repeatIntervalMs, 7 * kDay);
    auto perms = fs::status(writable / LocalNotifications::kStorePath).permissions();
    // Masks out the owner's bits; the store may give no rights to the group or to others.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // Replacing the schedule: cancel all, then one on Sunday.
    LocalNotifications::cancelAllScheduled();
    int c = LocalNotifications::schedule(reminder(kMonday + 6 * kDay + 9 * kHour), "quorvel_notification_channel");
    EXPECT_GT(c, b);  // ids are never reused
    restart();
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    LocalNotifications::cancelAllScheduled();
    // The second restart shows that the cancelling was stored too, and not only applied in memory.
    restart();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST_F(DeviceTest, DueNotificationIsShownOnceAndMovesOnAWeek) {
    LocalNotifications::registerChannel(channel());
    // One minute ahead of the clock, at 08:01. The one-time notification follows at 08:31.
    const int64_t at = kMonday + 8 * kHour + kMinute;
    LocalNotifications::schedule(reminder(at), "quorvel_notification_channel");
    auto once = reminder(at + 30 * kMinute);
    once.repeatIntervalMs = 0;
    once.title = "Once";
    LocalNotifications::schedule(once, "quorvel_notification_channel");
    // Steps do not move the fixed clock, so nothing becomes due however many frames pass.
    step(5);
    EXPECT_TRUE(LocalNotifications::shown().empty());
    // The clock now stands exactly at the fire time, which already counts as due.
    DeviceClock::advanceMs(kMinute);
    step();
    ASSERT_EQ(LocalNotifications::shown().size(), 1u);
    EXPECT_TRUE(logged("Notification: Daily Reminder! - It's time to improve yourself"));
    step(5);
    EXPECT_EQ(LocalNotifications::shown().size(), 1u);
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 2u);
    // After its showing the weekly entry is a week away, so the one-time entry, due sooner, is
    // listed ahead of it.
    EXPECT_EQ(list[1].fireTimeLocalMs, at + 7 * kDay);
    DeviceClock::advanceMs(30 * kMinute);
    step();
    EXPECT_EQ(LocalNotifications::shown().size(), 2u);
    EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);  // the one-time one is gone

    // Closed for three weeks: no burst at start, just the next time.
    restart();
    // The clock goes from Monday 08:31 to the same time three weeks later. The showings at 7, 14
    // and 21 days are all past, the last by 30 minutes, so the next one is 28 days after the
    // first.
    DeviceClock::advanceMs(3 * 7 * kDay);
    step();
    EXPECT_TRUE(LocalNotifications::shown().empty());
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::scheduled()[0].fireTimeLocalMs, at + 4 * 7 * kDay);
}

TEST_F(DeviceTest, UnreadableStoreIsKeptAsideAndTreatedAsEmpty) {
    Assets::writeWritable(LocalNotifications::kStorePath, "{broken");
    // The store is read when the runtime starts, so the broken text has no effect before this.
    restart();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    EXPECT_TRUE(logged("notifications.json could not be read; no notifications are scheduled"));
    EXPECT_EQ(Assets::readWritable(std::string(LocalNotifications::kStorePath) + ".bad").value_or(""), "{broken");
    // Entries of the wrong shape are skipped, the rest kept.
    Assets::writeWritable(LocalNotifications::kStorePath,
                          R"({"scheduled": [1, {"id": "x"}, {"id": 4, "title": "T", "fireTimeLocalMs": 1772452800000}]})");
    // The bare number is not an object and the second id is text, so both are dropped. The third
    // lacks text, channel and interval but is kept: missing fields alone do not make an entry bad.
    // Its time is noon on the Monday, still ahead of the clock.
    restart();
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].title, "T");
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case. A web address also needs both slashes and a
    // host after them, and a mail address needs something after the colon. A space in the host or
    // a line break is refused even when the rest looks right.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:help@example.com", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=app", false},
        {"itms-apps://apps.example.com/app/id1", false},
        {"ftp://example.com", false},
        {"https:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"https://exa mple.com", false},
        {"https://example.com\n--flag", false},
        {"", false},
        {"example.com", false},
    };
    size_t accepted = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::open(c.url), c.ok) << c.url;
        // Adds 1 for each address that should open, four in all. The history must be just as long,
        // so refused addresses leave no entry in it.
        accepted += c.ok;
    }
    EXPECT_EQ(UrlOpener::opened().size(), accepted);
    EXPECT_EQ(UrlOpener::opened()[0], "https://example.com/privacy");
    EXPECT_TRUE(logged("Refused to open an address with the scheme \"javascript\""));
    EXPECT_TRUE(logged("Refused to open an address with the scheme \"market\""));
    EXPECT_TRUE(logged("Refused to open a malformed address"));
}

TEST_F(DeviceTest, HapticsAreRecordedAndLogged) {
    // Three frames pass first, so that the frame number recorded with each haptic can be checked
    // against 3.
    step(3);
    Haptics::lightImpact();
    Haptics::mediumImpact();
    Haptics::heavyImpact();
    Haptics::success();
    Haptics::warning();
    Haptics::failure();
    Haptics::vibrate();
    const auto& h = Haptics::history();
    ASSERT_EQ(h.size(), 7u);
    EXPECT_EQ(h[0].type, HapticType::LightImpact);
    EXPECT_EQ(h[6].type, HapticType::Vibrate);
    EXPECT_EQ(h[3].frame, 3);
    EXPECT_FALSE(h[0].onDevice);
    for (const char* line : {"Haptic: light impact", "Haptic: medium impact", "Haptic: heavy impact", "Haptic: success",
                             "Haptic: warning", "Haptic: failure", "Haptic: vibrate"})
        EXPECT_TRUE(logged(line)) << line;
    // The history lives with the runtime and is not stored, so a restart empties it.
    restart();
    EXPECT_TRUE(Haptics::history().empty());
}

TEST_F(DeviceTest, ShareCopiesTextAndLink) {
    ShareSheet::share("I highly recommend Quorvel!", "I recommend Quorvel!", "https://example.com");
    // With no text the link stands alone, without the space that otherwise joins the two.
    ShareSheet::share("S", "", "https://example.com");
    ASSERT_EQ(ShareSheet::history().size(), 2u);
    EXPECT_EQ(ShareSheet::history()[0].clipboardText, "I recommend Quorvel! https://example.com");
    EXPECT_EQ(ShareSheet::history()[0].subject, "I highly recommend Quorvel!");
    EXPECT_EQ(ShareSheet::history()[1].clipboardText, "https://example.com");
    EXPECT_TRUE(logged("Share: \"I highly recommend Quorvel!\" copied to the clipboard"));
}

TEST_F(DeviceTest, ScreenSettingsGoToTheApplication) {
    // Screen writes through to the fields of Application, so a change made by one is seen in the
    // other.
    Screen::setSleepTimeout(Screen::NeverSleep);
    EXPECT_TRUE(Application::screenNeverSleeps);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    Screen::setSleepTimeout(Screen::SystemSetting);
    EXPECT_FALSE(Application::screenNeverSleeps);
    Screen::setTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate, 60);
    // Zero is not a usable rate and is read back as -1, while the negative sync count below is
    // raised to 0.
    Screen::setTargetFrameRate(0);
    EXPECT_EQ(Screen::targetFrameRate(), -1);
    Screen::setVSyncCount(-2);
    EXPECT_EQ(Screen::vSyncCount(), 0);
    Screen::setVSyncCount(1);
    EXPECT_EQ(Application::vSyncCount, 1);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    step();  // headless: nothing reaches SDL
}

TEST_F(DeviceTest, SystemLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* code;
        const char* name;
    };
    // The code is the part before the underscore, hyphen or dot, so tr_TR.UTF-8 gives tr. The C
    // locale and an empty one count as English. A code that is not known is still returned, but
    // its name is Unknown.
    const Case cases[] = {{"tr_TR.UTF-8", "tr", "Turkish"}, {"en", "en", "English"}, {"pt-BR", "pt", "Portuguese"},
                          {"C", "en", "English"},           {"xx", "xx", "Unknown"}, {"", "en", "English"}};
    for (const Case& c : cases) {
        SystemLanguage::setOverride(c.locale);
        EXPECT_EQ(SystemLanguage::code(), c.code) << c.locale;
        EXPECT_EQ(SystemLanguage::name(), c.name) << c.locale;
    }
    SystemLanguage::setOverride(std::nullopt);
    // Without the override the answer depends on the machine, so all that can be asked is that it
    // is not empty.
    EXPECT_FALSE(SystemLanguage::code().empty());
}

} // namespace
