// The Lab's menu and its activity statistics on the whole app: every section opening reads
// everything afresh, the Lab tab and the Home shortcuts, the totals and their formats, the
// four-week window, the pie with its favourite and blocker, the day circles and the month,
// the panel switch and the activity buttons.
#include <string>
#include <vector>

#include "engine/device/ShareSheet.h"
#include "shell/QShellDevOpen.h"
#include "shell/lab/LabActivityPanelController.h"
#include "shell/progress/StreakDayController.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;
using engine::GameObject;
using engine::Ref;

namespace {

// These tests drive the Lab by taps where the route matters, and call the manager directly where a
// tap's extra frames would hide an intermediate state.
class LabMenuActivityTest : public LabFixture {
protected:
    static std::string label(const Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // Looks at the object's own active flag, not at its parents', so a section can count as shown
    // while its tab is hidden. An unset reference counts as not shown.
    static bool shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(LabMenuActivityTest, EveryOpeningPreparesEverythingInOrderAndTheLabTabShowsTheMenu) {
    ASSERT_TRUE(signIn());
    quiet();
    // Compared as a whole with the manager's record of its last preparation, so a step that is
    // missing, added, repeated or moved fails the test.
    const std::vector<std::string> order{"generateGameSelectors", "fillForm", "getPieCharData", "getRadarChartData",
                                         "getMonthlyGaugeChartData", "getSubQPSGaugeChartData", "getSubQPSLineChartData",
                                         "fillStreak", "ControlBadges", "SetBadgeGroupCompletedTexts"};
    struct Section {
        const char* button;
        // A pointer to member, so that one loop can open a section by its button and then look up
        // the parents of the others on the same manager.
        Ref<GameObject> QLabManager::*parent;
        const char* event;  // none for the reports
    };
    const Section sections[] = {
        {"GameStatsButton", &QLabManager::GameStatsParent, "lab_view_events|LabView|lab_game_stats_clicked"},
        {"ActivityStatsButton", &QLabManager::ActivityStatsParent, "lab_view_events|LabView|lab_activity_stats_clicked"},
        {"PerformanceStatsButton", &QLabManager::PerformanceStatsParent, "lab_view_events|LabView|lab_performance_stats_clicked"},
        {"BadgesButton", &QLabManager::BadgesParent, "lab_view_events|LabView|lab_badges_clicked"},
        {"InsightReportsButton", &QLabManager::InsightReportsParent, nullptr},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(openSection(s.button));
        EXPECT_EQ(lab()->lastPreparation(), order);
        // Exactly the opened section may be visible. From the second round on this also proves
        // that the previous section was closed, since nothing here presses its back button.
        for (const Section& other : sections) EXPECT_EQ(shown(lab()->*other.parent), &other == &s) << other.button;
        if (s.event) {
            EXPECT_EQ(analyticsCount(s.event), 1);
        }
    }
    // The reports section was opened in the loop above, yet it sends no event of its own.
    EXPECT_EQ(analyticsCount("lab_view_events|LabView|lab_reports_clicked"), 0);
    // Each opening reads the node again.
    setValue("gameActivity/totalPlayCount", 7);
    // The total changed after the earlier openings, so a value kept from them would not be 7.
    ASSERT_TRUE(openSection("ActivityStatsButton"));
    EXPECT_EQ(label(lab()->totalGamesCountText), "7");
    // Its back button closes it; the Lab tab shows the menu with every section closed.
    ASSERT_TRUE(tapObject("ActivityStatsParentBackButton"));
    EXPECT_FALSE(shown(lab()->ActivityStatsParent));
    // The section is left open on purpose while the tab changes, so that the return to the Lab has
    // something to close.
    ASSERT_TRUE(openSection("BadgesButton"));
    ASSERT_TRUE(tapObject("HomeTab"));
    openLab();
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Lab);
    for (const Section& s : sections) EXPECT_FALSE(shown(lab()->*s.parent)) << s.button;

    // The Home view's shortcuts (at the end of its list) open their sections on the Lab
    // tab, without a Lab event.
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.3);
    // Position 0 is the bottom of the list, which brings the shortcuts into view before the tap.
    // The same scroll is repeated after the second return to Home.
    ui()->MainUIScrollRectsList.front()->setVerticalNormalizedPosition(0);
    step(2);
    ASSERT_TRUE(tapObject("PerformanceShortcut"));
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Lab);
    EXPECT_TRUE(shown(lab()->PerformanceStatsParent));
    // A shortcut skips the Lab's menu but must run the same preparation as a menu button.
    EXPECT_EQ(lab()->lastPreparation(), order);
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.3);
    ui()->MainUIScrollRectsList.front()->setVerticalNormalizedPosition(0);
    step(2);
    ASSERT_TRUE(tapObject("GameStatsShortcut"));
    EXPECT_TRUE(shown(lab()->GameStatsParent));
    EXPECT_FALSE(shown(lab()->PerformanceStatsParent));
    // Both counts are still the single events of the loop above, so the shortcuts added none.
    EXPECT_EQ(analyticsCount("lab_view_events|LabView|lab_performance_stats_clicked"), 1);
    EXPECT_EQ(analyticsCount("lab_view_events|LabView|lab_game_stats_clicked"), 1);
}

