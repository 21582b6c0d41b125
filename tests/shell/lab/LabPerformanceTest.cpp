// The Lab's performance charts on the whole app: the radar's labels and values, the monthly
// pairs, the sub-category gauges at and beyond their limits (and the keys and totals that
// give no gauge value), the history graphs and their blockers, the filters with their
// analytics values, the info panel, and the scroll view held still while a graph is held.
#include <string>
#include <vector>

#include "shell/lab/QPSFilterButton.h"
#include "tests/shell/lab/LabFixture.h"

using namespace qtest;
using engine::GameObject;

namespace {

// Fixture for the performance page. Its tests share one pattern: write scores to the store, open
// the page so that it reads them, then check the chart objects held by the Lab. The helpers below
// turn chart and container state into plain values.
class LabPerformanceTest : public LabFixture {
protected:
    // The tests call this again after each write to the store, and read the charts only once the
    // page has been reopened.
    bool openPerformance() { return openSection("PerformanceStatsButton"); }
    // Gives -1 for a null chart, a chart without series or a series without data. The expected
    // values run from 0 to 1000, so an unfilled gauge can't pass for a gauge at 0.
    static float gaugeValue(size_t sub) {
        engine::GaugeChart* g = lab()->subQPSSolidGaugeCharts.at(sub).get();
        return g && !g->series.empty() && !g->series[0].data.empty() ? g->series[0].data[0].value : -1;
    }
    // Collects the indices of all active containers, so comparing the result with a one-element
    // list proves both that the right one is shown and that the others are hidden.
    static std::vector<size_t> shownContainers() {
        std::vector<size_t> out;
        for (size_t i = 0; i < lab()->performanceStatContainers.size(); ++i)
            if (lab()->performanceStatContainers[i]->activeSelf()) out.push_back(i);
        return out;
    }
};

TEST_F(LabPerformanceTest, TheRadarAndTheMonthlyGaugesReadTheCategoryScores) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openPerformance());
    engine::RadarChart* radar = lab()->radarChart.get();
    // This order gives the store's keys their meaning: "0" is Memory and "4" is Coordination. The
    // monthly gauges follow it too, which is why index 2 carries the title PROBLEMSOLVING.
    EXPECT_EQ(radar->categories, (std::vector<std::string>{"Memory", "Attention", "Problemsolving", "Perception", "Coordination"}));
    // Without scores every category shows the store's 1, and every month pair is 1 and 1.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(radar->series[0].data[static_cast<size_t>(i)].value, 1);
        engine::GaugeChart* g = lab()->mainQPSSolidGaugeCharts[static_cast<size_t>(i)].get();
        EXPECT_FLOAT_EQ(g->series[0].data[0].value, 1);
        EXPECT_FLOAT_EQ(g->series[1].data[0].value, 1);
    }
    EXPECT_EQ(lab()->mainQPSSolidGaugeCharts[2]->mainTitle, "PROBLEMSOLVING");

    // Three shapes of record: category 0 is complete, 2 has one month and no "QPS", and 4 has a
    // "QPS" and no months. Categories 1 and 3 have no record, so the radar keeps them at 1, unlike
    // the 0 of category 2.
    setValue("performanceScores/mainCategoryQPS", {{"0", {{"QPS", 560}, {"monthly", {{"02_2025", 505}, {"03_2025", 560}}}}},
                                                   {"2", {{"playCount", 3}, {"monthly", {{"03_2025", 520}}}}},
                                                   {"4", {{"QPS", 790}}}});
    ASSERT_TRUE(openPerformance());
    const float expected[] = {560, 1, 0, 1, 790};  // a category without a "QPS" shows 0
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(radar->series[0].data[i].value, expected[i]) << i;
    // Reads a gauge as its two series: the first is the earlier month, the second the later.
    auto pair = [](size_t i) {
        engine::GaugeChart* g = lab()->mainQPSSolidGaugeCharts[i].get();
        return std::make_pair(g->series[0].data[0].value, g->series[1].data[0].value);
    };
    EXPECT_EQ(pair(0), std::make_pair(505.0f, 560.0f));
    // A single stored month goes to the later series, and the earlier one falls back to 1.
    EXPECT_EQ(pair(2), std::make_pair(1.0f, 520.0f));
    EXPECT_EQ(pair(4), std::make_pair(1.0f, 1.0f));
    // The centre shows the later month.
    EXPECT_EQ(lab()->mainQPSSolidGaugeCharts[0]->labels()[0]->text(), "560");
}

