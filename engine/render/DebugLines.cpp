/*
 * Collects world-space polylines from registered sources and draws them over the window, once per
 * screen camera. The first addSource call installs an update hook for the toggle key, a late
 * render hook that gathers and draws, and a shutdown hook that hides the lines again. The render
 * hook calls the sources only while the lines are visible and a window renderer exists, so hidden
 * lines cost no collecting.
 */
#include "engine/render/DebugLines.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {

bool DebugLines::visible = false;

namespace {

std::vector<DebugLines::Source>& sources() {
    static std::vector<DebugLines::Source> s;
    return s;
}

void drawSources() {
    if (!DebugLines::visible || !WindowRuntime::renderer()) return;
    std::vector<DebugPolyline> lines;
    for (auto& s : sources()) s(lines);
    DebugLines::drawToWindow(lines);
}

}  // namespace

void DebugLines::addSource(Source collect) {
    // An empty list marks the first call; it must be tested before the push, or the hooks would
    // never be installed.
    if (sources().empty()) {
        Input::install();
        Engine::addHook(Phase::Update, [] {
            if (WindowRuntime::renderer() && Input::getKeyDown(SDLK_F3)) visible = !visible;
        });
        // After the pipeline has drawn the frame into the window, before it is shown.
        Engine::addHook(Phase::Render, [] { drawSources(); }, 100);
        Engine::addHook(Phase::Shutdown, [] { visible = false; });
    }
    sources().push_back(std::move(collect));
}

void DebugLines::drawToWindow(const std::vector<DebugPolyline>& lines) {
    SDL_Renderer* r = WindowRuntime::renderer();
    if (!r || lines.empty()) return;
    float h = static_cast<float>(Application::screenHeight);
    std::vector<SDL_FPoint> pts;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;
        Rect px = cam->pixelRect();
        // SDL counts y from the top, the camera from the bottom: in a window 720 high, a viewport
        // over the lower half starts at 720 - 360 = 360.
        SDL_Rect clip{static_cast<int>(px.x), static_cast<int>(h - px.yMax()), static_cast<int>(px.width),
                      static_cast<int>(px.height)};
        SDL_RenderSetClipRect(r, &clip);
        for (const auto& l : lines) {
            pts.clear();
            for (Vec3 p : l.points) {
                Vec3 s = cam->worldToScreenPoint(p);
                if (s.z <= 0) continue;  // behind the camera
                pts.push_back({s.x, h - s.y});
            }
            // Closes on the first point that was kept, which may not be the polyline's first.
            if (l.closed && !pts.empty()) pts.push_back(pts.front());
            if (pts.size() < 2) continue;
            SDL_SetRenderDrawColor(r, static_cast<Uint8>(l.color.r * 255), static_cast<Uint8>(l.color.g * 255),
                                   static_cast<Uint8>(l.color.b * 255), 230);
            SDL_RenderDrawLinesF(r, pts.data(), static_cast<int>(pts.size()));
        }
    }
    // Without this, later drawing would stay cut to the last camera's viewport.
    SDL_RenderSetClipRect(r, nullptr);
}

} // namespace engine
