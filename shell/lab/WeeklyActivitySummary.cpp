/*
 * Fills the four panels of the weekly summary each time it is shown. The streak and workout panels
 * are filled at once, from the streak manager's day circles and the device clock. The activity and
 * badge panels are coroutines that first await the server's time, so they finish later and in no
 * fixed order. They share the counter fill_, which lets a fill left over from an earlier showing
 * recognise that it is outdated.
 */
#include "shell/lab/WeeklyActivitySummary.h"

#include <map>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/lab/LabFormat.h"
#include "shell/lab/QLabManager.h"
#include "shell/lab/WeeklyActivityStreakDayController.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QStreakManager.h"
#include "shell/progress/StreakDayController.h"
#include "shell/ui/QUIManager.h"

using engine::Log;
using engine::Task;

namespace {

// Starts a panel's fill; its failure is logged.
void run(Task<void> fill, const char* name) {
    fill.then([name](const Task<void>& t) {
        if (t.isFaulted()) Log::warning(std::string(name) + " ended: " + t.error()->message);
    });
}

// The server's now in ms; none (logged) when its text is not a time.
std::optional<int64_t> serverNow(const std::string& text, const char* panel) {
    auto ms = LabFormat::parseMs(text);
    if (!ms) Log::error(std::string(panel) + ": the server time is not a time: \"" + text + "\"");
    return ms;
}

}  // namespace

Kit::KitDateTime::Date WeeklyActivitySummary::calculateDate(int64_t epochMs) { return QUIManager::calculateDate(epochMs); }

void WeeklyActivitySummary::onEnable() {
    // Has to change before the panels start, since each coroutine takes the new number as its
    // argument and compares it after its wait.
    ++fill_;
    ClearCreatedObjects();
    FillStreakPanel();
    FillWeeklyActivityPanel();
    FillBadgesEarnedPanel();
    FillWorkoutsPlayedPanel();
}

void WeeklyActivitySummary::FillStreakPanel() {
    QStreakManager* streaks = QManagers::QSTRK.get();
    if (!streaks) return;
    // Both day lists are read with the same index, so they must hold the same weekdays in the same
    // order.
    for (size_t i = 0; i < days.size(); ++i) {
        WeeklyActivityStreakDayController* circle = days[i].get();
        StreakDayController* home = streaks->days[i].get();
        if (!circle || !home) continue;
        if (home->isComplete) {
            circle->setDayAsCompleted();
            continue;
        }
        // An incomplete day counts as missed only if its home circle is partly filled. With no
        // fill, the circle here is left as it is.
        engine::Image* fill = home->circleFill.get();
        if (fill && fill->fillAmount() > 0) circle->setDayAsMissed();
    }
}

void WeeklyActivitySummary::FillWeeklyActivityPanel() { run(weeklyActivityAsync(fill_), "FillWeeklyActivityPanel"); }

void WeeklyActivitySummary::FillBadgesEarnedPanel() { run(badgesEarnedAsync(fill_), "FillBadgesEarnedPanel"); }

Task<void> WeeklyActivitySummary::weeklyActivityAsync(unsigned fill) {
    engine::Ref<WeeklyActivitySummary> self(this);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    auto clock = rdb->GetTimeAsync();
    const std::string nowText = co_await clock;
    // The summary may be gone or shown again by the time the clock answers. self is tested first
    // because fill_ is a member and cannot be read once the object is destroyed.
    if (!self || fill != fill_) co_return;
    const auto nowMs = serverNow(nowText, "FillWeeklyActivityPanel");
    if (!nowMs) co_return;
    const QLabManager::RecentPlays recent = QLabManager::recentPlays(*nowMs, kWeekMs);
    if (engine::Text* t = weeklyGamesCountText.get()) t->setText(std::to_string(recent.games));
    if (engine::Text* t = weeklyTimeSpentText.get()) t->setText(LabFormat::rounded(recent.minutes));
}

Task<void> WeeklyActivitySummary::badgesEarnedAsync(unsigned fill) {
    engine::Ref<WeeklyActivitySummary> self(this);
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) co_return;
    auto clock = rdb->GetTimeAsync();
    const std::string nowText = co_await clock;
    // Without this check, a fill from an earlier showing would add its badges next to those of the
    // current one.
    if (!self || fill != fill_) co_return;
    const auto now = serverNow(nowText, "FillBadgesEarnedPanel");
    QBadgeManager* badges = QManagers::QBDG.get();
    BadgeDetailPrefabController* templ = badgePrefab.get();
    engine::RectTransform* parent = earnedBadgesParent.get();
    if (!now || !badges || !templ || !parent) co_return;
    size_t shown = 0;
    for (const auto& badge : badges->badges) {
        const int64_t t = badge->earnedTimestamp;
        // A timestamp of 0 is treated as not earned. A badge exactly kBadgeWindowMs old is still
        // shown; one millisecond older is not.
        if (t == 0 || *now - t > kBadgeWindowMs) continue;
        ++shown;
        if (auto* entry = addCopy(*templ->gameObject(), *parent->gameObject())->getComponent<BadgeDetailPrefabController>()) {
            if (engine::Image* icon = entry->badgeIcon.get()) icon->setSprite(badge->icon);
            if (engine::Text* name = entry->badgeNameText.get()) name->setPlainText(badge->name);
        }
    }
    // An empty week shows its line instead of the grid's empty row.
    parent->gameObject()->setActive(shown > 0);
    // Both objects are set on every completed fill, because the previous showing may have left
    // them the other way round.
    if (engine::Text* none = noBadgesText.get()) none->gameObject()->setActive(shown == 0);
}

void WeeklyActivitySummary::FillWorkoutsPlayedPanel() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return;
    const int64_t now = engine::DeviceClock::utcNowMs();
    std::map<std::string, int> tally;
    int count = 0;
    for (const auto& [name, text] : rdb->retrieveWorkoutLastPlayedDateAsync()) {
        const auto t = LabFormat::parseMs(text);
        // Skips unreadable times, times ahead of the device clock, and plays a full week old or
        // older. A play exactly kWeekMs ago is out, one a millisecond later is in.
        if (!t || *t > now || now - *t >= kWeekMs) continue;
        ++count;
        ++tally[name];
    }
    // Kept for the workouts panel; the report does not show it.
    workoutsSentence = "You have played " + std::to_string(count) + "times for the last seven days. You have played ";
    // The map yields names in sorted order, one entry per name however often it occurred. Two
    // plays of a workout named Focus add "Focus 2 times ".
    for (const auto& [name, n] : tally) workoutsSentence += name + " " + std::to_string(n) + " times ";
}
