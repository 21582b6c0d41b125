/*
 * Draws the grid, the value polygon and the labels from one mapping, pointFor, which turns an axis
 * index and a value into a position. Because all three go through it and share maxValue as the
 * scale, a value equal to the maximum lands on the outermost ring. The axis count comes from axes,
 * and fewer than three axes draw no mesh.
 */
#include "engine/charts/RadarChart.h"

#include <cmath>

namespace engine {

// The longer of data and categories wins; axes without a data point are drawn with value 0.
int RadarChart::axes() const {
    int n = series.empty() ? 0 : static_cast<int>(series[0].data.size());
    return std::max(n, static_cast<int>(categories.size()));
}

float RadarChart::maxValue() const {
    if (yAxisMax > 0) return yAxisMax;
    float m = 0;
    if (!series.empty())
        for (auto& p : series[0].data) m = std::max(m, p.value);
    // The fallback of 1 keeps pointFor from dividing by zero when no value is positive.
    return m > 0 ? m : 1;
}

Vec2 RadarChart::pointFor(int i, float v) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    int n = std::max(axes(), 3);
    float rad = std::min(r.width, r.height) * 0.5f * 0.78f;
    // Axis 0 points up and later ones go clockwise: with n = 4, axis 1 is at 90 - 90 = 0 degrees,
    // to the right.
    float a = (90.0f - 360.0f * i / n) * kDeg2Rad;
    // Values above the maximum stay on the outer ring and negative ones collapse to the centre.
    float f = std::clamp(v / maxValue(), 0.0f, 1.0f);
    return r.center() + Vec2{std::cos(a), std::sin(a)} * (rad * f);
}

void RadarChart::populateMesh(UIMesh& m, const Rect& r, float) {
    int n = axes();
    if (n < 3) return;
    Vec2 c = r.center();
    float lw = std::max(2.0f, std::min(r.width, r.height) * 0.006f);
    float mx = maxValue();
    for (int k = 1; k <= rings; ++k) {
        float v = mx * k / rings;
        for (int i = 0; i < n; ++i) addLine(m, pointFor(i, v), pointFor((i + 1) % n, v), lw, gridColor);
    }
    for (int i = 0; i < n; ++i) addLine(m, c, pointFor(i, mx), lw, gridColor);
    if (series.empty()) return;
    std::vector<Vec2> ring;
    // Runs to n inclusive, so the first point is repeated at the end; this closes the fill, and
    // the outline loop below can read i + 1.
    for (int i = 0; i <= n; ++i) {
        const auto& d = series[0].data;
        float v = static_cast<size_t>(i % n) < d.size() ? d[static_cast<size_t>(i % n)].value : 0;
        ring.push_back(pointFor(i % n, v));
    }
    Color fill = colorAt(0);
    fill.a *= fillAlpha;
    addFan(m, c, ring, fill);
    for (int i = 0; i < n; ++i) addLine(m, ring[static_cast<size_t>(i)], ring[static_cast<size_t>(i) + 1], lw * 2, colorAt(0));
}

void RadarChart::layoutLabels(const Rect& r) {
    int n = axes();
    Vec2 c = r.center();
    for (int i = 0; i < n && static_cast<size_t>(i) < categories.size(); ++i) {
        Vec2 tip = pointFor(i, maxValue());
        Vec2 d = (tip - c).normalized();
        placeLabel(static_cast<size_t>(i), categories[static_cast<size_t>(i)], tip + d * (labelFontSize * 1.6f), labelFontSize);
    }
    // Slot n follows the category labels, which use at most slots 0 to n - 1.
    if (!mainTitle.empty()) placeLabel(static_cast<size_t>(n), mainTitle, {c.x, r.yMax() - titleFontSize * 0.5f}, titleFontSize);
}

} // namespace engine
