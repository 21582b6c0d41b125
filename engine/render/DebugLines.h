#pragma once
// World-space lines drawn straight into the window after the frame's picture, through every
// camera that draws to the screen: the physics modules' collider outlines. Screenshots and
// headless frames never show them (there is no window to draw into).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DebugPolyline {
    std::vector<Vec3> points;
    bool closed = true;
    Color color;
};

class DebugLines {
public:
    // Does nothing without a window.
    static void drawToWindow(const std::vector<DebugPolyline>& lines);
};

} // namespace engine
