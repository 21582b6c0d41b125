// QLabManager: the performance charts (the radar of the category averages, the monthly and
// sub-category gauges, the history graphs), their filter containers, the info panel and
// the scroll lock while a graph is held.
#include <charconv>
#include <cmath>
#include <limits>

#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweens.h"
#include "shell/lab/LabFormat.h"
#include "shell/lab/QLabManager.h"
#include "shell/lab/QPSFilterButton.h"

using engine::GameObject;
using engine::Log;

namespace {

// A stored total as a whole number, rounded to the nearest (ties to even); 0 for a value
// that is no finite number within range.
int64_t wholeOf(double v) {
    // The limit lies just under the largest 64-bit integer, about 9.22e18, so the conversion below
    // cannot overflow. NaN and the infinities are caught by the first test.
    if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) return 0;
    return std::llrint(v);
}

// A sub-category key as its number; none for a key that is not a whole number.
std::optional<size_t> subCategoryOf(const std::string& key) {
    int32_t n = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    // The end check refuses keys that are only partly numeric: "12" gives 12, while "12a" stops
    // after two characters and gives none, as do "-1" and a number too large for 32 bits.
    if (key.empty() || ec != std::errc() || end != key.data() + key.size() || n < 0) return std::nullopt;
    return static_cast<size_t>(n);
}

}  // namespace

// Fills all five axes at every call, also without a database, so the chart never keeps points from
// an earlier call. Label and value share the index i, which is the category's number.
void QLabManager::getRadarChartData() {
    engine::RadarChart* radar = radarChart.get();
    if (!radar) return;
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    std::array<std::optional<int64_t>, 5> values{};
    if (rdb) values = rdb->retrieveMainCategoryQPSAverageDict();
    for (int i = 0; i < 5; ++i) {
        radar->setCategoryLabel(i, LabFormat::capitalised(LabFormat::categoryName(i)));
        const auto& v = values[static_cast<size_t>(i)];
        // A category without an average is drawn at 0 and cannot be told from one whose average is
        // 0.
        radar->setSeriesPoint(0, i, {v ? static_cast<float>(*v) : 0.0f, 0, true});
    }
    radar->redraw();
}

// Each gauge takes the pair of months at its own index, so the gauges must be stored in category
// order and number no more than five. Without a database both series show 0.
void QLabManager::getMonthlyGaugeChartData() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    std::array<std::array<int64_t, 2>, 5> monthly{};
    if (rdb) monthly = rdb->retrieveMainCategoryQPSMonthly();
    for (size_t i = 0; i < mainQPSSolidGaugeCharts.size(); ++i) {
        engine::GaugeChart* gauge = mainQPSSolidGaugeCharts[i].get();
        if (!gauge) continue;
        // The earlier month's value, then the later one.
        gauge->setSeriesPoint(0, 0, {static_cast<float>(monthly[i][0]), 0, true});
        gauge->setSeriesPoint(1, 0, {static_cast<float>(monthly[i][1]), 0, true});
        gauge->setMainTitle(LabFormat::categoryName(static_cast<int32_t>(i)));
        gauge->redraw();
    }
}

// Driven by the stored records and not by the gauges: a gauge whose sub-category has no record is
// not touched and keeps what it shows.
void QLabManager::getSubQPSGaugeChartData() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    if (!rdb) return;
    for (const auto& [key, record] : rdb->retrieveSubCategoryQPSDictionary()) {
        const auto index = subCategoryOf(key);
        // The range test comes before the slot is read, so a key beyond the gauges is logged and
        // skipped, and the remaining records are still drawn.
        if (!index || *index >= subQPSSolidGaugeCharts.size() || !subQPSSolidGaugeCharts[*index]) {
            Log::warning("No sub-category gauge for the key " + key);
            continue;
        }
        // Looks a total up by name and gives the fallback when the record lacks it. It refers to
        // the current record, so it is of use only within this pass of the loop.
        auto member = [&record](const char* name, int64_t fallback) {
            auto it = record.find(name);
            return it == record.end() ? fallback : wholeOf(it->second);
        };
        const int64_t collected = member("totalCollected", 0);
        // A record with neither total counts as 0 of 1 and shows 0.
        const int64_t possible = member("totalPossible", 1);
        engine::GaugeChart* gauge = subQPSSolidGaugeCharts[*index].get();
        gauge->setXAxisMax(kQpsMax);
        gauge->setYAxisMax(kQpsMax);
        // Nothing possible yet shows 0 (no division by zero or by a negative total).
        float v = possible > 0 ? static_cast<float>(collected) / static_cast<float>(possible) * kQpsMax : 0.0f;
        // Keeps the needle on the scale. With 30 of 40 collected the value is 0.75 of kQpsMax and
        // passes unchanged; 50 of 40 would be 1.25 of it and is cut to kQpsMax, and a negative
        // total is raised to 0.
        v = std::clamp(v, 0.0f, kQpsMax);
        gauge->setSeriesPoint(0, 0, {v, 0, true});
        gauge->redraw();
    }
}

