#pragma once
// A solid gauge: a 270-degree track and one band per series (the first outermost) filled to
// the series' first value over yAxisMax (or xAxisMax when set), with the main title below
// and the value of one series (the first, unless valueSeries names another) in the centre.
#include "engine/charts/Chart.h"

namespace engine {

class GaugeChart : public Chart {
public:
    QV_CLONABLE(GaugeChart)
    float sweepDegrees = 270;
    float bandWidth = 0.14f;  // fraction of the radius per band
    int valueSeries = 0;      // the series whose value the centre shows
    // Fill of series s in 0..1.
    float fraction(int s) const;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;
    void layoutLabels(const Rect& r) override;
};

} // namespace engine
