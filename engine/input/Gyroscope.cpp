/*
 * Supplies attitude, rotation rate and gravity from SDL sensors or, when none is open, from a pose
 * tilted by the arrow keys or setTilt(). Enabling opens the sensors; each update() then picks the
 * source and stores the results that the getters return. While disabled, update() clears those
 * results but keeps the pose. reset() closes the sensors and clears everything but the key tilt
 * tunings.
 */
#include "engine/input/Gyroscope.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct State {
    bool enabled = false;
    bool triedSensors = false;
    SDL_Sensor* gyro = nullptr;
    SDL_Sensor* accel = nullptr;
    float roll = 0, pitch = 0;  // the stand-in pose, degrees
    float lastRoll = 0, lastPitch = 0;  // the pose of the previous frame
    // While set, the pose follows the arrow keys and returns to level when they are released.
    // setTilt() clears it, so its pose holds until an arrow key is pressed.
    bool fromKeys = false;
    Quat attitude;
    Vec3 rate;
    Vec3 gravity;
};
State& st() {
    static State s;
    return s;
}

// The order of the product matters: swapping the factors gives another attitude when both angles
// are non-zero.
Quat poseQuat(float rollDeg, float pitchDeg) {
    return Quat::angleAxis(pitchDeg, {1, 0, 0}) * Quat::angleAxis(rollDeg, {0, 0, 1});
}

void closeSensors() {
    auto& s = st();
    if (s.gyro) SDL_SensorClose(s.gyro);
    if (s.accel) SDL_SensorClose(s.accel);
    s.gyro = s.accel = nullptr;
    s.triedSensors = false;
}

void openSensors() {
    auto& s = st();
    if (s.triedSensors) return;
    // Set even if no window or sensor turns up, so enabling again does not repeat the search until
    // closeSensors() clears it.
    s.triedSensors = true;
    // Only the window runtime talks to the device; headless runs use the stand-in.
    if (!WindowRuntime::window()) return;
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType t = SDL_SensorGetDeviceType(i);
        // Takes the first gyroscope that opens; a failed open leaves the pointer null, so the next
        // one is tried.
        if (t == SDL_SENSOR_GYRO && !s.gyro) s.gyro = SDL_SensorOpen(i);
        if (t == SDL_SENSOR_ACCEL && !s.accel) s.accel = SDL_SensorOpen(i);
    }
    if (s.gyro || s.accel) Log::info("Gyroscope: using the device sensors");
}

// Moves by at most step and stops at the target: from 28 towards 30 with a step of 5 it gives 30,
// not 33.
float approach(float v, float target, float step) {
    if (v < target) return std::min(target, v + step);
    return std::max(target, v - step);
}

} // namespace

float Gyroscope::keyTiltDegrees = 30.0f;
float Gyroscope::keyTiltSpeed = 90.0f;

bool Gyroscope::enabled() { return st().enabled; }
void Gyroscope::setEnabled(bool on) {
    Input::install();
    st().enabled = on;
    if (on) openSensors();
}
bool Gyroscope::hasSensor() { return st().gyro || st().accel; }
Quat Gyroscope::attitude() { return st().attitude; }
Vec3 Gyroscope::rotationRate() { return st().rate; }
Vec3 Gyroscope::gravity() { return st().gravity; }

void Gyroscope::setTilt(float rollDeg, float pitchDeg) {
    Input::install();
    st().roll = rollDeg;
    st().pitch = pitchDeg;
    st().fromKeys = false;
}

void Gyroscope::update(float dt) {
    auto& s = st();
    if (!s.enabled) {
        s.attitude = {};
        s.rate = {};
        s.gravity = {};
        return;
    }
    // One open sensor of either kind is enough to bypass the keys and setTilt(). With only a
    // gyroscope, gravity is not updated here.
    if (s.gyro || s.accel) {
        float v[3] = {0, 0, 0};
        if (s.gyro && SDL_SensorGetData(s.gyro, v, 3) == 0) {
            s.rate = {v[0], v[1], v[2]};
            // Integrate the body rates into the attitude.
            float angle = s.rate.length() * dt;
            // The rate is in radians per second and angleAxis() takes degrees: 2 rad/s over 0.01 s
            // is 0.02 rad, about 1.15 degrees. The threshold avoids a zero-length axis, and
            // normalizing keeps rounding errors from building up over many frames.
            if (angle > 1e-7f) s.attitude = (s.attitude * Quat::angleAxis(angle * kRad2Deg, s.rate)).normalized();
        }
        if (s.accel && SDL_SensorGetData(s.accel, v, 3) == 0)
            s.gravity = Vec3{v[0], v[1], v[2]} * (-1.0f / SDL_STANDARD_GRAVITY);
        return;
    }
    // Desktop stand-in: the arrow keys tilt the device while held.
    const bool left = Input::getKey(SDLK_LEFT), right = Input::getKey(SDLK_RIGHT);
    const bool up = Input::getKey(SDLK_UP), down = Input::getKey(SDLK_DOWN);
    if (left || right || up || down) s.fromKeys = true;
    if (s.fromKeys) {
        // At 90 degrees per second and 60 frames per second this is 1.5 degrees, so a full tilt of
        // 30 takes 20 frames.
        float step = keyTiltSpeed * dt;
        // Opposite keys held together cancel out to a target of 0.
        float rollTarget = (left ? keyTiltDegrees : 0.0f) - (right ? keyTiltDegrees : 0.0f);
        float pitchTarget = (down ? keyTiltDegrees : 0.0f) - (up ? keyTiltDegrees : 0.0f);
        s.roll = approach(s.roll, rollTarget, step);
        s.pitch = approach(s.pitch, pitchTarget, step);
    }
    s.attitude = poseQuat(s.roll, s.pitch);
    // Turns world down into the device's own axes; a level pose gives (0, -1, 0).
    s.gravity = s.attitude.inverse() * Vec3{0, -1, 0};
    // Rate from the change since the last frame: 1.5 degrees in 1/60 s is about 1.57 rad/s. A dt
    // of zero would divide by zero, so the rate is then cleared.
    if (dt > 0) s.rate = Vec3{(s.pitch - s.lastPitch) * kDeg2Rad / dt, 0, (s.roll - s.lastRoll) * kDeg2Rad / dt};
    else s.rate = {};
    s.lastRoll = s.roll;
    s.lastPitch = s.pitch;
}

void Gyroscope::reset() {
    closeSensors();
    auto& s = st();
    s.enabled = false;
    s.roll = s.pitch = s.lastRoll = s.lastPitch = 0;
    s.fromKeys = false;
    s.attitude = {};
    s.rate = {};
    s.gravity = {};
}

} // namespace engine
