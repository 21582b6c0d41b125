// The weekly activity summary and weekly drops and gains on the whole app: the summary's
// circles copied from the Home view, its seven-day windows on the server clock (plays and
// badges), the kept workouts sentence, one set of badge entries per showing; the two
// windows of drops and gains, their rows, ratios and numbering, the games not listed, the
// not-ready panel and the list switch.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/lab/DropsGainsFilterButton.h"
#include "shell/lab/GameGainDropController.h"
#include "shell/lab/WeeklyActivityStreakDayController.h"
#include "shell/lab/WeeklyActivitySummary.h"
#include "shell/lab/WeeklyDropsAndGains.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/StreakDayController.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;
using CONDITION = IQBadgeManager::CONDITION;
using engine::GameObject;

namespace {

class LabWeeklyReportsTest : public LabFixture {
protected:
    static WeeklyActivitySummary* summary() { return report<WeeklyActivitySummary>(2); }
    static WeeklyDropsAndGains* dropsGains() { return report<WeeklyDropsAndGains>(3); }
    static std::vector<std::string> badgeEntries() {
        std::vector<std::string> out;
        for (const auto& o : summary()->createdObjects)
            if (o) out.push_back(o->getComponent<BadgeDetailPrefabController>()->badgeNameText->text());
        return out;
    }
    // The rows under a list parent: index, name, change, category.
    static std::vector<std::string> rows(engine::RectTransform* parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->gameObject()->children()) {
            auto* row = child->getComponent<GameGainDropController>();
            if (!row || child->destroyRequested()) continue;
            out.push_back(row->indexText->text() + " " + row->gameNameText->text() + " " + row->percentChangeText->text() + " " +
                          row->gameCategoryText->text());
        }
        return out;
    }
};

TEST_F(LabWeeklyReportsTest, TheSummaryCountsTheLastSevenDaysOnTheServerClock) {
    ASSERT_TRUE(signIn());
    quiet();
    // The device clock runs three days ahead: the server's now counts.
    setDeviceUtcMs(serverMs + 3 * kDay);
    const int64_t now = serverMs;
    auto ago = [&](double days) { return now - static_cast<int64_t>(days * static_cast<double>(kDay)); };
    plantPlayTimes({{text(ago(6.9)), 2.5}, {text(ago(7)), 9}, {nullptr, 4}, {text(ago(1)), "x"}, {text(ago(0.5)), 1}});
    // Badges stored with their device-clock times.
    auto earnedAt = [&](const char* path, nlohmann::json time) {
        nlohmann::json entry = {{"isEnabled", true}};
        if (!time.is_null()) entry["timestamp"] = time;
        setValue(std::string("achievements/") + path, entry);
    };
    earnedAt("CompleteFirstGame", ago(6));
    earnedAt("HowToPlayWatched", ago(8));
    earnedAt("ACTIVE30MINS", now - 604799000);      // a week less a second: listed
    earnedAt("ACTIVE60MINS", now - 604799000 - 1);  // more: not
    earnedAt("UserRegistered", nullptr);            // no time: not
    // Home's circles: Sunday a goal day, today (Monday) two games of five, Tuesday nothing.
    StreakModel streak = storedStreak();
    streak.week = {now - 20 * kHour, 0, 0, 0, 0, 0, 0};
    streak.numberOfGamesPlayedToday = 2;
    streak.numberOfGamesTarget = 5;
    streak.lastActiveDayIndex = 1;
    plantStreak(streak);
    quiet();
    advance(2.1);
    ASSERT_TRUE(streaks()->days[0]->isComplete);
    ASSERT_NEAR(streaks()->days[1]->circleFill->fillAmount(), 0.4f, 1e-3f);
    ASSERT_FLOAT_EQ(streaks()->days[2]->circleFill->fillAmount(), 0);
    ASSERT_TRUE(openReport(2));
    settle();
    WeeklyActivitySummary* r = summary();
    EXPECT_EQ(r->weeklyGamesCountText->text(), "3");  // 6.9 days, the unreadable length, half a day
    EXPECT_EQ(r->weeklyTimeSpentText->text(), "4");   // 3.5 minutes, no unit
    EXPECT_EQ(badgeEntries(), (std::vector<std::string>{"First Game", "Active 30 minutes"}));
    EXPECT_FALSE(r->noBadgesText->gameObject()->activeSelf());
    advance(2.1);
    EXPECT_TRUE(r->days[0]->isComplete);
    EXPECT_EQ(r->days[0]->dayColors, WeeklyActivityStreakDayController::eColors::PURPLE);
    EXPECT_FLOAT_EQ(r->days[0]->circleFill->fillAmount(), 1);
    EXPECT_FALSE(r->days[1]->isComplete);
    EXPECT_EQ(r->days[1]->dayColors, WeeklyActivityStreakDayController::eColors::GREY);
    EXPECT_FLOAT_EQ(r->days[1]->circleFill->fillAmount(), 1);
    EXPECT_FLOAT_EQ(r->days[2]->circleFill->fillAmount(), 0);  // left as it was

    // Showing it again makes one set of entries, also when an earlier fill lands late.
    ASSERT_TRUE(tapObject("WeeklyActivitySummaryBackButton"));
    db()->setHoldCompletions(true);
    r->gameObject()->setActive(true);
    step(2);
    r->gameObject()->setActive(false);
    r->gameObject()->setActive(true);
    step(2);
    db()->setHoldCompletions(false);
    settle();
    EXPECT_EQ(badgeEntries(), (std::vector<std::string>{"First Game", "Active 30 minutes"}));
    EXPECT_EQ(r->earnedBadgesParent->gameObject()->children().size() -
                  std::count_if(r->earnedBadgesParent->gameObject()->children().begin(), r->earnedBadgesParent->gameObject()->children().end(),
                                [](const auto& c) { return c->destroyRequested(); }),
              2u);
}

