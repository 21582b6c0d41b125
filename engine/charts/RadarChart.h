#pragma once
// A radar of the first series: one axis per point (from the top, clockwise), values scaled to
// yAxisMax (or the largest value), a grid of rings and the category labels at the axis ends.
#include "engine/charts/Chart.h"

namespace engine {

class RadarChart : public Chart {
public:
    QV_CLONABLE(RadarChart)
    int rings = 4;
    float fillAlpha = 0.45f;
    // The tip of axis i for a value (local space), for tests and overlays.
    Vec2 pointFor(int i, float value) const;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;
    void layoutLabels(const Rect& r) override;

private:
    int axes() const;
    float maxValue() const;
};

} // namespace engine
