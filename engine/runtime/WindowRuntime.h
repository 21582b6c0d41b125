#pragma once
// The window runtime: an SDL window (portrait 540 x 960, resizable), the real clock and a
// 60 fps target without vertical sync. Modules plug in through the platform events.
//
// The app keeps its portrait shape whatever the window's: the screen (Application's screen
// size, what cameras, canvases and input see) is the largest rectangle of the shape given in
// Options that fits the window, centred; the rest of the window is black (letterbox). Mouse
// and touch positions map through the same rectangle.
//
// Frame pacing: the loop sleeps until the next frame is due (no spinning), and a frame whose
// drawing is the same as the one on screen is not presented (the renderer says so).
#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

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

    // The screen's rectangle in the window, in window points (origin top-left, y down).
    static SDL_Rect screenRect();
    // The window's size in points.
    static SDL_Point windowSize();
    // The largest rectangle of aspect aspectW : aspectH that fits a window of w x h, centred.
    static SDL_Rect fitScreen(int w, int h, int aspectW, int aspectH);
    // A window point (y down) as a screen point (from the screen's bottom-left corner, y up).
    static Vec2 toScreenPoint(float windowX, float windowY);
    // Called by the renderer during a frame: the drawing equals what the window shows, so
    // the frame is not presented.
    static void skipPresent();

private:
    void applyWindowSize(int w, int h);
    Options o_;
    SDL_Window* window_ = nullptr;
};

} // namespace engine
