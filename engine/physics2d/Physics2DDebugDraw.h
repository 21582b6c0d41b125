#pragma once
// Collider outlines drawn over the window's picture while DebugLines::visible is on (F3
// toggles it in the window; see DebugLines: never in screenshots or headless frames).
// Colours: static green, kinematic blue, dynamic yellow (grey while asleep), triggers magenta.
#include <vector>

#include "engine/render/DebugLines.h"

namespace engine {

class Physics2DDebugDraw {
public:
    // The outlines of every collider in the worlds now (at their objects' z).
    static void collect(std::vector<DebugPolyline>& out);
    // Adds the outlines to the debug lines (idempotent; Physics2D::install calls it).
    static void install();
};

} // namespace engine
