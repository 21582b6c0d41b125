#pragma once
// App-wide run-time settings and the screen size in pixels.
#include <string>

namespace engine {

class Application {
public:
    static int targetFrameRate;   // -1: platform default
    static int vSyncCount;        // 0: off
    static bool screenNeverSleeps;
    static bool quitRequested;
    static int screenWidth;       // pixels
    static int screenHeight;
    static bool isDebugBuild() {
#ifdef QUORVEL_DEBUG_BUILD
        return true;
#else
        return false;
#endif
    }
    static std::string version;
    static void quit() { quitRequested = true; }
};

} // namespace engine
