#include "engine/render/DebugLines.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {

void DebugLines::drawToWindow(const std::vector<DebugPolyline>& lines) {
    SDL_Renderer* r = WindowRuntime::renderer();
    if (!r || lines.empty()) return;
    float h = static_cast<float>(Application::screenHeight);
    std::vector<SDL_FPoint> pts;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;
        Rect px = cam->pixelRect();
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
            if (l.closed && !pts.empty()) pts.push_back(pts.front());
            if (pts.size() < 2) continue;
            SDL_SetRenderDrawColor(r, static_cast<Uint8>(l.color.r * 255), static_cast<Uint8>(l.color.g * 255),
                                   static_cast<Uint8>(l.color.b * 255), 230);
            SDL_RenderDrawLinesF(r, pts.data(), static_cast<int>(pts.size()));
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

} // namespace engine
