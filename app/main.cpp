// The quorvel executable: picks the window or the headless runtime, the data folders and
// the start scene, then runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/runtime/WindowRuntime.h"
#include "engine/scene/SceneManager.h"
#include "shell/QShellDevOpen.h"

namespace fs = std::filesystem;

namespace {

// Resolves the link to the running binary, so the result depends neither on the working directory
// nor on how the program was called. Only if that fails is argv[0] made absolute, which takes the
// working directory as its base.
fs::path exeDir(const char* argv0) {
    std::error_code ec;
    fs::path p = fs::canonical("/proc/self/exe", ec);
    if (ec) p = fs::absolute(argv0);
    return p.parent_path();
}

// A non-empty QUORVEL_DATA wins over both folder guesses and is returned without a check that it
// exists.
fs::path defaultData(const char* argv0) {
    if (const char* d = std::getenv("QUORVEL_DATA"); d && *d) return d;
    // Next to the binary, else the build folder's data (the binary sits in build/app).
    fs::path dir = exeDir(argv0);
    std::error_code ec;
    // For a binary in build/app this tries build/app/data, then returns build/data untested. With
    // ec passed in, a failed lookup counts as "no folder" instead of throwing.
    return fs::is_directory(dir / "data", ec) ? dir / "data" : dir.parent_path() / "data";
}

// An empty variable counts as unset. With neither variable usable the folder is relative, so it
// then follows the working directory.
fs::path defaultUserData() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "quorvel";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/quorvel";
    return "userdata";
}

std::string shownPath(const std::string& file) {
    std::error_code ec;
    fs::path p = fs::absolute(file, ec);
    return engine::Log::escaped((ec ? fs::path(file) : p).string(), 400);
}

} // namespace

int main(int argc, char** argv) {
    using quorvel::app::CommandLine;
    CommandLine::Context context{defaultData(argv[0]), defaultUserData(), quorvel::app::appSceneAddresses(),
                                 QShellDevOpen::viewNames(), &QShellDevOpen::isKnownView};
    const CommandLine::Result parsed = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), context);
    // Both texts are printed before run is looked at, so a command line that ends here still shows
    // its messages and sets the exit code.
    std::fputs(parsed.out.c_str(), stdout);
    std::fputs(parsed.err.c_str(), stderr);
    if (!parsed.run) return parsed.status;
    const quorvel::app::LaunchOptions& a = parsed.options;
    engine::Log::setEcho(true);

    if (a.headless) {
        engine::HeadlessOptions o;
        o.dataRoot = a.data;
        o.writableRoot = a.userData;
        engine::HeadlessRuntime rt(o);
        quorvel::app::registerScenes({a.scene, a.open});
        quorvel::app::openFirstScene();
        // The screenshot below needs these frames to have run first; here a failed save makes the
        // exit code 1.
        rt.step(a.frames);
        if (!a.screenshot.empty()) {
            if (!quorvel::app::saveScreenshot(a.screenshot)) {
                std::fprintf(stderr, "quorvel: screenshot failed\n");
                return 1;
            }
            std::printf("Screenshot saved: %s\n", shownPath(a.screenshot).c_str());
        }
        return 0;
    }

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "quorvel: no display. Run it without a window:  %s --headless --frames 600 --screenshot shot.png\n",
                     argv[0]);
        return 1;
    }
    engine::WindowRuntime::Options o;
    o.dataRoot = a.data;
    o.writableRoot = a.userData;
    o.maxFrames = a.frames;
    engine::WindowRuntime rt(o);
    // Nothing is installed and no scene is registered unless the window runtime came up.
    if (!rt.ok()) return 1;
    engine::Audio::install();
    engine::Screen::install();
    engine::LocalNotifications::install();
    quorvel::app::registerScenes({a.scene, a.open});
    quorvel::app::openFirstScene();
    int rc = rt.run();
    // Saved while rt is still alive. Unlike the headless branch, a failed save only prints a
    // message, and the exit code stays the one from the frame loop.
    if (!a.screenshot.empty()) {
        if (quorvel::app::saveScreenshot(a.screenshot)) std::printf("Screenshot saved: %s\n", shownPath(a.screenshot).c_str());
        else std::fprintf(stderr, "quorvel: screenshot failed\n");
    }
    return rc;
}
