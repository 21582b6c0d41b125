// The daily goal and the streaks: goal-day sequences over weeks and month ends, each day
// check, the new week, a new user's node, restarts on a completed day, the top bar and the
// day circles.
#include <cmath>
#include <limits>

#include "tests/shell/progress/ProgressFixture.h"

using namespace qtest;

namespace {

class StreakGoalTest : public ProgressFixture {
protected:
    // A record as a new user's node starts it.
    static StreakModel fresh() {
        // Seven empty slots, Sunday first, and a last completed index of -1 stand for a week
        // without a goal day; 0 would mean Sunday.
        StreakModel m;
        m.week.assign(7, 0);
        m.lastCompletedDayIndex = -1;
        m.numberOfGamesTarget = 5;
        return m;
    }
};

// The colours compared are the result of animations, so each channel, alpha included, may be off
// by a little under 0.001.
bool near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

// A local date and the games finished on it. With 0 games the day still gets its refresh, so the
// day checks run without a goal being reached.
struct Day {
    int y, mo, d, games;
};

// The expected record is a function because its times depend on the time zone, which is set only
// when the sequence runs.
struct Sequence {
    const char* name;
    int timeZoneMinutes;
    std::vector<Day> days;
    // The expected record, built with the fixture's local dates.
    std::function<StreakModel(const ProgressFixture&)> expected;
};

TEST_F(StreakGoalTest, GoalDaySequencesLeaveEveryMemberOfTheRecordAsExpected) {
    const std::vector<Sequence> sequences = {
        {"Monday, Tuesday, a day off, Thursday", 0, {{2025, 1, 6, 5}, {2025, 1, 7, 5}, {2025, 1, 8, 0}, {2025, 1, 9, 5}},
         [](const ProgressFixture& f) {
             // goTo() sets the clock to noon, which is also the default hour of localMs(), so
             // goal-day times match to the millisecond. The Wednesday off cuts both running
             // streaks, and Thursday starts them again at 1. The best streak keeps the 2 of Monday
             // and Tuesday, while the weekly and monthly totals count all 3 goal days.
             StreakModel m;
             m.week = {0, f.localMs(2025, 1, 6), f.localMs(2025, 1, 7), 0, f.localMs(2025, 1, 9), 0, 0};
             m.lastCompletedDayIndex = 4;
             m.lastActiveDayIndex = 4;
             m.totalActiveDay = 3;
             m.activeStreak = 1;
             m.continuousCurrentStreak = 1;
             m.continuousBestStreak = 2;
             m.numberOfGamesPlayedToday = 5;
             m.numberOfGamesTarget = 5;
             m.monthlyTotalActiveDay = 3;
             m.lastCompletedDayEpoch = f.localMs(2025, 1, 9);
             return m;
         }},
        {"Friday to Monday across two weeks", 0, {{2025, 1, 10, 5}, {2025, 1, 11, 5}, {2025, 1, 12, 5}, {2025, 1, 13, 6}},
         [](const ProgressFixture& f) {
             // Sunday the 12th opens a new week, so the weekly total and weekly streak hold only
             // Sunday and Monday. The continuous streak runs on through the week's start to 4, as
             // does the monthly count. Monday's sixth game raises the day's count and nothing
             // else.
             StreakModel m;
             m.week = {f.localMs(2025, 1, 12), f.localMs(2025, 1, 13), 0, 0, 0, 0, 0};
             m.lastCompletedDayIndex = 1;
             m.lastActiveDayIndex = 1;
             m.totalActiveDay = 2;
             m.activeStreak = 2;
             m.continuousCurrentStreak = 4;
             m.continuousBestStreak = 4;
             m.numberOfGamesPlayedToday = 6;
             m.numberOfGamesTarget = 5;
             m.monthlyTotalActiveDay = 4;
             m.lastCompletedDayEpoch = f.localMs(2025, 1, 13);
             return m;
         }},
        {"across a month end, a Sunday off", 0,
         {{2025, 1, 30, 5}, {2025, 1, 31, 5}, {2025, 2, 1, 5}, {2025, 2, 2, 0}, {2025, 2, 3, 5}},
         [](const ProgressFixture& f) {
             // The best streak of 3 covers 30 January to 1 February, across the month end. The
             // monthly count is 2, for 1 and 3 February. Sunday the 2nd starts a new week and is
             // missed, so the weekly total and both running streaks stand at 1.
             StreakModel m;
             m.week = {0, f.localMs(2025, 2, 3), 0, 0, 0, 0, 0};
             m.lastCompletedDayIndex = 1;
             m.lastActiveDayIndex = 1;
             m.totalActiveDay = 1;
             m.activeStreak = 1;
             m.continuousCurrentStreak = 1;
             m.continuousBestStreak = 3;
             m.numberOfGamesPlayedToday = 5;
             m.numberOfGamesTarget = 5;
             m.monthlyTotalActiveDay = 2;
             m.lastCompletedDayEpoch = f.localMs(2025, 2, 3);
             return m;
         }},
        {"a month end far east of UTC", 14 * 60, {{2025, 3, 30, 5}, {2025, 3, 31, 5}, {2025, 4, 1, 5}},
         [](const ProgressFixture& f) {
             // Noon on 1 April in this zone is 22:00 UTC on 31 March. Months taken from UTC would
             // count all three goal days as March and give 3; local dates give 1. The three days
             // run from Sunday to Tuesday, so the weekly values are 3.
             StreakModel m;
             m.week = {f.localMs(2025, 3, 30), f.localMs(2025, 3, 31), f.localMs(2025, 4, 1), 0, 0, 0, 0};
             m.lastCompletedDayIndex = 2;
             m.lastActiveDayIndex = 2;
             m.totalActiveDay = 3;
             m.activeStreak = 3;
             m.continuousCurrentStreak = 3;
             m.continuousBestStreak = 3;
             m.numberOfGamesPlayedToday = 5;
             m.numberOfGamesTarget = 5;
             m.monthlyTotalActiveDay = 1;
             m.lastCompletedDayEpoch = f.localMs(2025, 4, 1);
             return m;
         }},
        {"weeks six years apart that begin on the same day of the year", 0, {{2025, 1, 6, 5}, {2031, 1, 7, 5}},
         [](const ProgressFixture& f) {
             // Both weeks begin on Sunday 5 January, so comparing the day of the year alone would
             // merge them and leave Monday's slot filled. The month is January both times as well,
             // and the monthly count of 1 shows that the year matters there too.
             StreakModel m;
             m.week = {0, 0, f.localMs(2031, 1, 7), 0, 0, 0, 0};
             m.lastCompletedDayIndex = 2;
             m.lastActiveDayIndex = 2;
             m.totalActiveDay = 1;
             m.activeStreak = 1;
             m.continuousCurrentStreak = 1;
             m.continuousBestStreak = 1;
             m.numberOfGamesPlayedToday = 5;
             m.numberOfGamesTarget = 5;
             m.monthlyTotalActiveDay = 1;
             m.lastCompletedDayEpoch = f.localMs(2031, 1, 7);
             return m;
         }},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // Rebuilding the fixture by hand gives each sequence an app and a database of its own
        // inside one test. The calls stay paired: the first TearDown() closes what GoogleTest set
        // up, and GoogleTest's own closes the last SetUp().
        TearDown();
        SetUp();
        // The zone has to be set before goTo(), which uses it to turn the local date into server
        // time, and before the expected record is built.
        setTimeZoneMinutes(s.timeZoneMinutes);
        goTo(s.days.front().y, s.days.front().mo, s.days.front().d);
        ASSERT_TRUE(signIn());
        for (const Day& d : s.days) playDay(d.y, d.mo, d.d, d.games);
        const StreakModel want = s.expected(*this);
        EXPECT_EQ(describe(storedStreak()), describe(want));
    }
}

TEST_F(StreakGoalTest, AGapInsideTheWeekRestartsTheWeeklyStreakAndAQuietDayStoresZero) {
    ASSERT_TRUE(signIn());
    playDay(2025, 1, 6, 5);
    EXPECT_EQ(storedStreak().activeStreak, 1);
    playDay(2025, 1, 7, 5);
    EXPECT_EQ(storedStreak().activeStreak, 2);
    // Wednesday follows Tuesday: the refresh stores nothing about the weekly streak.
    goTo(2025, 1, 8);
    refresh();
    EXPECT_EQ(storedStreak().activeStreak, 2);
    EXPECT_EQ(storedStreak().numberOfGamesPlayedToday, 0);  // a new day's count
    EXPECT_EQ(storedStreak().lastActiveDayIndex, 3);
    // Thursday with nothing played yet: the weekly streak is broken.
    goTo(2025, 1, 9);
    refresh();
    // The last goal day is Tuesday, two days back, and today's count is 0. The refresh alone
    // therefore stores the broken streak, before any game is played.
    EXPECT_EQ(storedStreak().activeStreak, 0);
    finishGames(5);
    EXPECT_EQ(storedStreak().activeStreak, 1);
    EXPECT_EQ(streaks()->weeklyActiveStreakText->text(), "1 Days");
    // Reaching the goal again brings both running streaks to 1, but the best streak keeps the 2
    // days of Monday and Tuesday.
    EXPECT_EQ(streaks()->continuousBestStreakText->text(), "2 Days");
    EXPECT_EQ(streaks()->continuousCurrentStreakText->text(), "1 Days");
}

// plant edits a fresh record, and change is then applied to a copy of it to give the expected one.
// A null change means that the record must come back exactly as planted.
struct CheckCase {
    const char* name;
    Day today;
    std::function<void(StreakModel&, const ProgressFixture&)> plant;
    // The planted record changed as the check should change it (nothing for a no-op).
    std::function<void(StreakModel&, const ProgressFixture&)> change;
    bool reportShown = false;
};

TEST_F(StreakGoalTest, EachDayCheckWritesOnlyWhereItsDayCalls) {
    // The planted records are consistent, so that only the check under test has anything to do.
    const std::vector<CheckCase> cases = {
        {"missed day: weekly streak broken", {2025, 1, 9, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // The goal day is Tuesday the 7th and today is Thursday the 9th, so Wednesday was
             // missed. lastActiveDayIndex is already 4, today's index, which leaves the count
             // check nothing to write.
             m.week[2] = f.localMs(2025, 1, 7);
             m.lastCompletedDayIndex = 2;
             m.lastActiveDayIndex = 4;
             m.activeStreak = 2;
             m.lastCompletedDayEpoch = m.week[2];
         },
         [](StreakModel& m, const ProgressFixture&) { m.activeStreak = 0; }},
        {"missed day: the next day keeps it", {2025, 1, 8, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // Wednesday comes directly after the goal day and can still be completed, so the
             // streak of 2 stands although nothing has been played today.
             m.week[2] = f.localMs(2025, 1, 7);
             m.lastCompletedDayIndex = 2;
             m.lastActiveDayIndex = 3;
             m.activeStreak = 2;
             m.lastCompletedDayEpoch = m.week[2];
         },
         nullptr},
        {"missed day: something played today keeps it", {2025, 1, 9, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // The dates are those of the broken streak above. The one game in today's count is
             // what makes the difference: the zero is written only while nothing has been played.
             m.week[2] = f.localMs(2025, 1, 7);
             m.lastCompletedDayIndex = 2;
             m.lastActiveDayIndex = 4;
             m.numberOfGamesPlayedToday = 1;
             m.activeStreak = 2;
             m.lastCompletedDayEpoch = m.week[2];
         },
         nullptr},
        {"new day: the count restarts", {2025, 1, 9, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // The stored index 3 is yesterday's, so the count of 6 falls to 0 and the index moves
             // to 4. Yesterday was also a goal day, which keeps the missed-day check from writing.
             m.week[3] = f.localMs(2025, 1, 8);
             m.lastCompletedDayIndex = 3;
             m.lastActiveDayIndex = 3;
             m.numberOfGamesPlayedToday = 6;
             m.activeStreak = 1;
             m.lastCompletedDayEpoch = m.week[3];
         },
         [](StreakModel& m, const ProgressFixture&) {
             m.numberOfGamesPlayedToday = 0;
             m.lastActiveDayIndex = 4;
         }},
        {"same day: the count stays", {2025, 1, 9, 0},
         [](StreakModel& m, const ProgressFixture&) {
             m.lastActiveDayIndex = 4;
             m.numberOfGamesPlayedToday = 3;
         },
         nullptr},
        {"new week: report and reset", {2025, 1, 14, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // The goal days lie in the week of 5 January, and Tuesday the 14th is in the next
             // one. Three goal days are enough for the report. The index 2 is already Tuesday's,
             // although it dates from the earlier week.
             m.week = {0, f.localMs(2025, 1, 6), f.localMs(2025, 1, 7), f.localMs(2025, 1, 8), 0, 0, 0};
             m.lastCompletedDayIndex = 3;
             m.lastActiveDayIndex = 2;
             m.totalActiveDay = 3;
             m.activeStreak = 3;
             m.continuousCurrentStreak = 3;
             m.continuousBestStreak = 9;
             m.numberOfGamesPlayedToday = 0;
             m.numberOfGamesTarget = 0;  // no positive target: the reset writes 5
             m.monthlyTotalActiveDay = 3;
             m.lastCompletedDayEpoch = m.week[3];
         },
         [](StreakModel& m, const ProgressFixture& f) {
             // The reset clears the week and the running streaks. The best streak of 9, the
             // monthly count of 3 and the time of the last goal day outlive it, as January is not
             // over.
             m.week.assign(7, 0);
             m.lastCompletedDayIndex = -1;
             m.lastActiveDayIndex = 2;  // Tuesday's count check lands on the fresh record
             m.totalActiveDay = 0;
             m.activeStreak = 0;
             m.continuousCurrentStreak = 0;
             m.numberOfGamesTarget = 5;
             (void)f;
         },
         true},
        {"same week: nothing", {2025, 1, 11, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // Friday the 10th and Saturday the 11th are the last two slots of one week, so
             // neither the week check nor the missed-day check has anything to write.
             m.week[5] = f.localMs(2025, 1, 10);
             m.lastCompletedDayIndex = 5;
             m.lastActiveDayIndex = 6;
             m.totalActiveDay = 1;
             m.activeStreak = 1;
             m.lastCompletedDayEpoch = m.week[5];
         },
         nullptr},
        {"new month: the monthly count starts again", {2025, 2, 4, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // The last goal day is in an earlier week as well, but the planted week is already
             // empty, with index -1 and a total of 0. The continuous streak of 2 is expected to
             // stay, so the monthly count is the only member to change.
             m.lastActiveDayIndex = 2;
             m.monthlyTotalActiveDay = 4;
             m.continuousCurrentStreak = 2;
             m.lastCompletedDayEpoch = f.localMs(2025, 1, 31);
         },
         [](StreakModel& m, const ProgressFixture&) { m.monthlyTotalActiveDay = 0; }},
        {"same month: the monthly count stays", {2025, 2, 4, 0},
         [](StreakModel& m, const ProgressFixture& f) {
             // 1 February is a Saturday, so a new week has begun since, yet the month is the same
             // and the count of 4 stays.
             m.lastActiveDayIndex = 2;
             m.monthlyTotalActiveDay = 4;
             m.lastCompletedDayEpoch = f.localMs(2025, 2, 1);
         },
         nullptr},
    };
    ASSERT_TRUE(signIn());
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock has to move before the record is planted, because planting is itself the
        // change of the node that sets off the checks. Done the other way round, they would judge
        // the record by the previous case's date.
        goTo(c.today.y, c.today.mo, c.today.d);
        // One running app serves all the cases, so a report opened by an earlier one is closed
        // first. Otherwise it would still count as shown below.
        ui()->onCloseStreakReportClicked();
        StreakModel planted = fresh();
        c.plant(planted, *this);
        plantStreak(planted);
        StreakModel want = planted;
        if (c.change) c.change(want, *this);
        EXPECT_EQ(describe(storedStreak()), describe(want));
        EXPECT_EQ(ui()->steakWeeklyReportContainer->activeSelf(), c.reportShown);
    }
}