TEST_F(LabMenuActivityTest, TotalsShowInTheirFormats) {
    ASSERT_TRUE(signIn());
    quiet();
    struct Case {
        double minutes;
        const char* shown;     // rounded, format "0"
        const char* calories;  // minutes x 3.5, rounded
    };
    // The calories come from the unrounded minutes: 10.4 x 3.5 is 36.4, shown as 36, where the
    // rounded 10 would give 35. Likewise 0.5 x 3.5 is 1.75, shown as 2, where the rounded 1 would
    // give 3.5. Half a minute itself rounds up to 1.
    const Case cases[] = {{100, "100", "350"}, {10.4, "10", "36"}, {0.5, "1", "2"}, {0, "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        setValue("gameActivity", {{"totalPlayCount", 12}, {"totalPlayTime", c.minutes}});
        setValue("workoutActivity/totalWorkoutCount", 3);
        ASSERT_TRUE(openSection("ActivityStatsButton"));
        EXPECT_EQ(label(lab()->totalWorkoutsCountText), "3");
        EXPECT_EQ(label(lab()->totalGamesCountText), "12");
        EXPECT_EQ(label(lab()->totalTimeSpentText), std::string(c.shown) + " Min");
        EXPECT_EQ(label(lab()->brainPanelMessageText),
                  std::string("Did you know that your brain burns calories while your thinking? You spent ") + c.shown +
                      " minutes in Quorvel and burned approximately " + c.calories + " calories!");
        // The four-week texts are filled only after the server's time has arrived, so they are
        // read after settling.
        settle();
        // The four weeks show the all-time workout count (there is no four-week count).
        EXPECT_EQ(label(lab()->lastFourWeeksWorkoutsCountText), "3");
    }
}

TEST_F(LabMenuActivityTest, TheFourWeeksCountPlaysUnderThirtyDaysOldOnTheServerClock) {
    setTimeZoneMinutes(180);
    ASSERT_TRUE(signIn());
    quiet();
    // The device clock is a day off: the server's time counts.
    setDeviceUtcMs(serverMs + kDay);
    // The device runs a day ahead. Measured by its clock, the play of 29.9 days ago would be 30.9
    // days old and drop out of the window, so the count below tells the two clocks apart.
    const int64_t now = serverMs;
    // Gives the time as text, the form in which the planted play times are stored. Fractions of a
    // day are allowed, which puts an entry just inside the limit.
    auto ago = [&](double days) { return text(now - static_cast<int64_t>(days * static_cast<double>(kDay))); };
    // Four entries count: 29.9, 20 and 10 days ago, and the one with an unreadable length. Their
    // minutes are 2 + 1.25 + 1.5 + 0 = 4.75, shown as "5 Min". The null time is left out of the
    // stored entry altogether, while "soon" is stored as it stands.
    plantPlayTimes({
        {ago(29.9), 2},     // counts
        {ago(30), 50},      // exactly 30 days: not
        {ago(40), 100},     // not
        {ago(20), 1.25},    // counts
        {ago(10), 1.5},     // counts
        {nullptr, 7},       // no time: 1970, not
        {"soon", 9},        // a time that is no number: 1970, not
        {ago(1), "long"},   // a length that is no number: a game of 0 minutes
    });
    // Called directly because openSection runs further frames after its tap, and the state before
    // the server's answer has to be read here.
    lab()->activateLabMenu(lab()->ActivityStatsParent.get(), true);
    // The all-time texts at once, the four-week ones after the server's time.
    EXPECT_EQ(label(lab()->lastFourWeeksGamesCountText), "0");
    settle();
    EXPECT_EQ(label(lab()->lastFourWeeksGamesCountText), "4");
    EXPECT_EQ(label(lab()->lastFourWeeksTimeSpentText), "5 Min");

    // Plays of 40, 20 and 10 days ago count as two games.
    plantPlayTimes({{ago(40), 1}, {ago(20), 1}, {ago(10), 1}});
    // The oldest play now comes first, so an entry outside the window must be passed over without
    // ending the count or shifting it.
    lab()->activateLabMenu(lab()->ActivityStatsParent.get(), true);
    settle();
    EXPECT_EQ(label(lab()->lastFourWeeksGamesCountText), "2");
    EXPECT_EQ(label(lab()->lastFourWeeksTimeSpentText), "2 Min");
}

// Filling the activity form has two parts: the all-time texts at once, and the four-week texts
// after a round trip for the server's time. Two openings in a row leave two fills waiting at that
// point together.
TEST_F(LabMenuActivityTest, ASecondOpeningDuringTheClockWaitFillsIndependently) {
    ASSERT_TRUE(signIn());
    quiet();
    plantPlayTimes({{text(serverMs - kDay), 3}, {text(serverMs - 2 * kDay), 4}});
    setValue("gameActivity/totalPlayCount", 2);
    // Held completions keep the write of the server's time unanswered, so both fills stay
    // suspended until the hold is lifted.
    db()->setHoldCompletions(true);
    lab()->activateLabMenu(lab()->ActivityStatsParent.get(), true);
    lab()->activateLabMenu(lab()->ActivityStatsParent.get(), true);
    step(3);
    // The all-time total is already there while the four-week count still shows its starting zero,
    // which proves that the fills are really waiting.
    EXPECT_EQ(label(lab()->totalGamesCountText), "2");
    EXPECT_EQ(label(lab()->lastFourWeeksGamesCountText), "0");
    size_t clockWrites = 0;
    // The condition adds 1 for each held write to the clock's path and 0 for anything else. Two
    // are expected, as each fill asks for the time itself and does not share the other's request.
    for (const auto& h : db()->heldCompletions()) clockWrites += h.kind == "write" && h.path == "serverTime";
    EXPECT_EQ(clockWrites, 2u);
    db()->setHoldCompletions(false);
    settle();
    // Both fills have now finished. Each one sums the plays for itself and sets the texts, giving
    // 2 games and 3 + 4 = 7 minutes. Sums shared between the two would show 4 games and 14
    // minutes.
    EXPECT_EQ(label(lab()->lastFourWeeksGamesCountText), "2");
    EXPECT_EQ(label(lab()->lastFourWeeksTimeSpentText), "7 Min");
    // A fill that broke off would leave this message in the log.
    EXPECT_FALSE(logged("fillForm ended"));
}

TEST_F(LabMenuActivityTest, ThePieTakesTheCategoryMinutesAndNamesTheFirstLargest) {
    // A registered member is needed for the greeting, and the tags in the name are there to show
    // whether a text interprets them.
    ASSERT_TRUE(registerMember("ada@example.com", "correct horse", "<b>Ada</b>"));
    ASSERT_TRUE(waitForFirstBuild());
    settle();
    quiet();
    while (closeBadgePopUp()) quiet();
    struct Case {
        nlohmann::json minutes;  // null: none stored
        std::vector<float> values;
        std::string favourite;
        std::string favouriteMinutes;  // truncated
        bool blocker;
    };
    // Ties go to the lower index: 12 and 12 give the second category, 7.9 and 7.9 the third.
    // Minutes are truncated here, so 7.9 reads 7, unlike the totals, which are rounded. With all
    // zeros there is no favourite and the blocker covers the pie. With nothing stored, each
    // category counts as 1, so the first is named and the blocker stays away.
    const std::vector<Case> cases{
        {nlohmann::json::array({5, 12, 12, 0, 3}), {5, 12, 12, 0, 3}, "ATTENTION", "12", false},
        {nlohmann::json::array({0, 0, 0, 0, 0}), {0, 0, 0, 0, 0}, "", "0", true},
        {nlohmann::json::array({2.5, 0, 7.9, 7.9, 1}), {2.5f, 0, 7.9f, 7.9f, 1}, "PROBLEMSOLVING", "7", false},
        {nullptr, {1, 1, 1, 1, 1}, "MEMORY", "1", false},
    };
    // The position in this list is the category's index in the stored minutes and in the pie's
    // series.
    const char* names[] = {"MEMORY", "ATTENTION", "PROBLEMSOLVING", "PERCEPTION", "COORDINATION"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes.dump());
        // The change comes from another client, so the app has to settle and receive it before the
        // section is opened. Removing the whole node is what makes the "none stored" case.
        if (c.minutes.is_null()) db()->otherClientRemove(userPath("cognitiveActivity"));
        else db()->otherClientSet(userPath("cognitiveActivity/mainCategoryPlayTime"), c.minutes);
        settle();
        ASSERT_TRUE(openSection("ActivityStatsButton"));
        engine::PieChart* pie = lab()->pieChart.get();
        // Asserted because the loop indexes the series. The pie is reused from case to case, so
        // five series with one value each also show that an opening replaces the old data and does
        // not append to it.
        ASSERT_EQ(pie->series.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(pie->series[i].name, names[i]);
            ASSERT_EQ(pie->series[i].data.size(), 1u);
            EXPECT_FLOAT_EQ(pie->series[i].data[0].value, c.values[i]);
        }
        EXPECT_EQ(shown(lab()->pieChartEmptyBlocker), c.blocker);
        EXPECT_EQ(label(lab()->activityStatsPlayTimeDynamicText),
                  "From the beginning, your most frequently played category is <b>" + c.favourite + " with " + c.favouriteMinutes +
                      " minutes </b>\n\n Don't forget to play different types of games to improve yourself in every aspect!");
    }
    // The name is shown as it stands, its markup not read.
    EXPECT_EQ(label(lab()->activityStatsNameText), "Hello, <b>Ada</b>");
    // With rich text off, the tags stay visible as characters and cannot style the greeting.
    EXPECT_FALSE(lab()->activityStatsNameText->supportRichText());
}

