// The quorvel executable: picks the window or the headless runtime, the data folders and
// the start scene, then runs the frame loop.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/AppScenes.h"
#include "engine/audio/Audio.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/HeadlessRuntime.h"
#include "engine/runtime/WindowRuntime.h"
#include "engine/scene/SceneManager.h"

namespace fs = std::filesystem;

namespace {

struct Args {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string scene;
    fs::path data;
    fs::path userData;
};

void usage() {
    std::printf(
        "usage: quorvel [--headless] [--frames N] [--screenshot FILE] [--scene ADDRESS]\n"
        "               [--data DIR] [--user-data DIR]\n"
        "  --headless        run without a window (fixed 1/60 s frames)\n"
        "  --frames N        stop after N frames (required with --headless)\n"
        "  --screenshot FILE save the last frame as PNG\n"
        "  --scene ADDRESS   developer launcher: open a scene by its address\n");
}

fs::path exeDir(const char* argv0) {
    std::error_code ec;
    fs::path p = fs::canonical("/proc/self/exe", ec);
    if (ec) p = fs::absolute(argv0);
    return p.parent_path();
}

fs::path defaultUserData() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "quorvel";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/quorvel";
    return "userdata";
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quorvel: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (s == "--headless") a.headless = true;
        else if (s == "--frames") {
            const char* v = next("--frames");
            auto r = std::from_chars(v, v + std::strlen(v), a.frames);
            if (r.ec != std::errc() || a.frames < 0) { std::fprintf(stderr, "quorvel: bad --frames\n"); return 2; }
        } else if (s == "--screenshot") a.screenshot = next("--screenshot");
        else if (s == "--scene") a.scene = next("--scene");
        else if (s == "--data") a.data = next("--data");
        else if (s == "--user-data") a.userData = next("--user-data");
        else if (s == "--help" || s == "-h") { usage(); return 0; }
        else { std::fprintf(stderr, "quorvel: unknown option %s\n", s.c_str()); usage(); return 2; }
    }
    if (a.data.empty()) {
        if (const char* d = std::getenv("QUORVEL_DATA"); d && *d) a.data = d;
        else {
            // Next to the binary, else the build folder's data (the binary sits in build/app).
            fs::path dir = exeDir(argv[0]);
            std::error_code ec;
            a.data = fs::is_directory(dir / "data", ec) ? dir / "data" : dir.parent_path() / "data";
        }
    }
    if (a.userData.empty()) a.userData = defaultUserData();
    engine::Log::setEcho(true);

    if (a.headless) {
        if (a.frames < 0) a.frames = 600;
        engine::HeadlessOptions o;
        o.dataRoot = a.data;
        o.writableRoot = a.userData;
        engine::HeadlessRuntime rt(o);
        quorvel::app::registerScenes(a.scene);
        quorvel::app::openFirstScene(a.scene);
        rt.step(a.frames);
        if (!a.screenshot.empty() && !quorvel::app::saveScreenshot(a.screenshot)) {
            std::fprintf(stderr, "quorvel: screenshot failed\n");
            return 1;
        }
        return 0;
    }

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "quorvel: no display. Run it under a virtual display:  xvfb-run -a %s\n"
                     "         or without a window:                         %s --headless --frames 600\n",
                     argv[0], argv[0]);
        return 1;
    }
    engine::WindowRuntime::Options o;
    o.dataRoot = a.data;
    o.writableRoot = a.userData;
    o.maxFrames = a.frames;
    engine::WindowRuntime rt(o);
    if (!rt.ok()) return 1;
    engine::Audio::install();
    engine::Screen::install();
    engine::LocalNotifications::install();
    quorvel::app::registerScenes(a.scene);
    quorvel::app::openFirstScene(a.scene);
    int rc = rt.run();
    if (!a.screenshot.empty()) quorvel::app::saveScreenshot(a.screenshot);
    return rc;
}
