/*
 * Plays short rumbles on the first SDL haptic device and records each request, whether or not it
 * could be felt. Haptics::play registers a shutdown hook, opens the device on first use, starts
 * the rumble and then adds to the history. All of this shares one State, which the hook empties
 * when the engine shuts down.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct State {
    bool hooked = false;
    // Set by the first attempt to open, even a failed one, so later plays do not probe the
    // hardware again; closeDevice resets it.
    bool tried = false;
    SDL_Haptic* dev = nullptr;
    std::vector<HapticRecord> history;
};
State& st() {
    static State s;
    return s;
}

void closeDevice() {
    auto& s = st();
    if (s.dev) SDL_HapticClose(s.dev);
    s.dev = nullptr;
    s.tried = false;
}

void ensureHooked() {
    auto& s = st();
    if (s.hooked) return;
    // Stays set after shutdown, so the hook is added once per process.
    s.hooked = true;
    Engine::addHook(Phase::Shutdown, [] {
        closeDevice();
        st().history.clear();
    });
}

SDL_Haptic* device() {
    auto& s = st();
    if (s.tried) return s.dev;
    s.tried = true;
    if (!WindowRuntime::window()) return nullptr;  // headless: recorded only
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    if (SDL_NumHaptics() <= 0) return nullptr;
    s.dev = SDL_HapticOpen(0);
    // A device that cannot rumble is closed and treated as absent.
    if (s.dev && SDL_HapticRumbleInit(s.dev) != 0) {
        SDL_HapticClose(s.dev);
        s.dev = nullptr;
    }
    return s.dev;
}

// Strength (0..1) and length in milliseconds of each kind's rumble.
void pattern(HapticType t, float& strength, Uint32& ms) {
    switch (t) {
    case HapticType::LightImpact: strength = 0.3f; ms = 20; break;
    case HapticType::MediumImpact: strength = 0.55f; ms = 30; break;
    case HapticType::HeavyImpact: strength = 0.85f; ms = 45; break;
    case HapticType::Success: strength = 0.5f; ms = 80; break;
    case HapticType::Warning: strength = 0.7f; ms = 110; break;
    case HapticType::Failure: strength = 1.0f; ms = 150; break;
    case HapticType::Vibrate: strength = 1.0f; ms = 400; break;
    }
}

} // namespace

const char* Haptics::name(HapticType t) {
    switch (t) {
    case HapticType::LightImpact: return "light impact";
    case HapticType::MediumImpact: return "medium impact";
    case HapticType::HeavyImpact: return "heavy impact";
    case HapticType::Success: return "success";
    case HapticType::Warning: return "warning";
    case HapticType::Failure: return "failure";
    case HapticType::Vibrate: return "vibrate";
    }
    return "?";
}

void Haptics::play(HapticType t) {
    ensureHooked();
    bool played = false;
    if (SDL_Haptic* d = device()) {
        // These defaults apply if the type matches no case in pattern.
        float strength = 1;
        Uint32 ms = 100;
        pattern(t, strength, ms);
        played = SDL_HapticRumblePlay(d, strength, ms) == 0;
    }
    st().history.push_back({t, Time::frameCount, Time::unscaledTime, played});
    // Drops the oldest 256 in one go, from 1025 to 769, so the costly shift of the vector does not
    // happen on every play.
    if (st().history.size() > 1024) st().history.erase(st().history.begin(), st().history.begin() + 256);
    Log::info(std::string("Haptic: ") + name(t));
}

// Refers to the live list, which later plays and clearHistory change; copy it to keep a snapshot.
const std::vector<HapticRecord>& Haptics::history() { return st().history; }
void Haptics::clearHistory() { st().history.clear(); }

} // namespace engine
