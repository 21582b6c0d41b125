#pragma once
// Haptic feedback: impacts (light, medium, heavy), notification patterns (success,
// warning, failure) and a plain vibration. In the window runtime a rumble device found by
// SDL plays them; every request is also recorded (tests read it) and logged.
#include <cstdint>
#include <vector>

namespace engine {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure, Vibrate };

struct HapticRecord {
    HapticType type;
    int64_t frame;
    double time;      // unscaled seconds
    bool onDevice;    // a rumble device played it
};

class Haptics {
public:
    static void play(HapticType t);
    static void lightImpact() { play(HapticType::LightImpact); }
    static void mediumImpact() { play(HapticType::MediumImpact); }
    static void heavyImpact() { play(HapticType::HeavyImpact); }
    static void success() { play(HapticType::Success); }
    static void warning() { play(HapticType::Warning); }
    static void failure() { play(HapticType::Failure); }
    static void vibrate() { play(HapticType::Vibrate); }

    static const char* name(HapticType t);
    static const std::vector<HapticRecord>& history();
    static void clearHistory();
};

} // namespace engine
