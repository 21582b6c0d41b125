#pragma once
// A line chart of the first series: points evenly spaced in order, the y range fitted to the
// data (autoYAxis) or 0..yAxisMax, with dots on the points and a baseline grid.
#include "engine/charts/Chart.h"

namespace engine {

class LineChart : public Chart {
public:
    QV_CLONABLE(LineChart)
    float lineWidth = 6;
    float dotSize = 14;
    // The y range drawn (min, max).
    Vec2 yRange() const;
    Vec2 pointAt(int i) const;  // local space

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;
    void layoutLabels(const Rect& r) override;
};

} // namespace engine
