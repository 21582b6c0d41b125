/*
 * Draws concentric bands, each a full track with its filled part on top, and takes the fill from
 * the first point of each series.
 */
#include "engine/charts/GaugeChart.h"

#include <cmath>

namespace engine {

float GaugeChart::fraction(int s) const {
    if (s < 0 || static_cast<size_t>(s) >= series.size() || series[static_cast<size_t>(s)].data.empty()) return 0;
    // The first positive maximum is used, else 100, so a value of 30 with neither set fills 0.3.
    float mx = yAxisMax > 0 ? yAxisMax : (xAxisMax > 0 ? xAxisMax : 100);
    return std::clamp(series[static_cast<size_t>(s)].data[0].value / mx, 0.0f, 1.0f);
}

void GaugeChart::populateMesh(UIMesh& m, const Rect& r, float) {
    Vec2 c = r.center();
    float rad = std::min(r.width, r.height) * 0.5f;
    // Angles run counter-clockwise, so filling subtracts from start: a 270-degree sweep goes from
    // 225 down to -45, and half full stops at 90.
    float start = 90 + sweepDegrees * 0.5f;  // clockwise from the left-bottom
    // Without series, one empty track is still drawn.
    size_t n = std::max<size_t>(series.size(), 1);
    for (size_t s = 0; s < n; ++s) {
        // Each band sits 1.25 widths further in, leaving a quarter-width gap.
        float outer = rad * (1 - bandWidth * 1.25f * static_cast<float>(s));
        float inner = outer - rad * bandWidth;
        if (inner <= 0) break;
        addArc(m, c, inner, outer, start - sweepDegrees, start, gridColor);
        float f = fraction(static_cast<int>(s));
        if (f > 0) addArc(m, c, inner, outer, start - sweepDegrees * f, start, colorAt(static_cast<int>(s)));
    }
}

void GaugeChart::layoutLabels(const Rect& r) {
    Vec2 c = r.center();
    const size_t shown = static_cast<size_t>(std::max(valueSeries, 0));
    if (shown < series.size() && !series[shown].data.empty())
        placeLabel(0, std::to_string(static_cast<int>(std::lround(series[shown].data[0].value))), c, titleFontSize);
    if (!mainTitle.empty()) placeLabel(1, mainTitle, {c.x, r.y + labelFontSize}, labelFontSize);
}

} // namespace engine
