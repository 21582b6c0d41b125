/*
 * Keeps the screen settings in Application and passes sleep and vsync on to SDL from a PreUpdate
 * hook. The setters only store a value, after making sure the hook is installed; sync() then
 * compares it with what was last applied and calls SDL on a difference. The target frame rate is
 * stored but not sent to SDL here.
 */
#include "engine/device/Screen.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

struct State {
    bool installed = false;
    // -1 equals neither 0 nor 1, so the first sync with a window applies the setting whatever it
    // is.
    int appliedVSync = -1;      // unknown
    int appliedNeverSleep = -1;
};
State& st() {
    static State s;
    return s;
}

// Brings the window's screen saver and vsync in line with the settings.
void sync() {
    if (!WindowRuntime::window()) return;
    auto& s = st();
    int neverSleep = Application::screenNeverSleeps ? 1 : 0;
    if (neverSleep != s.appliedNeverSleep) {
        if (neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        s.appliedNeverSleep = neverSleep;
    }
    // Counts above 1 are sent as plain on: a vSyncCount of 2 gives 1.
    int vsync = Application::vSyncCount > 0 ? 1 : 0;
    // Without a renderer the applied value is left alone, so the change is tried again next frame.
    if (vsync != s.appliedVSync && WindowRuntime::renderer()) {
        SDL_RenderSetVSync(WindowRuntime::renderer(), vsync);
        s.appliedVSync = vsync;
    }
}

} // namespace

void Screen::install() {
    if (st().installed) return;
    st().installed = true;
    Engine::addHook(Phase::PreUpdate, sync);
    // Forgets what was applied, so a window opened later gets both settings again.
    Engine::addHook(Phase::Shutdown, [] {
        st().appliedVSync = -1;
        st().appliedNeverSleep = -1;
    });
}

namespace {
[[maybe_unused]] const bool g_autoInstalled = (Screen::install(), true);
}

int Screen::sleepTimeout() { return Application::screenNeverSleeps ? NeverSleep : SystemSetting; }
void Screen::setSleepTimeout(int timeout) {
    install();
    // Any value other than NeverSleep means the system setting: 30 reads back as -2.
    Application::screenNeverSleeps = timeout == NeverSleep;
}
int Screen::targetFrameRate() { return Application::targetFrameRate; }
void Screen::setTargetFrameRate(int fps) {
    install();
    Application::targetFrameRate = fps > 0 ? fps : -1;
}
int Screen::vSyncCount() { return Application::vSyncCount; }
void Screen::setVSyncCount(int count) {
    install();
    Application::vSyncCount = count > 0 ? count : 0;
}
int Screen::width() { return Application::screenWidth; }
int Screen::height() { return Application::screenHeight; }

} // namespace engine
