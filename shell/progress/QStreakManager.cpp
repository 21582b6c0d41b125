// QStreakManager: life, game counting, the goal day, the refresh and the streak bar's parts.
// The day checks are in QStreakManager_Checks.cpp.
#include "shell/progress/QStreakManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/framework/QScoreManager.h"
#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "shell/ui/QUIManager.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;

namespace {

// A stored member's text as a whole 32-bit number; nullopt when it is not one.
std::optional<int32_t> wholeNumber(const std::string& text) {
    int32_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return v;
}

int32_t storedNumber(const std::optional<std::string>& text, int32_t fallback, const char* member) {
    if (!text) return fallback;
    if (auto v = wholeNumber(*text)) return *v;
    Log::warning(std::string("Streak member ") + member + " is not a whole number: " + *text);
    return fallback;
}

int64_t dayNumber(QStreakManager::Date d) {
    return std::chrono::floor<std::chrono::days>(d).time_since_epoch().count();
}

}  // namespace

// ---- life ----

void QStreakManager::awake() {
    inst = this;
    QManagers::QSTRK = this;
}

void QStreakManager::start() {
    if (started_) return;
    started_ = true;
    if (QRealtimeDBManager* rdb = database()) rdb->OnSnapshotReady.add(this, [this] { updateStreakUI(); });
    else Log::warning("QStreakManager: no database layer, the streak bar stays empty");
    if (QScoreManager* score = QManagers::QSCRM.get()) score->OnGameComplete.add(this, [this] { gameCompleted(); });
    else Log::warning("QStreakManager: no score manager, finished games are not counted");
}

QRealtimeDBManager* QStreakManager::database() { return QManagers::QRDB.get(); }

void QStreakManager::run(Task<void> routine, const char* name) {
    routine.then([name](const Task<void>& t) {
        if (t.isFaulted()) Log::warning(std::string(name) + " ended: " + t.error()->message);
    });
}

bool QStreakManager::hasStreakRecord() const {
    QRealtimeDBManager* rdb = database();
    return rdb && rdb->GetCurrentSnapshot().child("streak").hasChildren();
}

Task<QStreakManager::Now> QStreakManager::serverNow(const char* routine) {
    QRealtimeDBManager* rdb = database();
    if (!rdb) throw TaskException(TaskError{std::string(routine) + ": no database layer", -1});
    auto clock = rdb->GetTimeAsync();
    std::string text = co_await clock;
    int64_t ms = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw TaskException(TaskError{std::string(routine) + ": the server time is not a number", -1});
    Now now;
    now.ms = ms;
    now.today = calculateDate(ms);
    now.weekday = weekdayOf(now.today);
    co_return now;
}

// ---- dates ----

QStreakManager::Date QStreakManager::calculateDate(int64_t ms) { return Kit::KitDateTime::localFromUtcMs(ms); }

int QStreakManager::weekdayOf(Date d) { return Kit::KitDateTime::parts(d).dayOfWeek; }

bool QStreakManager::isBackToBack(Date today, const StreakModel& record) {
    return weekdayOf(today) == record.lastCompletedDayIndex + 1;
}

bool QStreakManager::isAdjacentDates(int64_t now, int64_t last) {
    return dayNumber(calculateDate(last)) + 1 == dayNumber(calculateDate(now));
}

bool QStreakManager::AreFallingInSameWeek(Date a, Date b) {
    return dayNumber(a) - weekdayOf(a) == dayNumber(b) - weekdayOf(b);
}

bool QStreakManager::sameMonth(Date a, Date b) {
    auto pa = Kit::KitDateTime::parts(a);
    auto pb = Kit::KitDateTime::parts(b);
    return pa.year == pb.year && pa.month == pb.month;
}

// ---- the daily goal ----

void QStreakManager::gameCompleted() {
    QRealtimeDBManager* rdb = database();
    if (!rdb) return;
    numberOfGamesPlayedToday += 1;
    run(rdb->saveNumberOfGamesPlayedTodayAsync(numberOfGamesPlayedToday), "saveNumberOfGamesPlayedTodayAsync");
    // Reaching the goal or going past it (a target lowered below today's count) completes
    // the day; today's week slot keeps it from being counted twice.
    if (numberOfGamesPlayedToday >= goalOf(target)) run(todayStreakCompletedAsync(), "todayStreakCompletedAsync");
}

