#pragma once
// Global finger gestures over the polled touches: a finger going down, coming up, and a
// tap (a finger that comes up soon after it went down without travelling far). Raised in
// the input phase, after the frame's touches are applied; a tap is raised right after the
// finger-up of the same finger. Positions are screen pixels from the bottom-left, y up.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

struct Finger {
    int index = 0;                 // the touch's finger id (0: the mouse or first finger)
    Vec2 screenPosition;
    Vec2 startScreenPosition;
    float age = 0;                 // unscaled seconds since the finger went down
    float travel = 0;              // the farthest it got from where it went down, in pixels
};

class FingerGestures {
public:
    static Event<const Finger&>& onFingerDown();
    static Event<const Finger&>& onFingerUp();
    static Event<const Finger&>& onFingerTap();

    // A tap lasts at most this long and travels at most this far.
    static float tapMaxSeconds;
    static float tapMaxDistance;

    // Called by Input in the input phase; clears the tracked fingers on reset.
    static void process();
    static void reset();
};

} // namespace engine
