// The reminder panel on the whole app: its fill from the stored days and time, the hour and
// minute buttons, and the save: the day offsets from the server's now in the local zone,
// the stored forms, the weekly local notifications, the confirmation, event and badge.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/LocalNotifications.h"
#include "shell/settings/ReminderDaySelectorButtonController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

constexpr int64_t kHourMs = 3600LL * 1000;
constexpr int64_t kDayMs = 24 * kHourMs;

class ShellRemindersTest : public qtest::ShellHarness {
protected:
    void choose(const std::vector<int>& weekdays, int hour, int minute) {
        QUIManager* m = ui();
        for (size_t i = 0; i < m->reminderDaySelectorArray.size(); ++i) m->reminderDaySelectorArray[i]->setAsSelected(false);
        for (int d : weekdays) m->reminderDaySelectorArray.at(static_cast<size_t>(d))->setAsSelected(true);
        m->reminderHour = hour;
        m->reminderMinute = minute;
    }
    void save() {
        ui()->reminderSaveButton->onClick.raise();
        step(20);
    }
    // The scheduled notifications' first fire times (local ms), earliest first.
    static std::vector<int64_t> fireTimes() {
        std::vector<int64_t> out;
        for (const auto& n : LocalNotifications::scheduled()) out.push_back(n.fireTimeLocalMs);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<bool> storedDays() const {
        std::vector<bool> out;
        for (const auto& d : serverValue(userPath("reminder/days")).value()) out.push_back(d.get<bool>());
        return out;
    }
};

TEST_F(ShellRemindersTest, ThePanelIsFilledFromTheDefaultsAndFromTheStoredValues) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    EXPECT_EQ(m->reminderHour, 12);
    EXPECT_EQ(m->reminderMinute, 30);
    EXPECT_EQ(m->reminderHourText->text(), "12");
    EXPECT_EQ(m->reminderMinuteText->text(), "30");
    ASSERT_EQ(m->reminderDaySelectorArray.size(), 7u);
    for (const auto& d : m->reminderDaySelectorArray) EXPECT_FALSE(d->isSelected);

    rdb()->saveReminderTime(9, 5);
    rdb()->saveReminderDays({false, true, false, true, false, false, true});
    step(20);
    restart();
    ASSERT_TRUE(signInAnonymously() && waitForFirstBuild());
    m = ui();
    EXPECT_EQ(serverValue(userPath("reminder/time")).value(), "9:5");
    EXPECT_EQ(m->reminderHourText->text(), "09");
    EXPECT_EQ(m->reminderMinuteText->text(), "05");
    std::vector<bool> shownDays;
    for (const auto& d : m->reminderDaySelectorArray) shownDays.push_back(d->isSelected);
    EXPECT_EQ(shownDays, (std::vector<bool>{false, true, false, true, false, false, true}));
    // A selected day's label and ring take the selected colour.
    ReminderDaySelectorButtonController* monday = m->reminderDaySelectorArray[1].get();
    EXPECT_EQ(monday->buttonText->color(), monday->selectedColor);
    EXPECT_EQ(monday->button->targetGraphic->color(), monday->selectedColor);
    EXPECT_EQ(m->reminderDaySelectorArray[0]->buttonText->color(), monday->normalColor);
    // Tapping a day turns it.
    m->onSettingsButtonClicked();
    m->reminderSettingsButtonClicked();
    advance(1.5);
    ASSERT_TRUE(tapObject("ReminderDaySun"));
    EXPECT_TRUE(m->reminderDaySelectorArray[0]->isSelected);
}

TEST_F(ShellRemindersTest, TheHourAndMinuteButtonsWrapAround) {
    ASSERT_TRUE(startSignedIn());
    QUIManager* m = ui();
    struct Case {
        int from;
        bool hour;
        int to;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{23, true, 0, "00"}, {9, true, 10, "10"}, {55, false, 0, "00"},
                                           {30, false, 35, "35"}, {58, false, 0, "00"}, {3, false, 8, "08"}}) {
        if (c.hour) {
            m->reminderHour = c.from;
            m->controlReminderHour();
            EXPECT_EQ(m->reminderHour, c.to);
            EXPECT_EQ(m->reminderHourText->text(), c.label);
        } else {
            m->reminderMinute = c.from;
            m->controlReminderMinute();
            EXPECT_EQ(m->reminderMinute, c.to);
            EXPECT_EQ(m->reminderMinuteText->text(), c.label);
        }
    }
}

TEST_F(ShellRemindersTest, DayOffsetsAroundNow) {
    struct Case {
        int day, weekday, hour, minute, chosenHour, chosenMinute, offset;
    };
    const std::vector<Case> cases{
        {1, 1, 12, 0, 13, 0, 0},   // today, later: today
        {1, 1, 12, 0, 12, 0, 0},   // today, now: today
        {1, 1, 12, 0, 11, 59, 7},  // today, earlier: a week from today
        {1, 1, 12, 30, 12, 29, 7},
        {6, 0, 9, 0, 8, 0, 6},     // Saturday from a Sunday
        {0, 6, 9, 0, 10, 0, 1},    // Sunday from a Saturday
        {3, 5, 9, 0, 10, 0, 5},    // Wednesday from a Friday
    };
    for (const auto& c : cases)
        EXPECT_EQ(QUIManager::reminderDayOffset(c.day, c.weekday, c.hour, c.minute, c.chosenHour, c.chosenMinute), c.offset)
            << c.day << " from " << c.weekday;
}

