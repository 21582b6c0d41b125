/*
 * Holds the engine's clock values and answers what the device's wall clock reads. The engine
 * values are plain statics that other code writes; DeviceClock picks its source by g_mode, and in
 * Engine mode it is computed from Time::unscaledTime.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::realtimeSinceStartup = 0;
float Time::fixedDeltaTime = 0.02f;
double Time::fixedTime = 0;
int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;

void Time::reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    inFixedStep = false;
}

namespace {
enum class Mode { Real, Fixed, Engine };
Mode g_mode = Mode::Real;
// In Fixed mode the time itself; in Engine mode the UTC time at which unscaledTime was 0.
int64_t g_fixed = 0;
std::optional<int> g_tz;
} // namespace

int64_t DeviceClock::utcNowMs() {
    switch (g_mode) {
    case Mode::Fixed: return g_fixed;
    case Mode::Engine: return g_fixed + static_cast<int64_t>(Time::unscaledTime * 1000.0);
    default:
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
}

int DeviceClock::tzOffsetMinutes() {
    if (g_tz) return *g_tz;
    // The offset is looked up for the clock's current reading, so daylight saving follows a fixed
    // clock too.
    std::time_t t = static_cast<std::time_t>(utcNowMs() / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

void DeviceClock::setFixedUtcMs(int64_t ms) { g_mode = Mode::Fixed; g_fixed = ms; }
void DeviceClock::advanceMs(int64_t ms) { g_fixed += ms; }
void DeviceClock::followEngineTime(int64_t startUtcMs) {
    g_mode = Mode::Engine;
    // Subtracting the time already elapsed makes the clock read startUtcMs now: start 100000 at 5
    // s stores 95000.
    g_fixed = startUtcMs - static_cast<int64_t>(Time::unscaledTime * 1000.0);
}
void DeviceClock::useRealClock() { g_mode = Mode::Real; }
void DeviceClock::setTimeZoneOffsetMinutes(std::optional<int> minutes) { g_tz = minutes; }

} // namespace engine
