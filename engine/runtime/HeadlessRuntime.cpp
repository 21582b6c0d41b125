/*
 * Prepares the engine's global state for use without a window and then advances it by a constant
 * frame time. The constructor resets the engine first and then applies seed, screen size, folders
 * and preferences. That state is static, so runtimes that exist at the same time share it.
 */
#include "engine/runtime/HeadlessRuntime.h"

#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace engine {

fs::path HeadlessRuntime::defaultDataRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* d = std::getenv("QUORVEL_DATA"); d && *d) return d;
    return "data";
}

HeadlessRuntime::HeadlessRuntime(HeadlessOptions o) : o_(std::move(o)) {
    Engine::reset();
    Random::seed(o_.seed);
    Application::screenWidth = o_.screenWidth;
    Application::screenHeight = o_.screenHeight;
    Application::quitRequested = false;
    if (o_.dataRoot.empty()) o_.dataRoot = defaultDataRoot();
    if (o_.writableRoot.empty()) {
        std::random_device rd;
        fs::path base = fs::temp_directory_path() / ("quorvel-test-" + std::to_string(rd()) + std::to_string(rd()));
        o_.writableRoot = base;
        // Only a folder named here is deleted at the end; one given by the caller is kept.
        ownsWritable_ = true;
    }
    Assets::setDataRoot(o_.dataRoot);
    Assets::setWritableRoot(o_.writableRoot);
    if (o_.inMemoryPrefs) Prefs::openInMemory();
    else Prefs::open((o_.writableRoot / "prefs.db").string());
}

HeadlessRuntime::~HeadlessRuntime() {
    Engine::reset();
    // Closed before the folder is removed, since the preferences file may lie inside it.
    Prefs::close();
    if (ownsWritable_) {
        std::error_code ec;
        fs::remove_all(o_.writableRoot, ec);
    }
}

void HeadlessRuntime::step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::step(o_.frameTime);
}

void HeadlessRuntime::advance(double seconds) {
    // The margin keeps a rounded sum just short of the target from costing an extra frame.
    double end = Time::unscaledTime + seconds - 1e-6;
    while (Time::unscaledTime < end) Engine::step(o_.frameTime);
}

bool HeadlessRuntime::stepUntil(const std::function<bool()>& pred, int maxFrames) {
    // Tests before each step and once after the last, so a condition that already holds costs no
    // frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Engine::step(o_.frameTime);
    }
    return pred();
}

} // namespace engine
