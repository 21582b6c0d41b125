// QUIManager: the reminder panel. The chosen time (hour and minute buttons) and weekdays are
// filled from the stored values once, at the first snapshot; the save stores them and
// schedules one weekly local notification per chosen weekday.
#include <charconv>
#include <chrono>
#include <string_view>

#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthAwait.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/services/QNotificationManager.h"
#include "core/QManagers.h"
#include "core/kit/KitFormat.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "shell/settings/ReminderDaySelectorButtonController.h"
#include "shell/ui/QUIManager.h"

using namespace engine;
using Kit::KitDateTime;

namespace {

// Keeps the reminder panel's time and weekdays and turns them into notification dates. The fill
// reads the stored values into reminderHour, reminderMinute and the day buttons, and the hour and
// minute buttons then step those two fields. Saving reads the server time, works out for each
// chosen day how many days ahead its next reminder lies, stores the choice and hands the dates to
// the notification manager. The fill must come before the user's edits, or it would overwrite
// them, which is why it happens once.
constexpr const char* kReminderTitle = "Daily Reminder!";
constexpr const char* kReminderText = "It's time to improve yourself";
constexpr int kDefaultHour = 12;
constexpr int kDefaultMinute = 30;

// The whole text must be a number: "30" gives 30, while an empty text, "30x", " 30" or a value too
// large for int gives nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> wholeNumber(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

void showTwoDigits(Text* label, int value) {
    if (label) label->setText(Kit::KitFormat::number(value, "00"));
}

} // namespace

void QUIManager::controlReminderUI() {
    // The flag is set only once the node exists. Until then each call returns early and leaves the
    // handler registered, so a later snapshot can still do the fill.
    if (reminderFilled_) return;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return;
    // A new user's first snapshot can come before the node is written: the fill waits for
    // the node, so that the answers given in the onboarding show.
    if (!rdb->GetCurrentSnapshot().exists()) return;
    reminderFilled_ = true;
    rdb->OnSnapshotReady.remove(reminderFillHandle_);
    const std::array<bool, 7> days = rdb->retrieveReminderDays();
    // Both lengths bound the loop, so a panel with fewer than seven buttons is filled as far as it
    // goes.
    for (size_t i = 0; i < days.size() && i < reminderDaySelectorArray.size(); ++i)
        if (ReminderDaySelectorButtonController* day = reminderDaySelectorArray[i].get()) day->setAsSelected(days[i]);

    // The stored time is "hour:minute" in whole numbers; anything else gives the default.
    const std::string time = rdb->retrieveReminderTime();
    const size_t colon = time.find(':');
    std::optional<int> hour, minute;
    // The split is at the first colon: "8:05" gives 8 and 5, while "8:05:00" leaves "05:00" for
    // the minute, which is no whole number, so 12:30 is shown.
    if (colon != std::string::npos) {
        hour = wholeNumber(std::string_view(time).substr(0, colon));
        minute = wholeNumber(std::string_view(time).substr(colon + 1));
    }
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        Log::warning("Reminder settings: the stored time " + Log::escaped(time) + " is not a time of day; 12:30 is shown");
        hour = kDefaultHour;
        minute = kDefaultMinute;
    }
    reminderHour = *hour;
    reminderMinute = *minute;
    showTwoDigits(reminderHourText.get(), reminderHour);
    showTwoDigits(reminderMinuteText.get(), reminderMinute);
    // The training settings are filled from the same snapshot, so they share this once-only fill.
    controlTrainingUI();
}

void QUIManager::controlReminderHour() {
    reminderHour = reminderHour + 1 > 23 ? 0 : reminderHour + 1;
    showTwoDigits(reminderHourText.get(), reminderHour);
}

void QUIManager::controlReminderMinute() {
    // Steps by five and wraps without touching the hour: 30 becomes 35 and 55 becomes 0. A stored
    // minute off the grid keeps its offset until the wrap, so 57 also becomes 0.
    reminderMinute = reminderMinute + 5 >= 60 ? 0 : reminderMinute + 5;
    showTwoDigits(reminderMinuteText.get(), reminderMinute);
}

