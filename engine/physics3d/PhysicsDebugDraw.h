#pragma once
// Wire outlines of the 3D colliders over the window's picture while DebugLines::visible is on
// (F3 toggles it in the window; see DebugLines: never in screenshots). Colours: static green,
// kinematic blue, dynamic yellow (grey while asleep), triggers magenta.
#include <vector>

#include "engine/render/DebugLines.h"

namespace engine {

class PhysicsDebugDraw {
public:
    // The outlines of every collider in the simulation now.
    static void collect(std::vector<DebugPolyline>& out);
    // Adds the outlines to the debug lines (idempotent; the world does it when it is made).
    static void install();
};

} // namespace engine