TEST_F(LabPerformanceTest, SubCategoryGaugesShowTheShareOfThePossiblePoints) {
    ASSERT_TRUE(signIn());
    quiet();
    // Gauge 7 gets a value first, because the next write leaves it out and the test then needs
    // something for it to keep.
    setValue("performanceScores/subCategoryQPS", {{"7", {{"totalCollected", 700}, {"totalPossible", 1000}}}});
    ASSERT_TRUE(openPerformance());
    EXPECT_FLOAT_EQ(gaugeValue(7), 700);
    // A gauge shows collected / possible on a scale of 1000, held between 0 and 1000: 1500 of 1000
    // would be 1500 and stops at 1000, while -50 of 1000 stops at 0.
    setValue("performanceScores/subCategoryQPS", {
                                                     {"0", {{"totalCollected", 600}, {"totalPossible", 1000}}},
                                                     {"1", {{"totalCollected", 1500}, {"totalPossible", 1000}}},
                                                     {"2", {{"totalPossible", 1000}}},
                                                     {"3", {{"totalCollected", 361.5}, {"totalPossible", 1000}}},
                                                     {"4", {{"totalCollected", 1}}},
                                                     {"5", {{"totalCollected", 300}, {"totalPossible", 0}}},
                                                     {"6", {{"totalCollected", -50}, {"totalPossible", 1000}}},
                                                     {"x", {{"totalCollected", 10}, {"totalPossible", 10}}},
                                                     {"99", {{"totalCollected", 10}, {"totalPossible", 10}}},
                                                 });
    ASSERT_TRUE(openPerformance());
    struct Case {
        size_t sub;
        float shown;
    };
    const Case cases[] = {
        {0, 600},   // 600 of 1000
        {1, 1000},  // beyond the possible: the limit
        {2, 0},     // nothing collected
        {3, 362},   // stored totals are whole numbers, ties to even
        {4, 1000},  // no possible total: over 1
        {5, 0},     // a possible total of 0: 0, not a division by zero
        {6, 0},     // below 0: 0
        {7, 700},   // no record now: the gauge keeps what it showed
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(gaugeValue(c.sub), c.shown) << c.sub;
    EXPECT_FLOAT_EQ(lab()->subQPSSolidGaugeCharts[0]->yAxisMax, 1000);
    EXPECT_FLOAT_EQ(lab()->subQPSSolidGaugeCharts[0]->xAxisMax, 1000);
    // One key is not a number and the other lies beyond the gauges. Each is logged and passed
    // over, while the valid records of the same write still reach their gauges.
    EXPECT_TRUE(logged("No sub-category gauge for the key x"));
    EXPECT_TRUE(logged("No sub-category gauge for the key 99"));
}

TEST_F(LabPerformanceTest, HistoryGraphsTakeTheScoresInOrderAndBlockersCoverTheEmptyOnes) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openPerformance());
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(lab()->emptyGraphBlockers[i]->activeSelf()) << i;
    // The scores are neither rising nor falling, so a graph sorted by score would not pass.
    setValue("performanceScores/mainCategoryQPS/1/historical", {{"-a", {{"score", 300}, {"timestamp", "1"}}},
                                                                {"-b", {{"score", 500}, {"timestamp", "2"}}},
                                                                {"-c", {{"score", 450}, {"timestamp", "3"}}}});
    ASSERT_TRUE(openPerformance());
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lab()->emptyGraphBlockers[i]->activeSelf(), i != 1) << i;
    // The x value is the play's position counted from 0, not its timestamp: the plays stamped 1, 2
    // and 3 land at 0, 1 and 2.
    EXPECT_EQ(lab()->lineChartDataFeeds[1]->points(), (std::vector<std::pair<double, double>>{{0, 300}, {1, 500}, {2, 450}}));
}

