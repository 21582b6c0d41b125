#pragma once
// The device's attitude sensors: attitude, rotation rate and the gravity direction, in
// device axes (x to the right of the screen, y up the screen, z out of the screen towards
// the user). Gravity is in units of g; a phone held upright reads (0, -1, 0).
//
// Where SDL finds a gyroscope or accelerometer (phones) the values come from it. On a
// desktop the arrow keys stand in while the gyroscope is enabled: left/right roll the
// device (right arrow: right edge down, gravity.x > 0), up/down pitch it, each up to
// keyTiltDegrees; released, it eases back level. Tests set a pose with setTilt().
#include "engine/core/Math.h"

namespace engine {

class Gyroscope {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // Whether a real sensor answers (opened when enabled in the window runtime).
    static bool hasSensor();

    static Quat attitude();
    static Vec3 rotationRate();  // radians per second about the device axes
    static Vec3 gravity();

    // A pose in degrees: roll about the screen's normal (positive: counter-clockwise, left
    // edge down), pitch about the screen's x axis (positive: top edge towards the user).
    // Replaces the key stand-in's pose until keys move it again.
    static void setTilt(float rollDeg, float pitchDeg);

    static float keyTiltDegrees;  // 30
    static float keyTiltSpeed;    // degrees per second, 90

    // Called by Input in the input phase with the frame's unscaled time step.
    static void update(float dt);
    static void reset();
};

} // namespace engine