TEST_F(StreakGoalTest, ANewWeekReportsTheWeekThatEndedFromThreeGoalDaysOn) {
    ASSERT_TRUE(signIn());
    for (int goalDays : {2, 3}) {
        SCOPED_TRACE(goalDays);
        // Goal days from a Monday on, then a return after a week without playing.
        const int monday = goalDays == 2 ? 6 : 20;
        goTo(2025, 1, monday);
        // The second round starts from an empty record, or the first round's best streak and
        // totals would carry over into it.
        plantStreak(fresh());
        for (int d = 0; d < goalDays; ++d) playDay(2025, 1, monday + d, 5);
        ASSERT_EQ(storedStreak().totalActiveDay, goalDays);
        goTo(2025, 1, monday + 10);
        refresh();
        EXPECT_EQ(storedStreak().continuousCurrentStreak, 0);
        EXPECT_EQ(storedStreak().lastCompletedDayIndex, -1);
        EXPECT_EQ(storedStreak().continuousBestStreak, goalDays);
        EXPECT_EQ(ui()->steakWeeklyReportContainer->activeSelf(), goalDays > 2);
        if (goalDays <= 2) continue;
        EXPECT_EQ(ui()->streakReportText->text(), "Last time you trained 3 days! Let's start a streak.");
        // The report's text starts out nearly transparent and fades in, reaching full opacity
        // within the 3.1 s below.
        EXPECT_LT(ui()->streakReportText->alpha(), 0.5f);
        advance(3.1);
        EXPECT_FLOAT_EQ(ui()->streakReportText->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(ui()->streakReportContinueButtonImage->alpha(), 1.0f);
        closeBadgePopUp();  // the streak badge of those days lies over it
        ASSERT_TRUE(tapObject("CloseStreakReportButton"));
        EXPECT_FALSE(ui()->steakWeeklyReportContainer->activeSelf());
    }
}

TEST_F(StreakGoalTest, ANewUsersSnapshotWithoutARecordWritesNothing) {
    ASSERT_TRUE(signIn());
    // The node before its record is written: no check may make one up (with a target of 0).
    db()->otherClientRemove(userPath("streak"));
    goTo(2025, 1, 9);
    refresh();
    // The wait goes on through the delayed badge passes, so that a record written late by one of
    // them would be caught too.
    quiet();
    EXPECT_FALSE(db()->serverValue(userPath("streak")).exists());
    // The bar still draws: the earlier days missed, today nothing of the default goal.
    EXPECT_EQ(streaks()->TopBarPercentText->text(), "0%");
    EXPECT_EQ(streaks()->topBarMessageText->text(), QStreakManager::kGoalOpenMessage);
    EXPECT_EQ(streaks()->weeklyActiveStreakText->text(), "0 Days");
    rt->advance(2.1);
    // Slot 3 is Wednesday, the day before the Thursday set above. Without a record it counts as
    // missed.
    EXPECT_TRUE(near(streaks()->days[3]->circleFill->color(), streaks()->days[3]->color(StreakDayController::eColors::RED)));

    // The record arrives: the checks take it up from there with its target.
    StreakModel r = fresh();
    plantStreak(r);
    finishGames(5);
    EXPECT_EQ(storedStreak().numberOfGamesTarget, 5);
    EXPECT_EQ(storedStreak().week[4], localMs(2025, 1, 9));
}

TEST_F(StreakGoalTest, TheGoalGameShowsTheAnimationOnceAndLaterGamesChangeNoStreak) {
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(tapObject("HomeTab"));
    goTo(2025, 1, 6);
    refresh();
    finishGames(4);
    EXPECT_FALSE(streaks()->dailyStreakCompletedAnimationContainer->activeSelf());
    finishGames(1);
    EXPECT_TRUE(streaks()->dailyStreakCompletedAnimationContainer->activeSelf());
    // The record at the moment of the goal is kept as the measure for the games after it. Those
    // may raise the day's count from 5 to 7 and change no other member, the time of the goal day
    // included.
    const StreakModel goal = storedStreak();
    EXPECT_EQ(goal.totalActiveDay, 1);
    rt->advance(2.5);
    EXPECT_FALSE(streaks()->dailyStreakCompletedAnimationContainer->activeSelf());  // hidden after about 2 s
    finishGames(2);
    StreakModel later = storedStreak();
    EXPECT_EQ(later.numberOfGamesPlayedToday, 7);
    later.numberOfGamesPlayedToday = goal.numberOfGamesPlayedToday;
    EXPECT_EQ(describe(later), describe(goal));
    EXPECT_FALSE(streaks()->dailyStreakCompletedAnimationContainer->activeSelf());
    EXPECT_EQ(streaks()->topBarMessageText->text(), QStreakManager::kGoalReachedMessage);
}

TEST_F(StreakGoalTest, AGoalLoweredBelowTodaysCountCompletesTheDayAtTheNextGame) {
    ASSERT_TRUE(signIn());
    playDay(2025, 1, 8, 5);
    // The next day: 4 games, then the goal is lowered to 3 in the settings; the next game
    // goes past it and completes the day (a count that only passes the goal counts too).
    playDay(2025, 1, 9, 4);
    // Four games against a goal of 5 leave Thursday's slot empty.
    EXPECT_EQ(storedStreak().week[4], 0);
    setValue("streak/numberOfGamesTarget", 3);
    // The count goes from 4 to 5 and is at no point equal to the new goal of 3, so a test for
    // equality would miss the day. Wednesday was a goal day, which makes the weekly streak 2.
    finishGames(1);
    EXPECT_EQ(storedStreak().week[4], localMs(2025, 1, 9));
    EXPECT_EQ(storedStreak().activeStreak, 2);
}

TEST_F(StreakGoalTest, AGameFinishedPastMidnightBeforeAnyRefreshCompletesNoGoalWithYesterdaysCount) {
    ASSERT_TRUE(signIn());
    playDay(2025, 1, 8, 4);
    // The app stayed open overnight: the first game of Thursday comes before any refresh
    // of that day, on Wednesday's count of 4.
    goTo(2025, 1, 9, 0);
    // Added to Wednesday's 4, this game would make 5 and complete a day on which only one game was
    // played. Neither day's slot may be filled, while the active index moves on to Thursday's 4.
    finishGames(1);
    EXPECT_EQ(storedStreak().week[4], 0);
    EXPECT_EQ(storedStreak().week[3], 0);
    EXPECT_EQ(storedStreak().totalActiveDay, 0);
    EXPECT_EQ(storedStreak().lastActiveDayIndex, 4);
}

// amount is the share of the goal played. It is handed straight to the bar, so values that a
// stored record would hardly give can be tried as well.
struct TopBarCase {
    float amount;
    const char* message;
    const char* percent;
    float fill;
    StreakDayController::eColors color;
};

TEST_F(StreakGoalTest, TheTopBarShowsTheAmountAndTheCirclesReachTheirLookAfterTwoSeconds) {
    using C = StreakDayController::eColors;
    const char* open = QStreakManager::kGoalOpenMessage;
    const char* done = QStreakManager::kGoalReachedMessage;
    const float inf = std::numeric_limits<float>::infinity();
    // Above 1 the fill and the percentage stop at full, so 1.6 looks like 1.0. Infinity and NaN,
    // which a division by a goal of 0 would give, draw as an untouched day and not as a reached
    // goal. A third shows as 33% while the fill keeps the exact share.
    const std::vector<TopBarCase> cases = {
        {0.0f, open, "0%", 0.0f, C::PURPLE},      {0.4f, open, "40%", 0.4f, C::PURPLE},
        {1.0f / 3.0f, open, "33%", 1.0f / 3.0f, C::PURPLE}, {0.9f, open, "90%", 0.9f, C::PURPLE},
        {1.0f, done, "100%", 1.0f, C::GREEN},    {1.6f, done, "100%", 1.0f, C::GREEN},
        {inf, open, "0%", 0.0f, C::PURPLE},       {std::nanf(""), open, "0%", 0.0f, C::PURPLE},
    };
    ASSERT_TRUE(signIn());
    quiet();
    QStreakManager* m = streaks();
    for (const TopBarCase& c : cases) {
        SCOPED_TRACE(c.percent);
        m->controlTopBar(c.amount);
        // The circles animate towards their look for two seconds, so fill and colour are read only
        // after that.
        rt->advance(2.1);
        EXPECT_EQ(m->topBarMessageText->text(), c.message);
        EXPECT_EQ(m->TopBarPercentText->text(), c.percent);
        EXPECT_NEAR(m->topBarTodayProgress->circleFill->fillAmount(), c.fill, 1e-4);
        EXPECT_TRUE(near(m->topBarTodayProgress->circleFill->color(), m->topBarTodayProgress->color(c.color)));
    }

    // A missing target plays to 5: 2 games are 40%. Thursday: the earlier days of the week
    // are red (missed) but Tuesday's goal day, today purple, the rest untouched.
    goTo(2025, 1, 9);
    StreakModel r = fresh();
    r.week[2] = localMs(2025, 1, 7);
    r.lastCompletedDayIndex = 2;
    r.lastActiveDayIndex = 4;
    r.numberOfGamesPlayedToday = 2;
    r.totalActiveDay = r.activeStreak = r.continuousCurrentStreak = r.continuousBestStreak = 1;
    r.lastCompletedDayEpoch = r.week[2];
    plantStreak(r);
    // The target is removed after planting, so the member is absent from the node and not stored
    // as 0.
    db()->otherClientRemove(userPath("streak/numberOfGamesTarget"));
    settle();
    rt->advance(2.1);
    EXPECT_EQ(m->TopBarPercentText->text(), "40%");
    // Sunday first: a missed day is a full red circle, the goal day a full green one, today is
    // filled to 2 / 5 = 0.4, and the days to come are grey and empty. A full circle alone thus
    // does not mean a completed day; isComplete goes with green only.
    const C want[7] = {C::RED, C::RED, C::GREEN, C::RED, C::PURPLE, C::GREY, C::GREY};
    const float fills[7] = {1, 1, 1, 1, 0.4f, 0, 0};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(m->days[i]->circleFill->fillAmount(), fills[i], 1e-4);
        EXPECT_TRUE(near(m->days[i]->circleFill->color(), m->days[i]->color(want[i])));
        EXPECT_TRUE(near(m->days[i]->dayText->color(), m->days[i]->color(want[i])));
        EXPECT_EQ(m->days[i]->isComplete, want[i] == C::GREEN);
    }
}