Task<void> QStreakManager::todayStreakCompletedAsync() {
    engine::Ref<QStreakManager> self(this);
    auto when = serverNow("todayStreakCompletedAsync");
    Now now = co_await when;
    if (!self) co_return;
    QRealtimeDBManager* rdb = database();
    // Without a record (a new user's node not written yet) there is nothing to count into.
    if (!rdb || !hasStreakRecord()) co_return;
    StreakModel record = rdb->retrieveStreak();
    const size_t d = static_cast<size_t>(now.weekday);
    if (record.week[d] != 0) co_return;  // today is counted already
    // A count kept from another day (the new day's check has not come back yet) is not
    // today's goal.
    if (record.lastActiveDayIndex != now.weekday) co_return;
    const std::pair<std::string, int64_t> day{rdb->snapshotUserId(), dayNumber(now.today)};
    if (countedDay_ == day) co_return;
    countedDay_ = day;
    record.numberOfGamesPlayedToday = std::max(record.numberOfGamesPlayedToday, numberOfGamesPlayedToday);
    if (engine::GameObject* animation = dailyStreakCompletedAnimationContainer.get()) {
        animation->setActive(false);
        animation->setActive(true);
    }
    calculateStreak(std::move(record), now.today, now.ms);
}

StreakModel QStreakManager::goalDay(StreakModel record, int64_t now) {
    const Date today = calculateDate(now);
    const int d = weekdayOf(today);
    if (record.week.size() < 7) record.week.resize(7, 0);
    record.activeStreak = isBackToBack(today, record) ? record.activeStreak + 1 : 1;
    record.continuousCurrentStreak = isAdjacentDates(now, record.lastCompletedDayEpoch) ? record.continuousCurrentStreak + 1 : 1;
    record.continuousBestStreak = std::max(record.continuousBestStreak, record.continuousCurrentStreak);
    // Every goal day is the day the continuous streak counts from; the monthly count goes
    // on within a month and starts again at 1 in a new one.
    const bool sameMonthAsLast = record.lastCompletedDayEpoch == 0 || sameMonth(calculateDate(record.lastCompletedDayEpoch), today);
    record.monthlyTotalActiveDay = sameMonthAsLast ? record.monthlyTotalActiveDay + 1 : 1;
    record.lastCompletedDayEpoch = now;
    record.lastCompletedDayIndex = d;
    record.week[static_cast<size_t>(d)] = now;
    record.totalActiveDay += 1;
    return record;
}

void QStreakManager::calculateStreak(StreakModel record, Date, int64_t now) {
    QRealtimeDBManager* rdb = database();
    if (!rdb) return;
    record = goalDay(std::move(record), now);
    engine::Ref<QStreakManager> self(this);
    auto counted = countedDay_;
    rdb->saveStreakAsync(record.toJson().dump()).then([self, counted](const Task<void>& t) {
        if (!t.isFaulted()) return;
        Log::warning(std::string("saveStreakAsync ended: ") + t.error()->message);
        // A goal day that was not stored may be counted again by the next game.
        self.with([&](QStreakManager& m) {
            if (m.countedDay_ == counted) m.countedDay_.reset();
        });
    });
}

// ---- the refresh ----

void QStreakManager::updateStreakUI() { run(refreshAsync(), "updateStreakUI"); }

