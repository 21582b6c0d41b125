#pragma once
// Collider outlines drawn over the window's picture while Physics2D::debugDraw is on (F3
// toggles it in the window). They go straight to the window after the frame is drawn, so
// screenshots and headless frames never show them. Colours: static green, kinematic blue,
// dynamic yellow (grey while asleep), triggers magenta.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Physics2DDebugDraw {
public:
    struct Outline {
        std::vector<Vec2> points;  // world space
        bool closed = true;
        float z = 0;
        Color color;
    };
    // The outlines of every collider in the worlds now.
    static void collect(std::vector<Outline>& out);
    // Registers the key and drawing hooks (idempotent; Physics2D::install calls it).
    static void install();
};

} // namespace engine
