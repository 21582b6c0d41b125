#pragma once
// A pie (or, with an inner radius, a ring) of the first point of every series, in series
// order, each slice in its series' palette colour; slices start at the top and run clockwise.
#include "engine/charts/Chart.h"

namespace engine {

class PieChart : public Chart {
public:
    QV_CLONABLE(PieChart)
    float innerRadius = 0;  // fraction of the radius
    bool showLabels = false;
    // Share of slice i in 0..1 (0 when all values are 0).
    float share(int i) const;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;
    void layoutLabels(const Rect& r) override;
};

} // namespace engine