Task<void> QStreakManager::refreshAsync() {
    engine::Ref<QStreakManager> self(this);
    checkStreakStillContinues();
    checkNumberOfGamesPlayedValid();
    checkStreakStillValid();
    controlMonthlyStreak();
    QRealtimeDBManager* rdb = database();
    if (!rdb) co_return;
    StreakModel record = rdb->retrieveStreak();
    const bool hasRecord = hasStreakRecord();
    auto when = serverNow("updateStreakUI");
    Now now = co_await when;
    if (!self) co_return;
    rdb = database();
    if (!rdb) co_return;
    const int d = now.weekday;
    for (int i = 0; i < d; ++i) {
        StreakDayController* day = days[static_cast<size_t>(i)].get();
        if (!day) continue;
        if (record.week[static_cast<size_t>(i)] != 0) day->setDayAsCompleted();
        else day->setDayAsMissed();
    }
    // The working copies follow the stored count and target (a restart on a day already
    // completed goes on counting from the stored count); a count kept from another day
    // is already 0 for today.
    numberOfGamesPlayedToday = storedNumber(rdb->retrieveNumberOfGamesPlayedToday(), 0, "numberOfGamesPlayedToday");
    if (hasRecord && record.lastActiveDayIndex != d) numberOfGamesPlayedToday = 0;
    target = storedNumber(rdb->retrieveNumberOfGamesTarget(), -1, "numberOfGamesTarget");
    StreakDayController* today = days[static_cast<size_t>(d)].get();
    if (record.week[static_cast<size_t>(d)] != 0) {
        if (today) today->setDayAsCompleted();
        controlTopBar(1);
    } else {
        const float amount = static_cast<float>(numberOfGamesPlayedToday) / static_cast<float>(goalOf(target));
        if (today) today->setAmountCompleted(amount);
        controlTopBar(amount);
    }
    setStreakTexts();
}

// ---- the bar ----

void QStreakManager::controlTopBar(float amount) {
    // An amount that is not a number of its own (no goal to divide by) shows as nothing done.
    if (!std::isfinite(amount)) amount = 0;
    StreakDayController* progress = topBarTodayProgress.get();
    if (amount >= 1) {
        if (progress) progress->setDayAsCompleted();
        if (engine::Text* m = topBarMessageText.get()) m->setText(kGoalReachedMessage);
        if (engine::Text* p = TopBarPercentText.get()) p->setText("100%");
        return;
    }
    if (progress) progress->setAmountCompleted(amount);
    if (engine::Text* m = topBarMessageText.get()) m->setText(kGoalOpenMessage);
    if (engine::Text* p = TopBarPercentText.get()) p->setText(Kit::KitFormat::number(amount * 100.0f, "0") + "%");
}

void QStreakManager::setStreakTexts() {
    QRealtimeDBManager* rdb = database();
    if (!rdb) return;
    auto show = [](const engine::Ref<engine::Text>& label, const std::optional<std::string>& stored, const char* member) {
        if (engine::Text* t = label.get()) t->setText(std::to_string(storedNumber(stored, 0, member)) + " Days");
    };
    show(weeklyActiveStreakText, rdb->retrieveActiveStreak(), "activeStreak");
    show(continuousBestStreakText, rdb->retrieveContinuousBestStreak(), "continuousBestStreak");
    show(continuousCurrentStreakText, rdb->retrieveContinuousCurrentStreak(), "continuousCurrentStreak");
}

// ---- the panel ----

void QStreakManager::onExpandButtonClicked() {
    isPanelExpanded = !isPanelExpanded;
    if (engine::GameObject* panel = StreakBottomPanel.get()) panel->setActive(isPanelExpanded);
    engine::Transform* arrow = expandButton ? expandButton->transform() : nullptr;
    if (arrow) engine::Tweens::kill(arrow);
    if (engine::Image* curtain = StreakCurtain.get()) engine::Tweens::kill(curtain);
    if (isPanelExpanded) {
        if (arrow) engine::tweenLocalRotate(arrow, {0, 0, 180}, 0.4f);
        if (engine::Image* curtain = StreakCurtain.get()) engine::tweenFade(curtain, 0, 1);
    } else {
        if (QEventManager* events = QManagers::QEVM.get()) events->FireHomeViewEvent(eFireHomeViewEvent::HOME_PANEL_OPEN);
        if (arrow) engine::tweenLocalRotate(arrow, {0, 0, 0}, 0.4f);
        if (engine::Image* curtain = StreakCurtain.get()) engine::tweenFade(curtain, 1, 1);
    }
}

void QStreakManager::editGoalButtonClicked() {
    // The daily goal is set in the training settings, on the Settings tab.
    if (QUIManager* ui = QManagers::QUIM.get()) ui->openSettingsPanel(ui->trainingSettingsPanel.get());
    if (QEventManager* events = QManagers::QEVM.get()) events->FireHomeViewEvent(eFireHomeViewEvent::HOME_EDIT_GOAL);
}

void QStreakManager::showStreakReport(int days) {
    if (QUIManager* ui = QManagers::QUIM.get()) ui->showStreakReport(days);
}