// Each category has either its blocker showing or a freshly fed graph. A missing history and an
// empty one are treated alike, and so is a missing database, which blocks all five.
void QLabManager::getSubQPSLineChartData() {
    QRealtimeDBManager* rdb = QManagers::QRDB.get();
    std::array<std::optional<std::vector<QRealtimeDBManager::QPSHistoricalEntry>>, 5> history{};
    if (rdb) history = rdb->retrieveMainCategoryQPSHistorical();
    for (size_t i = 0; i < 5; ++i) {
        const auto& entries = history[i];
        GameObject* blocker = emptyGraphBlockers[i].get();
        if (!entries || entries->empty()) {
            if (blocker) blocker->setActive(true);
            continue;  // the graph keeps what it shows
        }
        if (blocker) blocker->setActive(false);
        std::vector<std::pair<double, double>> points;
        points.reserve(entries->size());
        // The x value is the number of points already added, so three scores 40, 55 and 50 become
        // (0, 40), (1, 55) and (2, 50). The points are evenly spaced in the order of the entries.
        for (const auto& e : *entries) points.emplace_back(static_cast<double>(points.size()), static_cast<double>(e.score));
        if (engine::LineGraph* feed = lineChartDataFeeds[i].get()) feed->feed(points);
    }
}

// Clears every button and container first and then turns on the chosen pair, so at most one filter
// is active whatever was shown before. A bad index returns before anything is cleared.
void QLabManager::onQpsFilterButtonClicked(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= qpsFilterButtons.size()) {
        Log::error("No performance filter " + std::to_string(index));
        return;
    }
    for (const auto& b : qpsFilterButtons)
        if (QPSFilterButton* f = b.get()) f->setAsSelected(false);
    for (const auto& c : performanceStatContainers)
        if (GameObject* g = c.get()) g->setActive(false);
    const size_t i = static_cast<size_t>(index);
    if (QPSFilterButton* f = qpsFilterButtons[i].get()) f->setAsSelected(true);
    // There may be fewer containers than buttons; such a filter is selected and shows no
    // container.
    if (i < performanceStatContainers.size())
        if (GameObject* g = performanceStatContainers[i].get()) g->setActive(true);
    if (engine::ScrollRect* scroll = performanceScrollRect.get()) {
        // Swapping the containers changes the content's height, and the normalized position is
        // relative to that height, so the layout is brought up to date before the scroll starts.
        if (engine::RectTransform* content = scroll->content.get()) engine::UISystem::forceRebuildLayoutImmediate(content);
        // Ends a scroll still running from a quick earlier click; two of them would both move the
        // same list.
        engine::Tweens::kill(scroll);
        engine::tweenVerticalNormalizedPos(scroll, 1, kScrollTopSeconds);
    }
    // The index itself is the event's value, so the order of the buttons must agree with that
    // enumeration.
    if (QEventManager* events = QManagers::QEVM.get()) events->FirePerformanceStatsViewEvent(static_cast<eFirePerformanceStatsBaseEventType>(index));
}

// The event is sent on closing the panel as well as on opening it.
void QLabManager::OnQPSInfoButtonClicked() {
    if (GameObject* panel = performanceStatsQPSInfoPanel.get()) panel->setActive(!panel->activeSelf());
    if (QEventManager* events = QManagers::QEVM.get())
        events->FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_INFO);
}

// Press and release both lead to the same check, which reads the graphs' state afresh, so the
// handlers need not say which graph or which event it was.
void QLabManager::registerQPSScrollState() {
    if (engine::ScrollRect* scroll = performanceScrollRect.get()) scroll->setVerticalNormalizedPosition(1);
    engine::Ref<QLabManager> self(this);
    for (const auto& p : lineChartPointers) {
        engine::LineGraph* graph = p.get();
        if (!graph) continue;
        graph->onPressed.add(this, [self] { self.with([](QLabManager& m) { m.checkScrollState(); }); });
        graph->onReleased.add(this, [self] { self.with([](QLabManager& m) { m.checkScrollState(); }); });
    }
}

// Looks at all the graphs and not only at the one that changed: with two held, releasing the first
// leaves the list locked until the second is released too.
void QLabManager::checkScrollState() {
    bool held = false;
    for (const auto& p : lineChartPointers)
        if (engine::LineGraph* graph = p.get(); graph && graph->isPressed()) held = true;
    if (engine::ScrollRect* scroll = performanceScrollRect.get()) scroll->setEnabled(!held);
}