TEST_F(StreakGoalTest, DatesAreTheLocalDatesOfTheServerTime) {
    using S = QStreakManager;
    // 23:30 UTC on Saturday 2025-01-11 is already Sunday in a zone two hours east.
    const int64_t lateSaturdayUtc = Kit::KitDateTime::toMs(Kit::KitDateTime::make(2025, 1, 11, 23, 30));
    setTimeZoneMinutes(0);
    EXPECT_EQ(S::weekdayOf(S::calculateDate(lateSaturdayUtc)), 6);
    setTimeZoneMinutes(120);
    EXPECT_EQ(S::weekdayOf(S::calculateDate(lateSaturdayUtc)), 0);
    // Two hours earlier it is 23:30 on Saturday in this zone. The week turns at local midnight
    // before Sunday, so the two times belong to different weeks.
    EXPECT_FALSE(S::AreFallingInSameWeek(S::calculateDate(lateSaturdayUtc), S::calculateDate(lateSaturdayUtc - 2 * 3600000)));
    // The zone goes back to UTC before the table below is built, because localMs() uses the zone
    // in force when it is called.
    setTimeZoneMinutes(0);
    struct Adjacent {
        int64_t now, last;
        bool adjacent;
    };
    // Adjacent means consecutive calendar dates, not a span of hours: the first pair is 10 minutes
    // apart and the second 36 hours, and both count. A last time of 0 means that there is no goal
    // day to follow.
    const Adjacent cases[] = {
        {localMs(2025, 1, 1, 0, 5), localMs(2024, 12, 31, 23, 55), true},  // across a year end, minutes apart
        {localMs(2025, 3, 1, 20), localMs(2025, 2, 28, 8), true},
        {localMs(2024, 3, 1, 20), localMs(2024, 2, 28, 8), false},          // 29 February lies between
        {localMs(2025, 1, 8), localMs(2025, 1, 8, 1), false},               // the same day
        {localMs(2025, 1, 8), 0, false},                                    // no goal day yet
    };
    for (const Adjacent& c : cases) EXPECT_EQ(S::isAdjacentDates(c.now, c.last), c.adjacent) << c.now;
    // A week runs from the first minutes of Sunday to late on Saturday. The next pair is only two
    // hours apart but has the start of a week between its times.
    EXPECT_TRUE(S::AreFallingInSameWeek(S::calculateDate(localMs(2025, 1, 5, 0, 1)), S::calculateDate(localMs(2025, 1, 11, 23))));
    EXPECT_FALSE(S::AreFallingInSameWeek(S::calculateDate(localMs(2025, 1, 11, 23)), S::calculateDate(localMs(2025, 1, 12, 1))));
    EXPECT_FALSE(S::AreFallingInSameWeek(S::calculateDate(localMs(2025, 1, 6)), S::calculateDate(localMs(2031, 1, 7))));
}