TEST_F(LabWeeklyReportsTest, TheWorkoutsSentenceIsBuiltAndNotShown) {
    ASSERT_TRUE(signIn());
    quiet();
    const int64_t now = engine::DeviceClock::utcNowMs();
    setValue("workoutActivity/workoutLastPlayedDates",
             {{"Coffee Break", text(now - 2 * kDay)}, {"Zoom Games", text(now - 6 * kDay)}, {"Quick Stretching", text(now - 8 * kDay)}});
    ASSERT_TRUE(openReport(2));
    EXPECT_EQ(summary()->workoutsSentence,
              "You have played 2times for the last seven days. You have played Coffee Break 1 times Zoom Games 1 times ");
    EXPECT_EQ(summary()->workoutInfoText->text(), "");
    EXPECT_FALSE(summary()->workoutInfoText->gameObject()->activeSelf());
    // No badge this week: a line instead of the grid's empty row.
    settle();
    EXPECT_TRUE(summary()->noBadgesText->gameObject()->activeSelf());
    EXPECT_FALSE(summary()->earnedBadgesParent->gameObject()->activeSelf());
}

TEST_F(LabWeeklyReportsTest, DropsAndGainsCompareTheLastTwoWeeksOnTheDeviceClock) {
    ASSERT_TRUE(signIn());
    quiet();
    const int64_t now = engine::DeviceClock::utcNowMs();
    const int64_t week = 604800000;
    auto lastWeek = [&](int h) { return now - week - h * kHour; };
    auto thisWeek = [&](int h) { return now - h * kHour; };
    plantScores("Ru_Dozu_Ro_Dadov", {{lastWeek(1), 500}, {thisWeek(1), 500}, {thisWeek(2), 600}});  // 110%: a gain
    plantScores("Math", {{lastWeek(1), 450}, {lastWeek(2), 550}, {thisWeek(1), 400}});            // 80%: a drop
    plantScores("Riroz_Avava", {{now - 2 * week, 500}, {now - week, 500}});                        // at both edges, equal: 100%, a drop
    plantScores("Rodada_Dovo", {{lastWeek(3), 1000}, {thisWeek(3), 52}});                          // 5.2%: shown 05%
    plantScores("Lets_Hire", {{thisWeek(2), 700}});                                                // this week only
    plantScores("Dudoder_Ader", {{lastWeek(2), 700}, {now - 2 * week - 1, 900}});                  // last week only
    plantScores("Not_A_Game", {{lastWeek(1), 500}, {thisWeek(1), 600}});                           // no catalogue entry
    ASSERT_TRUE(openReport(3));
    WeeklyDropsAndGains* r = dropsGains();
    EXPECT_EQ(rows(r->gainParent.get()), (std::vector<std::string>{"1. Ru Dozu Ro Dadov 110% Memory"}));
    EXPECT_EQ(rows(r->dropParent.get()), (std::vector<std::string>{"1. Math 80% Problemsolving", "2. Riroz Avava 100% Attention",
                                                                   "3. Rodada Dovo 05% Perception"}));
    // Gains point up (the arrow turned half round about its x axis), drops down.
    for (const auto& o : r->createdObjects) {
        auto* row = o->getComponent<GameGainDropController>();
        const bool gain = o->parent() == r->gainParent->gameObject();
        const engine::Vec3 up = row->arrowImage->transform()->localRotation() * engine::Vec3{0, 1, 0};
        EXPECT_NEAR(up.y, gain ? -1 : 1, 1e-4f);
        EXPECT_NEAR(up.x, 0, 1e-4f);
        EXPECT_EQ(row->percentChangeText->color(), row->colors[gain ? 0 : 1]);
    }
    EXPECT_TRUE(r->reportNotReadyPanel->activeSelf());  // four rows

    plantScores("Lets_Hire", {{lastWeek(2), 600}, {thisWeek(2), 700}});
    ASSERT_TRUE(openReport(3));
    EXPECT_EQ(rows(r->gainParent.get()).size(), 2u);
    EXPECT_EQ(rows(r->gainParent.get())[0], "1. Lets Hire 117% Attention");
    EXPECT_FALSE(r->reportNotReadyPanel->activeSelf());

    // The switches show one list at a time.
    EXPECT_TRUE(r->scrollParents[0]->gameObject()->activeSelf());
    ASSERT_TRUE(tapObject("DropsGainsFilter_Drops"));
    EXPECT_FALSE(r->scrollParents[0]->gameObject()->activeSelf());
    EXPECT_TRUE(r->scrollParents[1]->gameObject()->activeSelf());
    EXPECT_FALSE(r->filterButtons[0]->showsSelected());
    EXPECT_TRUE(r->filterButtons[1]->showsSelected());
}

} // namespace
