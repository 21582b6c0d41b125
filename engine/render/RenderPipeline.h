#pragma once
// The frame's drawing. In the render phase: preparation passes (UI layout), then for every
// camera in depth order its world renderers and world-space canvases sorted back to front,
// then the camera's screen-space canvases, then the overlay canvases; then the visibility
// callbacks. The window runtime's SDL renderer shows the result. Headless frames only lay out
// and track visibility (cameras with a target texture still draw); capture() draws the current
// state into an image on demand (PNG screenshots), or setRasterizeEveryFrame(true) draws each.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Renderer;

enum class RenderStage {
    Prepare,     // before drawing (layout); context and camera are null
    World,       // per camera, buffered and sorted with the world renderers
    AfterWorld,  // per camera, after its world (screen-space camera canvases)
    Overlay,     // once, over everything (screen-space overlay canvases); camera null
};

struct RenderStats {
    size_t commands = 0, triangles = 0, renderers = 0, cameras = 0;
};

class RenderPipeline {
public:
    using Pass = std::function<void(RenderContext*, const Camera*)>;

    // Registers the render and shutdown hooks (idempotent). Renderers and canvases call it.
    static void install();
    static HookId addPass(RenderStage stage, Pass pass, int order = 0);
    static void removePass(HookId id);

    static void addRenderer(Renderer* r);
    static void removeRenderer(Renderer* r);

    // Builds the frame's draw list (what the render phase does, without callbacks or output).
    static void buildFrame(DrawList& out);
    // The current state drawn by the software rasterizer at the screen size.
    static std::shared_ptr<Texture> capture();
    static bool saveScreenshot(const std::filesystem::path& file);
    // The window's back buffer as the SDL renderer drew it (valid after the render phase and
    // before the frame is presented); nullptr without a window.
    static std::shared_ptr<Texture> readWindowPixels();
    // Headless: rasterize every frame into lastFrame() (off by default; capture() draws on demand).
    static void setRasterizeEveryFrame(bool on);
    static const Texture* lastFrame();
    static RenderStats stats();

    // Flat shading of meshes: direction the light travels, and the ambient share.
    static Vec3 lightDirection;
    static float ambient;

private:
    static void renderFrame();
};

} // namespace engine