TEST_F(StreakGoalTest, ChecksWhoseClockAnswersArriveInAnyOrderLeaveTheSameRecord) {
    ASSERT_TRUE(signIn());
    StreakModel r = fresh();
    r.week = {0, localMs(2025, 1, 6), localMs(2025, 1, 7), localMs(2025, 1, 8), 0, 0, 0};
    r.lastCompletedDayIndex = 3;
    r.lastActiveDayIndex = 3;
    r.totalActiveDay = 3;
    r.activeStreak = r.continuousCurrentStreak = r.continuousBestStreak = 3;
    r.numberOfGamesPlayedToday = 5;
    r.monthlyTotalActiveDay = 3;
    r.lastCompletedDayEpoch = r.week[3];
    plantStreak(r);
    // Monday of the next month and week: every check has something to write.
    goTo(2025, 2, 3);
    // Holding starts before the node changes, so the answers the checks wait for pile up and can
    // be released in a chosen order.
    db()->setHoldCompletions(true);
    // The node is written directly, since refresh() would also settle, and that cannot finish
    // while completions are held.
    db()->otherClientSet(userPath("touch"), 1);
    // Release the held completions newest first, repeatedly, until nothing is left.
    for (int round = 0; round < 200; ++round) {
        step();
        auto held = db()->heldCompletions();
        // An empty list in the first rounds may only mean that the checks have not asked yet, so
        // the loop runs past round 20 before it accepts that nothing is left.
        if (held.empty() && engine::MainThread::pending() == 0 && round > 20) break;
        for (auto it = held.rbegin(); it != held.rend(); ++it) db()->releaseCompletion(it->id);
    }
    db()->setHoldCompletions(false);
    settle();
    // The new week clears the slots, the total and the running streaks, the new month clears the
    // monthly count, and the new day sets the count to 0 and the index to Monday's 1. Only the
    // best streak and the last goal day remain from January, whichever answer came first.
    StreakModel want = fresh();
    want.lastActiveDayIndex = 1;
    want.continuousBestStreak = 3;
    want.lastCompletedDayEpoch = r.week[3];
    EXPECT_EQ(describe(storedStreak()), describe(want));
}

}  // namespace