TEST_F(ShellRemindersTest, SavingSchedulesOneWeeklyNotificationPerChosenDay) {
    ASSERT_TRUE(startSignedIn());
    // Something scheduled before: the save replaces it.
    LocalNotification old;
    old.title = "old";
    old.fireTimeLocalMs = kServerMs;
    LocalNotifications::schedule(old, "quorvel_notification_channel");
    ui()->onSettingsButtonClicked();
    ui()->reminderSettingsButtonClicked();
    advance(0.6);

    // Monday 12:00 now: Sunday, Monday (later today) and Saturday at 13:05.
    choose({0, 1, 6}, 13, 5);
    save();
    const int64_t mondayMidnight = kServerMs - 12 * kHourMs;
    const int64_t at = 13 * kHourMs + 5 * 60 * 1000;
    EXPECT_EQ(fireTimes(), (std::vector<int64_t>{mondayMidnight + at, mondayMidnight + 5 * kDayMs + at,
                                                 mondayMidnight + 6 * kDayMs + at}));
    for (const auto& n : LocalNotifications::scheduled()) {
        EXPECT_EQ(n.title, "Daily Reminder!");
        EXPECT_EQ(n.text, "It's time to improve yourself");
        EXPECT_EQ(n.repeatIntervalMs, LocalNotifications::kWeekMs);
        EXPECT_EQ(n.channelId, "quorvel_notification_channel");
    }
    EXPECT_EQ(storedDays(), (std::vector<bool>{true, true, false, false, false, false, true}));
    EXPECT_EQ(serverValue(userPath("reminder/time")).value(), "13:5");
    EXPECT_EQ(analyticsCount("reminders_panel|RemindersPanel|reminders_save_clicked"), 1);
    EXPECT_TRUE(ui()->reminderConfirmationImage->gameObject()->activeInHierarchy());
    // The reminder badge is earned.
    EXPECT_TRUE(stepUntil([] { return badgePopUpShown(); }, 120));
    advance(2.1);
    EXPECT_FALSE(ui()->reminderConfirmationImage->gameObject()->activeSelf());
    EXPECT_FALSE(ui()->reminderPanel->activeSelf());

    // No day: seven false flags and nothing scheduled; the event and badge still follow.
    choose({}, 8, 0);
    save();
    EXPECT_TRUE(fireTimes().empty());
    EXPECT_EQ(storedDays(), std::vector<bool>(7, false));
    EXPECT_EQ(analyticsCount("reminders_panel|RemindersPanel|reminders_save_clicked"), 2);
}

TEST_F(ShellRemindersTest, NowIsTheServersTimeInTheLocalZoneWhateverTheDeviceDate) {
    // Fourteen hours west the server's Monday noon is Sunday 22:00; the device's own date
    // is three days behind (a weekly notification whose first time has passed on the
    // device's clock would move on by a week).
    setTimeZoneMinutes(-14 * 60);
    setDeviceUtcMs(kServerMs - 3 * kDayMs);
    ASSERT_TRUE(startSignedIn());
    choose({0, 1}, 23, 0);
    save();
    const int64_t sundayMidnight = kServerMs - 14 * kHourMs - 22 * kHourMs;
    EXPECT_EQ(fireTimes(), (std::vector<int64_t>{sundayMidnight + 23 * kHourMs, sundayMidnight + kDayMs + 23 * kHourMs}));
}

TEST_F(ShellRemindersTest, ASecondSaveDuringTheClockWaitSchedulesItsOwnSet) {
    ASSERT_TRUE(startSignedIn());
    choose({2}, 7, 0);
    ui()->reminderSaveButton->onClick.raise();
    choose({3, 4}, 7, 0);
    ui()->reminderSaveButton->onClick.raise();
    step(20);
    // Each save replaced what was scheduled; the last one's set stands.
    EXPECT_EQ(fireTimes().size(), 2u);
    EXPECT_EQ(analyticsCount("reminders_panel|RemindersPanel|reminders_save_clicked"), 2);
}

TEST_F(ShellRemindersTest, WithoutTheServerClockNothingIsSaved) {
    ASSERT_TRUE(startSignedIn());
    choose({1}, 13, 0);
    database()->failNext("serverTime", 1, services::DatabaseErrorCode::NetworkError, services::EmbeddedDatabase::Reads);
    save();
    EXPECT_TRUE(fireTimes().empty());
    EXPECT_FALSE(serverValue(userPath("reminder/days")).exists());
    EXPECT_EQ(analyticsCount("reminders_panel|RemindersPanel|reminders_save_clicked"), 0);
    EXPECT_TRUE(logged("The reminder is not saved"));
}

} // namespace
