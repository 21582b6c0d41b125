#pragma once
// World-space lines drawn straight into the window after the frame's picture, through every
// camera that draws to the screen: the physics modules' collider outlines. Screenshots and
// headless frames never show them (there is no window to draw into).
//
// Each module adds a source of lines once; all of them are drawn while `visible` is on, which
// F3 in the window toggles (off by default and after an engine reset).
#include <functional>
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
    static bool visible;
    using Source = std::function<void(std::vector<DebugPolyline>&)>;
    // Registers a source (the first one installs the key and drawing hooks).
    static void addSource(Source collect);
    // Does nothing without a window.
    static void drawToWindow(const std::vector<DebugPolyline>& lines);
};

} // namespace engine
