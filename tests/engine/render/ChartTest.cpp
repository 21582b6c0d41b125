// Charts draw their data: pie slices, radar points, gauge fills, line charts and graphs.
#include "engine/charts/GaugeChart.h"
#include "engine/charts/LineChart.h"
#include "engine/charts/LineGraph.h"
#include "engine/charts/PieChart.h"
#include "engine/charts/RadarChart.h"
#include "engine/render/RenderPipeline.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// Fills charts with small data sets and checks the result in two ways: by sampling captured pixels
// for the pie, and by asking the other charts for their computed points, fractions, ranges and
// labels. Data goes in first, then redraw() where drawn output or labels are read; the pie also
// needs a step() before the capture. The line graph is fed in one call and then driven by pointer
// input.
class Charts : public qtest::UiFixture {
protected:
    template <class T>
    T* chart(Canvas* c, Vec2 size = {800, 800}) {
        RectTransform* rt = UI::object(c->gameObject(), "Chart", size);
        return rt->gameObject()->addComponent<T>();
    }
    // Sums the differences of the three colour channels and ignores alpha; the small allowance
    // absorbs rounding in the captured image.
    static bool near(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08f; }
};

TEST_F(Charts, PieSlicesFollowTheValues) {
    GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color(0, 0, 0);
    Canvas* c = UI::canvas("C");
    auto* pie = chart<PieChart>(c);
    // Two colours are enough for five series here, because the other three have zero values and
    // take no share.
    pie->dataColors = {Color(1, 0, 0), Color(0, 0, 1)};
    const char* names[] = {"MEMORY", "ATTENTION", "PROBLEMSOLVING", "PERCEPTION", "COORDINATION"};
    float values[] = {3, 1, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        pie->seriesAt(i).name = names[i];
        pie->setSeriesPoint(i, 0, {values[i], 0, true});
    }
    pie->redraw();
    EXPECT_FLOAT_EQ(pie->share(0), 0.75f);
    EXPECT_FLOAT_EQ(pie->share(2), 0);
    step();
    auto img = RenderPipeline::capture();
    // From the top clockwise: red for three quarters, then blue in the upper left quarter.
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 + 80, 480 + 80), Color(1, 0, 0)));
    // Clockwise from the top this sample lies at 225 degrees, inside red's 0 to 270; the next one
    // lies at 315, inside blue's last quarter.
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 - 80, 480 - 80), Color(1, 0, 0)));
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 - 80, 480 + 80), Color(0, 0, 1)));
    // All zero: nothing drawn.
    for (int i = 0; i < 5; ++i) pie->setSeriesPoint(i, 0, {0, 0, true});
    pie->redraw();
    step();
    img = RenderPipeline::capture();
    // The pixel that was blue before must show the background again, so a zero total also clears
    // the old slices.
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 - 80, 480 + 80), Color(0, 0, 0)));
}

TEST_F(Charts, RadarGaugeAndLineChartScaleToTheirAxes) {
    Canvas* c = UI::canvas("C");
    auto* radar = chart<RadarChart>(c);
    radar->yAxisMax = 1000;
    for (int i = 0; i < 5; ++i) {
        radar->setSeriesPoint(0, i, {i == 0 ? 1000.0f : 500.0f, 0, true});
        radar->setCategoryLabel(i, "Cat" + std::to_string(i));
    }
    radar->redraw();
    Vec2 top = radar->pointFor(0, 1000), half = radar->pointFor(1, 500), full1 = radar->pointFor(1, 1000);
    EXPECT_NEAR(top.x, 0, 1e-3f);
    EXPECT_GT(top.y, 0);
    // Distance from the centre is linear in the value: 500 of 1000 lies halfway out on the same
    // axis.
    EXPECT_NEAR(half.length() * 2, full1.length(), 1e-3f);
    ASSERT_EQ(radar->labels().size(), 5u);
    EXPECT_EQ(radar->labels()[2]->text(), "Cat2");

    auto* gauge = chart<GaugeChart>(c);
    gauge->setXAxisMax(1000);
    gauge->setYAxisMax(1000);
    gauge->setSeriesPoint(0, 0, {250, 0, true});
    gauge->setSeriesPoint(1, 0, {2000, 0, true});
    gauge->setMainTitle("MEMORY");
    gauge->redraw();
    EXPECT_FLOAT_EQ(gauge->fraction(0), 0.25f);
    // 2000 on an axis of 1000 would be 2; the fill stops at 1, while the label further down still
    // shows the full value.
    EXPECT_FLOAT_EQ(gauge->fraction(1), 1);
    EXPECT_EQ(gauge->labels()[1]->text(), "MEMORY");
    EXPECT_EQ(gauge->labels()[0]->text(), "250");
    // The centre can show another series' value.
    gauge->valueSeries = 1;
    gauge->redraw();
    EXPECT_EQ(gauge->labels()[0]->text(), "2000");

    auto* line = chart<LineChart>(c, {600, 300});
    line->yAxisMax = 100;
    for (float v : {0.0f, 0.0f, 0.0f}) {
        line->addPoint(0, {v, 0, true});
        line->categories.push_back("");
    }
    line->autoYAxis = false;
    line->redraw();
    // With the automatic axis off, the range is 0 to yAxisMax whatever the data holds.
    EXPECT_EQ(line->yRange(), Vec2(0, 100));
    line->autoYAxis = true;
    line->setSeriesPoint(0, 1, {50, 0, true});
    // The data now spans 0 to 50, and the automatic range leaves room on both sides of it.
    EXPECT_LT(line->yRange().x, 0);
    EXPECT_GT(line->yRange().y, 50);
    EXPECT_LT(line->pointAt(0).x, line->pointAt(2).x);
    EXPECT_GT(line->pointAt(1).y, line->pointAt(0).y);
}

TEST_F(Charts, LineGraphTakesPointsAndReportsPresses) {
    Canvas* c = UI::canvas("C");
    auto* g = chart<LineGraph>(c, {800, 400});
    g->visiblePoints = 4;
    int pressed = 0, released = 0;
    g->onPressed.add([&] { ++pressed; });
    g->onReleased.add([&] { ++released; });
    // The points arrive out of order and are sorted by their first value. Six points with four
    // visible leave a largest offset of 6 - 4 = 2.
    g->feed({{2, 30}, {0, 10}, {1, 20}, {3, 40}, {4, 35}, {5, 60}});
    EXPECT_EQ(g->points().front().first, 0);
    EXPECT_FLOAT_EQ(g->scrollOffset(), 2);  // latest points shown
    step();
    Vec2 at = centerOf(g->rectTransform());
    press(at);
    EXPECT_TRUE(g->isPressed());
    // Dragging right shows earlier points.
    move(at + Vec2{100, 0});
    move(at + Vec2{200, 0});
    release(at + Vec2{200, 0});
    EXPECT_FALSE(g->isPressed());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_LT(g->scrollOffset(), 2);
    // The drag may use up the whole offset but must not scroll past the first point.
    EXPECT_GE(g->scrollOffset(), 0);
}

} // namespace
