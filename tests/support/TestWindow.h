#pragma once
// A window runtime on SDL's dummy video driver, for tests of what reaches the window (one
// frame at a time, stepped by the test). Empty when this machine has no SDL video.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/runtime/WindowRuntime.h"

namespace qtest {

inline std::unique_ptr<engine::WindowRuntime> openTestWindow(const char* folderName) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::WindowRuntime::Options o;
    o.dataRoot = std::getenv("QUORVEL_DATA") ? std::getenv("QUORVEL_DATA") : "data";
    o.writableRoot = std::filesystem::temp_directory_path() / folderName;
    o.maxFrames = 1;
    auto rt = std::make_unique<engine::WindowRuntime>(o);
    if (!rt->ok() || !engine::WindowRuntime::renderer()) return nullptr;
    return rt;
}

} // namespace qtest