TEST_F(LabPerformanceTest, FiltersShowTheirContainerAndSendTheirOwnCategory) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(openPerformance());
    EXPECT_EQ(shownContainers(), std::vector<size_t>{0});
    // The index picks both the filter button and the container it shows. It is not the category
    // number of the scores: Memory is 2 here and 0 there.
    struct Case {
        const char* button;
        size_t index;
        const char* event;
    };
    const Case cases[] = {
        {"QPSFilter_Coordination", 3, "performance_stats_category_filter_coordination"},
        {"QPSFilter_Problem Solving", 1, "performance_stats_category_filter_problem_solving"},
        {"QPSFilter_Memory", 2, "performance_stats_category_filter_memory"},
        {"QPSFilter_Attention", 4, "performance_stats_category_filter_attention"},
        {"QPSFilter_Perception", 5, "performance_stats_category_filter_perception"},
        {"QPSFilter_All", 0, "performance_stats_category_filter_all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Called directly, without a touch, so the button need not be in view; a real tap follows
        // further down.
        lab()->qpsFilterButtons[c.index]->FilterSelected();
        EXPECT_EQ(shownContainers(), std::vector<size_t>{c.index});
        for (size_t i = 0; i < lab()->qpsFilterButtons.size(); ++i) EXPECT_EQ(lab()->qpsFilterButtons[i]->showsSelected(), i == c.index);
        // Each filter is selected once in this loop, so a count of 1 also shows that no other
        // filter sent this event.
        EXPECT_EQ(analyticsCount(std::string("performance_stats_panel|PerformanceStatsPanel|") + c.event), 1);
    }
    // The page then moves to its top over 1 s.
    lab()->performanceScrollRect->setVerticalNormalizedPosition(0);
    step();
    lab()->onQpsFilterButtonClicked(0);
    // Halfway through, the page must still be short of its top, which tells a timed move from a
    // jump. The next wait brings the total to 1.1 s, just past the end.
    advance(0.5);
    EXPECT_LT(lab()->performanceScrollRect->verticalNormalizedPosition(), 0.99f);
    advance(0.6);
    EXPECT_NEAR(lab()->performanceScrollRect->verticalNormalizedPosition(), 1, 1e-3f);
    // A tap on a filter does the same.
    ASSERT_TRUE(tapObject("QPSFilter_Memory"));
    EXPECT_EQ(shownContainers(), std::vector<size_t>{2});

    // The info button shows and hides its panel.
    ASSERT_TRUE(tapObject("QPSInfoButton"));
    EXPECT_TRUE(lab()->performanceStatsQPSInfoPanel->activeSelf());
    ASSERT_TRUE(tapObject("QPSInfoButton"));
    EXPECT_FALSE(lab()->performanceStatsQPSInfoPanel->activeSelf());
    // Showing and hiding the panel both send the event, hence 2.
    EXPECT_EQ(analyticsCount("performance_stats_panel|PerformanceStatsPanel|performance_stats_info_clicked"), 2);
}

TEST_F(LabPerformanceTest, ThePageStaysStillExactlyWhileAGraphIsHeld) {
    ASSERT_TRUE(signIn());
    quiet();
    nlohmann::json history = nlohmann::json::object();
    // Twenty plays with scores from 400 to 590 give the graph enough length to be dragged
    // sideways.
    for (int i = 0; i < 20; ++i) history[pushKey(i)] = {{"score", 400 + 10 * i}, {"timestamp", std::to_string(i)}};
    setValue("performanceScores/mainCategoryQPS/0/historical", history);
    ASSERT_TRUE(openPerformance());
    lab()->onQpsFilterButtonClicked(2);  // Memory
    // Lets the 1 s move to the top finish. Otherwise the page would still be moving by itself, and
    // the position noted below would not hold.
    advance(1.1);
    engine::LineGraph* graph = lab()->lineChartDataFeeds[0].get();
    engine::ScrollRect* page = lab()->performanceScrollRect.get();
    const float offset = graph->scrollOffset();
    const engine::Vec2 content = page->content->anchoredPosition();
    const engine::Vec2 at = screenPointOf(graph->gameObject());
    press(at);
    EXPECT_TRUE(graph->isPressed());
    EXPECT_FALSE(page->enabled());
    // The drag is diagonal on purpose: the sideways part should move the graph, and the vertical
    // part would move the page if it were still listening. The sixth step ends at (180, -150),
    // where the finger is then released.
    for (int i = 1; i <= 6; ++i) moveTo(at + engine::Vec2{30.0f * static_cast<float>(i), -25.0f * static_cast<float>(i)});
    EXPECT_FALSE(page->enabled());
    release(at + engine::Vec2{180, -150});
    // The release must switch the page's scrolling on again, or it would stay stuck after the
    // first touch of a graph.
    EXPECT_TRUE(page->enabled());
    // The graph moved to earlier plays; the page did not move.
    EXPECT_LT(graph->scrollOffset(), offset);
    EXPECT_EQ(page->content->anchoredPosition(), content);
}

} // namespace
