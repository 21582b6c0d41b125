#pragma once
// QStreakManager: the daily goal and the streaks.
//
// Every finished game counts towards today's goal (a number of games). The day the count
// reaches the goal is a goal day: its weekday slot of the week holds the completion time,
// and the weekly, continuous, best and monthly figures of the user's streak record move
// on. On every refresh of the user's node four day checks keep the record current (a
// missed day, a new day, a new week with its report, a new month), and the streak bar is
// drawn: seven day circles (Sunday first), the top-bar progress of today and the three
// streak texts.
//
// All day, week and month arithmetic takes "now" from the server clock, in local time.
// The record is read and written only through the streak store of the database layer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/kit/KitDateTime.h"
#include "core/models/StreakModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/progress/StreakDayController.h"

class QRealtimeDBManager;

class QStreakManager : public engine::Component {
public:
    using Date = Kit::KitDateTime::Date;

    static inline engine::Ref<QStreakManager> inst;

    static constexpr const char* kGoalReachedMessage = "Well done! You have reached daily goal.";
    static constexpr const char* kGoalOpenMessage = "Complete daily goal and keep your brain fit every day.";
    // The goal a record without a positive target plays to.
    static constexpr int32_t kDefaultTarget = 5;

    // ---- the streak bar (set by the scene builder) ----
    std::array<engine::Ref<StreakDayController>, 7> days;  // Sunday 0 ... Saturday 6
    engine::Ref<engine::Text> weeklyActiveStreakText;
    engine::Ref<engine::Text> continuousCurrentStreakText;
    engine::Ref<engine::Text> continuousBestStreakText;
    engine::Ref<StreakDayController> topBarTodayProgress;
    engine::Ref<engine::Text> topBarMessageText;
    engine::Ref<engine::Text> TopBarPercentText;
    engine::Ref<engine::GameObject> StreakBottomPanel;
    engine::Ref<engine::Button> expandButton;
    engine::Ref<engine::Button> editGoalButton;
    engine::Ref<engine::Image> StreakCurtain;
    bool isPanelExpanded = true;
    engine::Ref<engine::GameObject> dailyStreakCompletedAnimationContainer;

    // Working copies of today's count and target, refreshed from every snapshot.
    int32_t numberOfGamesPlayedToday = 0;
    int32_t target = 0;

    void awake() override;
    void start() override;

    // A finished game (the score manager's OnGameComplete); completed() does the same for
    // a control to call.
    void gameCompleted();
    void completed() { gameCompleted(); }
    // The refresh on every snapshot: the day checks, then the bar.
    void updateStreakUI();
    // Marks today as a goal day (once per day).
    engine::Task<void> todayStreakCompletedAsync();
    // Applies a goal day to the record (today is the local date of now, server ms) and
    // stores it.
    void calculateStreak(StreakModel record, Date today, int64_t now);

    // The day checks; each waits for the server clock and works on its own record copy.
    void checkStreakStillContinues();
    void checkNumberOfGamesPlayedValid();
    void checkStreakStillValid();
    void controlMonthlyStreak();

    void controlTopBar(float amount);
    void setStreakTexts();

    void onExpandButtonClicked();
    void editGoalButtonClicked();

    // ---- dates (local time) ----
    // 1970-01-01 00:00 UTC plus ms, in the device's local time.
    static Date calculateDate(int64_t ms);
    static int weekdayOf(Date d);  // Sunday 0 ... Saturday 6
    static bool isBackToBack(Date today, const StreakModel& record);
    // The calendar date of `last` plus one day is the calendar date of `now` (server ms).
    static bool isAdjacentDates(int64_t now, int64_t last);
    // The two dates' weeks begin on the same Sunday.
    static bool AreFallingInSameWeek(Date a, Date b);
    static bool sameMonth(Date a, Date b);
    // The goal that a stored target means: a missing or non-positive one counts as 5.
    static int32_t goalOf(int32_t storedTarget) { return storedTarget >= 1 ? storedTarget : kDefaultTarget; }
    // The record after a goal day at now (server ms), without storing it.
    static StreakModel goalDay(StreakModel record, int64_t now);

private:
    struct Now {
        int64_t ms = 0;
        Date today{};
        int weekday = 0;
    };
    // Waits for the server clock; fails (logged) without one.
    engine::Task<Now> serverNow(const char* routine);
    // What a day check works on: now, and a copy of the record of that moment (none when
    // the snapshot holds no record).
    struct CheckDay {
        Now now;
        StreakModel record;
    };
    engine::Task<std::optional<CheckDay>> checkDay(const char* routine);
    // Whether the last snapshot holds a streak record.
    bool hasStreakRecord() const;
    static QRealtimeDBManager* database();
    // Starts a routine nobody waits for; its failure is logged.
    void run(engine::Task<void> routine, const char* name);

    engine::Task<void> refreshAsync();
    engine::Task<void> streakStillContinuesAsync();
    engine::Task<void> numberOfGamesPlayedValidAsync();
    engine::Task<void> streakStillValidAsync();
    engine::Task<void> monthlyStreakAsync();
    void showStreakReport(int days);

    // The goal day this run has counted last (user, local day number): games that finish
    // before its record has come back count it only once.
    std::optional<std::pair<std::string, int64_t>> countedDay_;
    bool started_ = false;
};
