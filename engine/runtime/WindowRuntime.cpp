#include "engine/runtime/WindowRuntime.h"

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
} // namespace

Event<const SDL_Event&>& WindowRuntime::sdlEvents() {
    static Event<const SDL_Event&> e;
    return e;
}
SDL_Window* WindowRuntime::window() { return g_window; }
SDL_Renderer* WindowRuntime::renderer() { return g_renderer; }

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
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_DisableScreenSaver();
    Application::screenWidth = o_.width;
    Application::screenHeight = o_.height;
    Random::seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
    Assets::setDataRoot(o_.dataRoot);
    Assets::setWritableRoot(o_.writableRoot);
    Prefs::open((Assets::writableRoot() / "prefs.db").string());
}

WindowRuntime::~WindowRuntime() {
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
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!Application::quitRequested && (o_.maxFrames < 0 || frames < o_.maxFrames)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) Application::quit();
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Application::screenWidth = ev.window.data1;
                Application::screenHeight = ev.window.data2;
            }
            sdlEvents().raise(ev);
        }
        if (Application::screenNeverSleeps) SDL_DisableScreenSaver();
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        if (dt > 0.1f) dt = 0.1f;
        Engine::step(dt);
        if (g_renderer) SDL_RenderPresent(g_renderer);
        ++frames;
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        double frameBudget = 1.0 / fps;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000.0));
    }
    return 0;
}

} // namespace engine