TEST_F(LabMenuActivityTest, TheCirclesCopyTheHomeViewsAndTheMonthFillsToThirty) {
    ASSERT_TRUE(signIn());
    quiet();
    // Starts from the stored streak, so only the monthly total differs from what the app wrote
    // itself.
    StreakModel streak = storedStreak();
    streak.monthlyTotalActiveDay = 15;
    plantStreak(streak);
    // The Home view's circles: one goal day, one day part done, the rest as they are.
    streaks()->days[1]->setDayAsCompleted();
    streaks()->days[2]->setAmountCompleted(0.4f);
    streaks()->days[3]->setAmountCompleted(0);
    // Time for the Home view's circles to reach their fills before the Lab copies them. The same
    // wait follows the opening, for the Lab's own circles.
    advance(2.1);
    ASSERT_TRUE(openSection("ActivityStatsButton"));
    advance(2.1);
    EXPECT_TRUE(lab()->days[1]->isComplete);
    EXPECT_FLOAT_EQ(lab()->days[1]->circleFill->fillAmount(), 1);
    // The part-done day must carry over its fill without being taken for complete, so the flag and
    // the fill are checked separately.
    EXPECT_FALSE(lab()->days[2]->isComplete);
    EXPECT_NEAR(lab()->days[2]->circleFill->fillAmount(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(lab()->days[3]->circleFill->fillAmount(), 0);
    // The month's ring is full at thirty active days: 15 / 30 = 0.5.
    EXPECT_FLOAT_EQ(lab()->monthlyFill->fillAmount(), 0.5f);
    EXPECT_EQ(label(lab()->monthlyActiveDayText), "15");
}

TEST_F(LabMenuActivityTest, ThePanelSwitchAndTheActivityButtons) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openSection("ActivityStatsButton"));
    auto& panels = lab()->activityStatPanels;
    auto& buttons = lab()->activityStatPanelControlButtons;
    // The section opens on the all-time panel, with its button shown as selected.
    EXPECT_TRUE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_TRUE(buttons[0]->showsSelected());
    // Button 1 belongs to panel 1. The switch must hide the other panel and move the selected look
    // as well, or two panels or buttons would appear active.
    ASSERT_TRUE(tapObject("ActivityPanelButton1"));
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_TRUE(panels[1]->activeSelf());
    EXPECT_FALSE(buttons[0]->showsSelected());
    EXPECT_TRUE(buttons[1]->showsSelected());
    EXPECT_EQ(analyticsCount("activity_stats_panel|ActivityStatsPanel|activity_stats_four_weeks_clicked"), 1);
    ASSERT_TRUE(tapObject("ActivityPanelButton0"));
    EXPECT_TRUE(panels[0]->activeSelf());
    // Still one after the tap on button 0, so showing this panel at the opening did not send the
    // event.
    EXPECT_EQ(analyticsCount("activity_stats_panel|ActivityStatsPanel|activity_stats_all_time_clicked"), 1);

    // Share opens the share sheet with the invitation.
    const size_t shared = engine::ShareSheet::history().size();
    lab()->onActivityStatsShareButtonClicked();
    // The share history is static and may hold entries from elsewhere, so the growth is checked,
    // not the size. It is an assertion because the next line reads the last entry.
    ASSERT_EQ(engine::ShareSheet::history().size(), shared + 1);
    EXPECT_EQ(engine::ShareSheet::history().back().subject, "I highly recommend Quorvel!");
    EXPECT_EQ(analyticsCount("activity_stats_panel|ActivityStatsPanel|activity_stats_share_clicked"), 1);
    // The reminder and goal buttons open their panels on the Settings tab.
    lab()->onActivityStatsSetReminderButtonClicked();
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Settings);
    EXPECT_TRUE(ui()->reminderPanel->activeSelf());
    EXPECT_EQ(analyticsCount("activity_stats_panel|ActivityStatsPanel|activity_stats_set_reminder_clicked"), 1);
    // The reminder button moved the app to the Settings tab, so the Lab is opened again before its
    // next button is used.
    openLab();
    lab()->onActivityStatsEditGoalButtonClicked();
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Settings);
    EXPECT_TRUE(ui()->trainingSettingsPanel->activeSelf());
    // The reminder panel was left open by the previous step, so opening the training settings must
    // also close it.
    EXPECT_FALSE(ui()->reminderPanel->activeSelf());
    EXPECT_EQ(analyticsCount("activity_stats_panel|ActivityStatsPanel|activity_stats_edit_goal_interest_clicked"), 1);
}

