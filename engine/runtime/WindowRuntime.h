#pragma once
// The window runtime: an SDL window (portrait 540 x 960, resizable), the real clock and a
// 60 fps target without vertical sync. Modules plug in through the platform events.
#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/core/Event.h"

namespace engine {

class WindowRuntime {
public:
    struct Options {
        int width = 540;
        int height = 960;
        const char* title = "Quorvel";
        std::filesystem::path dataRoot;
        std::filesystem::path writableRoot;
        int maxFrames = -1;  // -1: until the window closes
    };
    explicit WindowRuntime(Options o);
    ~WindowRuntime();
    bool ok() const { return window_ != nullptr; }
    // Runs the frame loop until quit.
    int run();

    static SDL_Window* window();
    static SDL_Renderer* renderer();
    // Every SDL event, before the frame (input modules subscribe).
    static Event<const SDL_Event&>& sdlEvents();

private:
    Options o_;
    SDL_Window* window_ = nullptr;
};

} // namespace engine
