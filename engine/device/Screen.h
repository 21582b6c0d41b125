#pragma once
// Screen settings: the sleep time-out, the target frame rate and vertical sync. The values
// live in engine::Application (which the window runtime reads); in the window runtime
// changes reach SDL at the next frame (screen saver off while the screen never sleeps,
// the renderer's vsync on when vSyncCount > 0).
namespace engine {

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int sleepTimeout();
    static void setSleepTimeout(int timeout);  // NeverSleep or SystemSetting
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);   // -1: the platform default
    static int vSyncCount();
    static void setVSyncCount(int count);      // 0: off
    static int width();
    static int height();

    // Hooks the window sync into the frame loop (idempotent).
    static void install();
};

} // namespace engine