// Days from weekday w at H:M to the next reminder on weekday i, from 0 to 7. With w = 3 at 10:15
// and a reminder at 9:00, day 5 gives 2, day 1 gives 1 - 3 + 7 = 5, and day 3 gives 7 because 9:00
// has passed today.
int QUIManager::reminderDayOffset(int i, int w, int H, int M, int hour, int minute) {
    const bool earlierToday = i == w && (hour < H || (hour == H && minute < M));
    return i < w || earlierToday ? i - w + 7 : i - w;
}

KitDateTime::Date QUIManager::reminderFireTime(KitDateTime::Date now, int offset, int hour, int minute) {
    using namespace std::chrono;
    // Rounding down to midnight drops the current time of day before the chosen one is added: from
    // 10:15 on the 5th, an offset of 2 and 9:00 give 9:00 on the 7th.
    const local_days day = floor<days>(now) + days(offset);
    return KitDateTime::Date(day) + hours(hour) + minutes(minute);
}

Task<void> QUIManager::calculateReminder() {
    Ref<QUIManager> self(this);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) {
        Log::error("The reminder is not saved: no database layer");
        co_return;
    }
    auto read = QAuthAwait::settled(rdb->GetTimeAsync());
    const Task<std::string>& time = co_await read;
    // Nothing has been stored or scheduled yet, so leaving here or on an unreadable time keeps the
    // previous reminder as it was.
    if (!self) co_return;
    std::string failure;
    const std::optional<int64_t> serverMs = serverMsOf(time, failure);
    if (!serverMs) {
        Log::error("The reminder is not saved: the server time could not be read: " + failure);
        co_return;
    }
    // One "now" for the weekday and for the dates of the notifications: the server's time in
    // the device's zone.
    const KitDateTime::Date now = calculateDate(*serverMs);
    const KitDateTime::Parts p = KitDateTime::parts(now);
    std::vector<bool> days(7, false);
    std::vector<int> offsets;
    for (size_t i = 0; i < days.size() && i < reminderDaySelectorArray.size(); ++i) {
        ReminderDaySelectorButtonController* day = reminderDaySelectorArray[i].get();
        // The stored list keeps a flag for each of the seven weekdays, while the offsets hold an
        // entry for the chosen ones alone. Button i must stand for the same weekday as dayOfWeek
        // i.
        if (!day || !day->isSelected) continue;
        days[i] = true;
        offsets.push_back(reminderDayOffset(static_cast<int>(i), p.dayOfWeek, p.hour, p.minute, reminderHour, reminderMinute));
    }
    if (QRealtimeDBManager* db = QManagers::QRDB.get()) {
        db->saveReminderDays(days);
        db->saveReminderTime(reminderHour, reminderMinute);
    }
    // The offsets are only right together with the "now" they were counted from, so both are
    // passed on.
    saveReminder(offsets, now);
    if (QEventManager* events = QManagers::QEVM.get()) events->FireRemindersPanelEvent(eFireRemindersEventType::REMINDERS_SAVED);
    Seam<IQBadgeManager>::get().SetBadgeEarned(IQBadgeManager::CONDITION::REMINDERSET);
}

void QUIManager::saveReminder(const std::vector<int>& offsets, KitDateTime::Date now) {
    std::vector<KitDateTime::Date> dates;
    // With no day chosen the list is empty and is still handed over.
    for (int offset : offsets) dates.push_back(reminderFireTime(now, offset, reminderHour, reminderMinute));
    if (QNotificationManager* notifications = QManagers::QNOTIFICATION.get())
        notifications->sendRepeatingDeviceNotifications(dates, kReminderTitle, kReminderText);
    else
        Log::error("The reminders are not scheduled: no notification manager");
    showConfirmation(reminderConfirmationImage.get(), reminderPanel.get());
}
