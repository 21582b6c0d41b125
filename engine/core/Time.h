#pragma once
// Engine clocks (scaled and unscaled), and the device's UTC and local clocks. All are
// driven by the runtime; tests inject them.
#include <cstdint>
#include <optional>

namespace engine {

class Time {
public:
    static float deltaTime;          // scaled seconds of this frame (fixedDeltaTime inside fixed updates)
    static float unscaledDeltaTime;  // real seconds of this frame
    static float timeScale;
    static double time;              // scaled seconds since start
    static double unscaledTime;      // unscaled seconds since start
    static double realtimeSinceStartup;
    static float fixedDeltaTime;     // 0.02
    static double fixedTime;
    static int64_t frameCount;
    static bool inFixedStep;

    static void reset();
};

// The device wall clock. Real by default; tests can fix it, move it, or tie it to engine
// time; the time zone is an injectable offset.
class DeviceClock {
public:
    static int64_t utcNowMs();
    // Local time expressed as milliseconds since 1970 in local wall-clock terms.
    static int64_t localNowMs() { return utcNowMs() + static_cast<int64_t>(tzOffsetMinutes()) * 60000; }
    static int tzOffsetMinutes();

    static void setFixedUtcMs(int64_t ms);        // freeze at ms
    static void advanceMs(int64_t ms);            // move a frozen clock
    static void followEngineTime(int64_t startUtcMs); // utc = start + unscaledTime
    static void useRealClock();
    static void setTimeZoneOffsetMinutes(std::optional<int> minutes); // nullopt: the system's zone
};

} // namespace engine
