// The recent-trends and recent-percentile reports on the whole app: this week on the device
// clock in UTC across the Sunday boundary, one chart per game with cycling colours (also
// from an empty list), the flat-line axis, the not-ready panel shown and hidden again, the
// content height and filters; the percentile bars with their mean, end values and label.
#include <string>
#include <vector>

#include "shell/lab/LineGraphGameInfoController.h"
#include "shell/lab/PercentileBarController.h"
#include "shell/lab/QLabLayout.h"
#include "shell/lab/RecentGameTrends.h"
#include "shell/lab/RecentPercentile.h"
#include "shell/ui/QShellLayout.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;
using engine::Color;
using engine::GameObject;

namespace {

// Saturday 11 January 2025, 23:30 UTC: the week began on Sunday the 5th.
constexpr int64_t kSaturdayLate = 1736638200000;
constexpr int64_t kSundayStart = 1736035200000;  // 5 January 2025, 00:00 UTC

class LabReportsTest : public LabFixture {
protected:
    static RecentGameTrends* trends() { return report<RecentGameTrends>(0); }
    static RecentPercentile* percentile() { return report<RecentPercentile>(1); }
    template <class C>
    static std::vector<C*> made(const std::vector<engine::Ref<GameObject>>& objects) {
        std::vector<C*> out;
        for (const auto& o : objects)
            if (o) out.push_back(o->getComponent<C>());
        return out;
    }
    static bool notReady(LabReport* r) { return r->reportNotReadyPanel->activeSelf(); }
    static bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // Scores of this week (from Sunday 00:00 UTC) for the games of the trends.
    void plantWeek(const std::vector<std::string>& games) {
        int k = 0;
        for (const auto& g : games) plantScores(g, {{kSundayStart + (++k) * kHour, 400 + 10 * k}, {kSundayStart + (k + 30) * kHour, 450 + 10 * k}});
    }
};

TEST_F(LabReportsTest, ThisWeekRunsFromSundayOnTheDeviceClockInUtc) {
    setTimeZoneMinutes(600);  // the zone plays no part
    setDeviceUtcMs(kSaturdayLate);
    struct Case {
        int64_t time;
        bool counts;
    };
    const Case saturday[] = {
        {kSaturdayLate - 30 * 60000, true},  // Saturday 23:00
        {kSundayStart, true},                // Sunday 00:00
        {kSundayStart - 1, false},           // the Saturday before
        {kSaturdayLate - 8 * kDay, false},   // 8 days ago
    };
    for (const Case& c : saturday) EXPECT_EQ(LabReport::IsTimestampInCurrentWeek(c.time), c.counts) << c.time;
    setDeviceUtcMs(kSundayStart + 7 * kDay);  // the next Sunday, 00:00
    EXPECT_FALSE(LabReport::IsTimestampInCurrentWeek(kSaturdayLate - 30 * 60000));
    EXPECT_TRUE(LabReport::IsTimestampInCurrentWeek(kSundayStart + 7 * kDay));
}

TEST_F(LabReportsTest, TrendsDrawOneChartPerGameOfTheWeekInItsCategory) {
    ASSERT_TRUE(signIn());
    quiet();
    setDeviceUtcMs(kSaturdayLate);
    const std::vector<std::string> games{"Dudoder_Ader", "Lets_Hire", "Math", "Riroz_Avava", "Rodada_Dovo", "Ru_Dozu_Ro_Dadov", "Vazoziror_Evuv"};
    plantWeek(games);
    plantScores("Zeriz_Iridev", {{kSundayStart + kHour, 0}, {kSundayStart + 2 * kHour, 0}});  // all 0
    plantScores("Not_A_Game", {{kSundayStart + kHour, 500}});                                 // no catalogue entry
    plantScores("Zevud_Eziroz", {{kSundayStart - kHour, 500}});                               // last week only
    ASSERT_TRUE(openReport(0));
    RecentGameTrends* r = trends();
    const auto blocks = made<LineGraphGameInfoController>(r->createdObjects);
    ASSERT_EQ(blocks.size(), 8u);
    std::vector<std::string> names;
    for (size_t k = 0; k < blocks.size(); ++k) {
        LineGraphGameInfoController* b = blocks[k];
        names.push_back(b->gameName->text());
        const Color c = QLabLayout::graphColours[k % 6];  // the 7th and 8th take the 1st and 2nd
        EXPECT_TRUE(sameColour(b->chart()->dataColors.at(0), c)) << k;
        EXPECT_TRUE(sameColour(b->BG->color(), c)) << k;
        EXPECT_FLOAT_EQ(b->BG->color().a, 0.2f);
        EXPECT_EQ(b->chart()->categories, (std::vector<std::string>{"", ""})) << k;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Dudoder Ader", "Lets Hire", "Math", "Riroz Avava", "Rodada Dovo", "Ru Dozu Ro Dadov",
                                               "Vazoziror Evuv", "Zeriz Iridev"}));
    // Each block in the container of its game's category.
    EXPECT_EQ(blocks[0]->gameObject()->parent(), r->graphContainers[4].get());  // Coordination
    EXPECT_EQ(blocks[2]->gameObject()->parent(), r->graphContainers[2].get());  // Problem solving
    EXPECT_EQ(blocks[5]->chart()->series[0].data.size(), 2u);
    EXPECT_FLOAT_EQ(blocks[5]->chart()->series[0].data[1].value, 510);
    // A flat line of zeros keeps the chart's own axis range.
    EXPECT_TRUE(blocks[6]->chart()->autoYAxis);
    EXPECT_FALSE(blocks[7]->chart()->autoYAxis);
    EXPECT_FALSE(notReady(r));

    // At the frame's end: the content as tall as the tallest container and 600 more, the
    // Memory filter on.
    step(2);
    const float tallest = 3 * QLabLayout::trendBlockHeight + 2 * 24;  // Attention's three games
    EXPECT_FLOAT_EQ(r->scrollContent->sizeDelta().y, tallest + 600);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r->graphContainers[i]->activeSelf(), i == 0) << i;
    ASSERT_TRUE(tapObject("Filter_Attention"));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r->graphContainers[i]->activeSelf(), i == 1) << i;

    // Closing clears the charts.
    ASSERT_TRUE(tapObject("RecentGameTrendsBackButton"));
    EXPECT_TRUE(r->createdObjects.empty());
}