TEST_F(LabMenuActivityTest, TheDeveloperOptionOpensTheSectionsAndTheReports) {
    ASSERT_TRUE(signIn());
    quiet();
    struct Case {
        const char* view;
        Ref<GameObject> QLabManager::*section;
        // Index of the report expected to open, or -1 for a section without one.
        int report;
    };
    const Case cases[] = {
        {"lab:activity", &QLabManager::ActivityStatsParent, -1}, {"lab:performance", &QLabManager::PerformanceStatsParent, -1},
        {"lab:games", &QLabManager::GameStatsParent, -1},        {"lab:badges", &QLabManager::BadgesParent, -1},
        {"lab:trends", &QLabManager::InsightReportsParent, 0},   {"lab:percentile", &QLabManager::InsightReportsParent, 1},
        {"lab:summary", &QLabManager::InsightReportsParent, 2},  {"lab:dropsgains", &QLabManager::InsightReportsParent, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_TRUE(QShellDevOpen::isKnownView(c.view));
        // A report left open stays open in its section, so without this the report of one case
        // would still be showing in the next.
        for (const auto& r : lab()->reportSelectors) r->reportParent->setActive(false);
        ASSERT_TRUE(QShellDevOpen::build("")->open(c.view));
        EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Lab);
        EXPECT_TRUE(shown(lab()->*c.section));
        // With -1 no index matches, so the plain sections require every report to be closed.
        // Otherwise exactly the named one must be open.
        for (size_t i = 0; i < lab()->reportSelectors.size(); ++i)
            EXPECT_EQ(shown(lab()->reportSelectors[i]->reportParent), static_cast<int>(i) == c.report) << i;
    }
    // A section name has to be a listed one: an unknown name and the bare prefix are both refused,
    // while "lab" alone is a view in its own right.
    EXPECT_FALSE(QShellDevOpen::isKnownView("lab:nowhere"));
    EXPECT_FALSE(QShellDevOpen::isKnownView("lab:"));
    EXPECT_TRUE(QShellDevOpen::isKnownView("lab"));
}

} // namespace
