// The four day checks of every refresh. Each waits for the server clock, then works on its
// own copy of the record from the snapshot of that moment. None of them acts while the
// snapshot holds no streak record yet (a new user's node racing the first snapshot), and
// none writes a change that is stored already.
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "shell/progress/QStreakManager.h"

using engine::Log;
using engine::Task;

void QStreakManager::checkStreakStillContinues() { run(streakStillContinuesAsync(), "checkStreakStillContinues"); }
void QStreakManager::checkNumberOfGamesPlayedValid() { run(numberOfGamesPlayedValidAsync(), "checkNumberOfGamesPlayedValid"); }
void QStreakManager::checkStreakStillValid() { run(streakStillValidAsync(), "checkStreakStillValid"); }
void QStreakManager::controlMonthlyStreak() { run(monthlyStreakAsync(), "controlMonthlyStreak"); }

Task<std::optional<QStreakManager::CheckDay>> QStreakManager::checkDay(const char* routine) {
    engine::Ref<QStreakManager> self(this);
    auto when = serverNow(routine);
    Now now = co_await when;
    if (!self || !hasStreakRecord()) co_return std::nullopt;
    co_return CheckDay{now, database()->retrieveStreak()};
}

// A missed day breaks the weekly streak: a day that neither is nor follows the last goal
// day, with nothing played yet.
Task<void> QStreakManager::streakStillContinuesAsync() {
    engine::Ref<QStreakManager> self(this);
    auto wait = checkDay("checkStreakStillContinues");
    std::optional<CheckDay> day = co_await wait;
    QRealtimeDBManager* rdb = database();
    if (!self || !day || !rdb) co_return;
    const Now& now = day->now;
    StreakModel& record = day->record;
    if (record.lastCompletedDayIndex == -1 || record.lastCompletedDayIndex == now.weekday) co_return;
    if (isBackToBack(now.today, record) || record.numberOfGamesPlayedToday != 0) co_return;
    if (record.activeStreak == 0) co_return;
    run(rdb->saveActiveStreak(0), "saveActiveStreak");
}

// A new day restarts the count.
Task<void> QStreakManager::numberOfGamesPlayedValidAsync() {
    engine::Ref<QStreakManager> self(this);
    auto wait = checkDay("checkNumberOfGamesPlayedValid");
    std::optional<CheckDay> day = co_await wait;
    QRealtimeDBManager* rdb = database();
    if (!self || !day || !rdb) co_return;
    const Now& now = day->now;
    StreakModel& record = day->record;
    if (record.lastActiveDayIndex == now.weekday) co_return;
    run(rdb->saveNumberOfGamesPlayedTodayAsync(0), "saveNumberOfGamesPlayedTodayAsync");
    run(rdb->saveLastActiveDayIndexAsync(now.weekday), "saveLastActiveDayIndexAsync");
}

// A new week: the report of the week that ended, then the weekly reset.
Task<void> QStreakManager::streakStillValidAsync() {
    engine::Ref<QStreakManager> self(this);
    auto wait = checkDay("checkStreakStillValid");
    std::optional<CheckDay> day = co_await wait;
    QRealtimeDBManager* rdb = database();
    if (!self || !day || !rdb) co_return;
    const Now& now = day->now;
    StreakModel& record = day->record;
    const int last = record.lastCompletedDayIndex;
    if (last == -1) co_return;
    if (last < 0 || last > 6) {
        Log::warning("Streak record names no weekday as its last goal day: " + std::to_string(last));
        co_return;
    }
    if (AreFallingInSameWeek(calculateDate(record.week[static_cast<size_t>(last)]), now.today)) co_return;
    showStreakReport(record.totalActiveDay);
    if (!isAdjacentDates(now.ms, record.lastCompletedDayEpoch)) record.continuousCurrentStreak = 0;
    // The monthly count goes on through the week's reset while its month lasts.
    const bool monthGoesOn =
        record.lastCompletedDayEpoch != 0 && sameMonth(calculateDate(record.lastCompletedDayEpoch), now.today);
    auto reset = rdb->resetStreakAsync(record.continuousBestStreak, record.continuousCurrentStreak,
                                       record.lastCompletedDayEpoch, goalOf(record.numberOfGamesTarget),
                                       monthGoesOn ? record.monthlyTotalActiveDay : 0);
    co_await reset;
}

// A new month: the monthly count starts again at 0 (the last goal day stays as it is, the
// day the continuous streak counts from).
Task<void> QStreakManager::monthlyStreakAsync() {
    engine::Ref<QStreakManager> self(this);
    auto wait = checkDay("controlMonthlyStreak");
    std::optional<CheckDay> day = co_await wait;
    QRealtimeDBManager* rdb = database();
    if (!self || !day || !rdb) co_return;
    const Now& now = day->now;
    StreakModel& record = day->record;
    if (record.lastCompletedDayEpoch == 0 || record.monthlyTotalActiveDay == 0) co_return;
    if (sameMonth(calculateDate(record.lastCompletedDayEpoch), now.today)) co_return;
    run(rdb->saveMonthlyTotalActiveDayAsync(0), "saveMonthlyTotalActiveDayAsync");
}
