/*
 * Opens an SDL window and drives the engine in a paced loop. Each pass handles events, steps the
 * engine, presents the picture and sleeps until the next frame is due. The engine's screen is the
 * largest centred area of the window with the configured proportions, recomputed whenever the
 * window's size changes. Window, renderer and sizes are static, so code without access to the
 * runtime object can ask for them.
 */
#include "engine/runtime/WindowRuntime.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Point g_windowSize{540, 960};
// The engine's screen inside the window, in window coordinates with y down; the rest of the window
// is border.
SDL_Rect g_screen{0, 0, 540, 960};
// Cleared before each engine step, so a request made during a frame holds for that frame only.
bool g_skipPresent = false;
} // namespace

Event<const SDL_Event&>& WindowRuntime::sdlEvents() {
    static Event<const SDL_Event&> e;
    return e;
}
SDL_Window* WindowRuntime::window() { return g_window; }
SDL_Renderer* WindowRuntime::renderer() { return g_renderer; }
// Without a window the screen is the whole (imagined) window.
SDL_Rect WindowRuntime::screenRect() {
    return g_window ? g_screen : SDL_Rect{0, 0, Application::screenWidth, Application::screenHeight};
}
SDL_Point WindowRuntime::windowSize() {
    return g_window ? g_windowSize : SDL_Point{Application::screenWidth, Application::screenHeight};
}
void WindowRuntime::skipPresent() { g_skipPresent = true; }

// The smaller of the two scales makes both sides fit. A 1000 x 960 window with proportions 540 x
// 960 has scales 1.85 and 1, so the result is 540 x 960 at x = 230. Proportions that are not
// positive give the whole window.
SDL_Rect WindowRuntime::fitScreen(int w, int h, int aspectW, int aspectH) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (aspectW <= 0 || aspectH <= 0) return {0, 0, w, h};
    const double scale = std::min(static_cast<double>(w) / aspectW, static_cast<double>(h) / aspectH);
    // Clamping keeps a rounded side within the window and at least one pixel long.
    const int sw = std::clamp(static_cast<int>(std::lround(aspectW * scale)), 1, w);
    const int sh = std::clamp(static_cast<int>(std::lround(aspectH * scale)), 1, h);
    return {(w - sw) / 2, (h - sh) / 2, sw, sh};
}

// Moves the origin to the screen's bottom-left corner and turns y upward. With the screen at x =
// 230 and 960 high, window point (300, 100) becomes (70, 860). Points on the border fall outside
// the screen's range.
Vec2 WindowRuntime::toScreenPoint(float x, float y) {
    const SDL_Rect r = screenRect();
    return {x - static_cast<float>(r.x), static_cast<float>(r.y + r.h) - y};
}

void WindowRuntime::applyWindowSize(int w, int h) {
    g_windowSize = {std::max(w, 1), std::max(h, 1)};
    g_screen = fitScreen(w, h, o_.width, o_.height);
    // The engine sees the fitted screen's size, not the window's, so its layout leaves out the
    // borders.
    Application::screenWidth = g_screen.w;
    Application::screenHeight = g_screen.h;
}

WindowRuntime::WindowRuntime(Options o) : o_(std::move(o)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::error(std::string("SDL_Init failed: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(o_.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o_.width, o_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        return;
    }
    g_window = window_;
    g_renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software rendering. If that fails too, the renderer stays null and run steps
    // frames without presenting them.
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_DisableScreenSaver();
    int w = o_.width, h = o_.height;
    // The window may not get the requested size, so the real one is read back; o_ keeps the
    // requested size as the proportions.
    SDL_GetWindowSize(window_, &w, &h);
    applyWindowSize(w, h);
    Random::seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
    Assets::setDataRoot(o_.dataRoot);
    Assets::setWritableRoot(o_.writableRoot);
    Prefs::open((Assets::writableRoot() / "prefs.db").string());
}

WindowRuntime::~WindowRuntime() {
    // The engine is reset while preferences and renderer still exist. The renderer then goes
    // before its window, and SDL shuts down last.
    Engine::reset();
    Prefs::close();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    if (window_) SDL_DestroyWindow(window_);
    g_renderer = nullptr;
    g_window = nullptr;
    SDL_Quit();
}

int WindowRuntime::run() {
    if (!window_) return 1;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 due = last;  // when the next frame starts
    int frames = 0;
    // A negative maxFrames means no limit.
    while (!Application::quitRequested && (o_.maxFrames < 0 || frames < o_.maxFrames)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) Application::quit();
            // Applied before the event is raised, so listeners already see the new screen size.
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                applyWindowSize(ev.window.data1, ev.window.data2);
            sdlEvents().raise(ev);
        }
        if (Application::screenNeverSleeps) SDL_DisableScreenSaver();
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        // After a long stall, such as 3 s, the engine advances by only 0.1 s instead of making one
        // huge step.
        if (dt > 0.1f) dt = 0.1f;
        g_skipPresent = false;
        Engine::step(dt);
        if (g_renderer && !g_skipPresent) SDL_RenderPresent(g_renderer);
        ++frames;
        // Sleep until the next frame is due; a frame that ran late moves the schedule on
        // rather than rushing the frames after it.
        const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        const Uint64 budget = freq / static_cast<Uint64>(fps);
        due += budget;
        now = SDL_GetPerformanceCounter();
        // The schedule restarts only when more than one whole budget behind. At 50 fps the budget
        // is 20 ms: a first frame of 30 ms keeps its due time of 20, so the next is due at 40,
        // while one of 45 ms moves the due time to 45.
        if (due + budget < now) due = now;
        if (due > now) {
            // Rounds down to whole milliseconds, so a frame may start slightly early; due keeps
            // the exact time, so the error does not build up.
            const Uint32 ms = static_cast<Uint32>((due - now) * 1000 / freq);
            if (ms > 0) SDL_Delay(ms);
        }
    }
    return 0;
}

} // namespace engine