TEST_F(LabReportsTest, TheNotReadyPanelFollowsEveryFillAndAnEmptyColourListFallsBack) {
    ASSERT_TRUE(signIn());
    quiet();
    setDeviceUtcMs(kSaturdayLate);
    plantWeek({"Dudoder_Ader", "Lets_Hire", "Math", "Riroz_Avava"});
    ASSERT_TRUE(openReport(0));
    EXPECT_EQ(trends()->createdObjects.size(), 4u);
    EXPECT_TRUE(notReady(trends()));
    // Its button dismisses it.
    ASSERT_TRUE(tapObject("ReportNotReadyDismissButton"));
    EXPECT_FALSE(notReady(trends()));
    // Shown again at the next fill, and hidden once five games have scores this week.
    ASSERT_TRUE(openReport(0));
    EXPECT_TRUE(notReady(trends()));
    plantWeek({"Dudoder_Ader", "Lets_Hire", "Math", "Riroz_Avava", "Rodada_Dovo"});
    trends()->graphColors.clear();
    ASSERT_TRUE(openReport(0));
    EXPECT_EQ(trends()->createdObjects.size(), 5u);
    EXPECT_FALSE(notReady(trends()));
    for (auto* b : made<LineGraphGameInfoController>(trends()->createdObjects))
        EXPECT_TRUE(sameColour(b->chart()->dataColors.at(0), QShellPalette::primary));
}

TEST_F(LabReportsTest, PercentileBarsShowTheWeeksMeanAgainstAllPlayers) {
    EXPECT_EQ(RecentPercentile::CalculateAverage({700, 701}), 700);
    EXPECT_EQ(RecentPercentile::CalculateAverage({}), 0);
    EXPECT_EQ(RecentPercentile::CalculateAverage({1, 2}), 1);
    ASSERT_TRUE(signIn());
    quiet();
    setDeviceUtcMs(kSaturdayLate);
    plantScores("Riroz_Avava", {{kSundayStart - kDay, 100}, {kSundayStart + kHour, 700}, {kSundayStart + 2 * kHour, 701}});
    plantScores("Zevud_Eziroz", {{kSundayStart - kHour, 900}});  // nothing this week
    plantScores("Not_A_Game", {{kSundayStart + kHour, 500}});
    plantComparison("Riroz_Avava", 560, 140);
    plantComparison("Zevud_Eziroz", 560, 140);
    ASSERT_TRUE(openReport(1));
    RecentPercentile* r = percentile();
    const auto bars = made<PercentileBarController>(r->createdObjects);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_TRUE(notReady(r));
    PercentileBarController* riroz = bars[0];
    EXPECT_EQ(riroz->percentileBarGameTitle->text(), "Riroz Avava");
    EXPECT_EQ(riroz->gameObject()->parent(), r->percentileContainers[1].get());
    EXPECT_EQ(riroz->percentileText->text(), "84");  // the mean 700, one deviation above
    EXPECT_EQ(bars[1]->percentileText->text(), "0");
    advance(3.1);
    EXPECT_EQ(riroz->percentileBarText->text(), "84");
    EXPECT_NEAR(riroz->percentileBarFill->fillAmount(), 0.8413f, 1e-3f);
    EXPECT_NEAR(riroz->percentileBarText->rectTransform()->anchorMin().x, 0.8413f, 1e-3f);
    EXPECT_NEAR(riroz->percentileBarText->rectTransform()->anchorMax().y, 1, 1e-6f);
    EXPECT_EQ(riroz->percentileBarText->rectTransform()->anchoredPosition(), PercentileBarController::kLabelOffset);
    EXPECT_TRUE(sameColour(riroz->percentileBarFill->color(), QLabLayout::graphColours[0]));
    EXPECT_TRUE(sameColour(bars[1]->percentileBarFill->color(), QLabLayout::graphColours[1]));
    // The end values: the text rounds, the label counts to the whole part.
    riroz->SetBar("Riroz Avava", "", 72.6, QLabLayout::graphColours[0]);
    EXPECT_EQ(riroz->percentileText->text(), "73");
    advance(1.5);
    const int halfway = std::stoi(riroz->percentileBarText->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 72);
    advance(1.6);
    EXPECT_EQ(riroz->percentileBarText->text(), "72");
    // The content is as tall as the tallest container and 600 more.
    EXPECT_FLOAT_EQ(r->scrollContent->sizeDelta().y, 2 * QLabLayout::percentileBarHeight + 24 + 600);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r->percentileContainers[i]->activeSelf(), i == 0) << i;
}

} // namespace
