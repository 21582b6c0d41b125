#pragma once
// Chart data: a point (value, position, shown) and a named series of points with a colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ChartPoint {
    float value = 0;
    float position = 0;
    bool show = true;
};

struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> data;
    bool show = true;
};

} // namespace engine
