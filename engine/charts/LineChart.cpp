/*
 * Plots the first series by mapping index to x and value to y. The mesh and the category labels
 * both go through pointAt, so labels stay under their points, and pointAt relies on yRange for the
 * scale.
 */
#include "engine/charts/LineChart.h"

#include <cmath>

namespace engine {

Vec2 LineChart::yRange() const {
    if (!autoYAxis || series.empty() || series[0].data.empty()) return {0, yAxisMax > 0 ? yAxisMax : 1};
    float lo = series[0].data[0].value, hi = lo;
    for (auto& p : series[0].data) {
        lo = std::min(lo, p.value);
        hi = std::max(hi, p.value);
    }
    // Flat data would give a zero range and make pointAt divide by zero. A constant 5 is widened
    // to 4..6 and padded to 3.8..6.2.
    if (hi - lo < 1e-6f) {
        lo -= 1;
        hi += 1;
    }
    float pad = (hi - lo) * 0.1f;
    return {lo - pad, hi + pad};
}

Vec2 LineChart::pointAt(int i) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    size_t n = series.empty() ? 0 : series[0].data.size();
    Vec2 yr = yRange();
    float v = (i >= 0 && static_cast<size_t>(i) < n) ? series[0].data[static_cast<size_t>(i)].value : 0;
    // A single point sits in the middle, which also avoids dividing by n - 1 = 0.
    float fx = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    float fy = std::clamp((v - yr.x) / (yr.y - yr.x), 0.0f, 1.0f);
    float m = dotSize;
    // The margin of dotSize on each side keeps the dots inside the rectangle.
    return {r.x + m + fx * (r.width - 2 * m), r.y + m + fy * (r.height - 2 * m)};
}

void LineChart::populateMesh(UIMesh& m, const Rect& r, float) {
    addLine(m, {r.x, r.y + dotSize}, {r.xMax(), r.y + dotSize}, 2, gridColor);
    if (series.empty()) return;
    size_t n = series[0].data.size();
    Color c = colorAt(0);
    for (size_t i = 0; i + 1 < n; ++i) addLine(m, pointAt(static_cast<int>(i)), pointAt(static_cast<int>(i) + 1), lineWidth, c);
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = pointAt(static_cast<int>(i));
        addArc(m, p, 0, dotSize * 0.5f, 0, 360, c);
    }
}

void LineChart::layoutLabels(const Rect& r) {
    size_t k = 0;
    // k advances only for non-empty categories, so label slots stay contiguous and the title takes
    // the next one.
    for (size_t i = 0; i < categories.size(); ++i)
        if (!categories[i].empty()) placeLabel(k++, categories[i], {pointAt(static_cast<int>(i)).x, r.y - labelFontSize}, labelFontSize);
    if (!mainTitle.empty()) placeLabel(k, mainTitle, {r.center().x, r.yMax() + titleFontSize}, titleFontSize);
}

} // namespace engine
