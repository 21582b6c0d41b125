/*
 * Turns the first data point of each series into a slice sized by its share of the total. Slices
 * and percentage labels are laid out in two separate passes. Both walk the series in the same
 * order, start at 90 degrees, step downwards and skip zero shares, so a label sits on its slice
 * only while the two loops agree.
 */
#include "engine/charts/PieChart.h"

#include <cmath>

namespace engine {

// Hidden series, hidden or missing first points and negative values count as 0, so they take
// nothing from the total either.
static float valueOf(const ChartSeries& s) { return (s.show && !s.data.empty() && s.data[0].show) ? std::max(0.0f, s.data[0].value) : 0.0f; }

float PieChart::share(int i) const {
    float total = 0;
    for (auto& s : series) total += valueOf(s);
    if (total <= 0 || i < 0 || static_cast<size_t>(i) >= series.size()) return 0;
    return valueOf(series[static_cast<size_t>(i)]) / total;
}

void PieChart::populateMesh(UIMesh& m, const Rect& r, float) {
    Vec2 c = r.center();
    float rad = std::min(r.width, r.height) * 0.5f;
    float angle = 90;  // top, clockwise
    for (size_t i = 0; i < series.size(); ++i) {
        float sh = share(static_cast<int>(i));
        if (sh <= 0) continue;
        float sweep = sh * 360.0f;
        addArc(m, c, rad * innerRadius, rad, angle - sweep, angle, colorAt(static_cast<int>(i)));
        angle -= sweep;
    }
}

void PieChart::layoutLabels(const Rect& r) {
    if (!showLabels) return;
    Vec2 c = r.center();
    float rad = std::min(r.width, r.height) * 0.5f;
    float angle = 90;
    size_t k = 0;
    for (size_t i = 0; i < series.size(); ++i) {
        float sh = share(static_cast<int>(i));
        if (sh <= 0) continue;
        // Halfway through the slice: a first share of 0.25 spans 90 down to 0 degrees, so its
        // label sits at 45.
        float mid = (angle - sh * 180.0f) * kDeg2Rad;
        angle -= sh * 360.0f;
        float lr = rad * (1 + innerRadius) * 0.5f;
        // k counts placed labels only, so skipped slices leave no gap in the label slots. Each
        // percentage is rounded alone: three equal slices show 33% each.
        placeLabel(k++, std::to_string(static_cast<int>(std::lround(sh * 100))) + "%", c + Vec2{std::cos(mid), std::sin(mid)} * lr,
                   labelFontSize);
    }
}

} // namespace engine
