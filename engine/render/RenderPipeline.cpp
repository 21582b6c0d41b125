/*
 * Builds a draw list from the cameras, renderers and registered passes, then shows it in the
 * window or rasterizes it in software. renderFrame(), hooked to the render phase, calls build()
 * and afterwards tells components about visibility changes. A drawn build runs the Prepare passes,
 * then each camera with its world passes, then the overlay passes on top. capture() goes through
 * the same build() without marking visibility. Everything shares one State with no locking, so
 * calls must not overlap between threads.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {

Vec3 RenderPipeline::lightDirection{0.4f, -0.8f, 0.45f};
float RenderPipeline::ambient = 0.45f;

namespace {

struct PassEntry {
    HookId id;
    RenderStage stage;
    int order;
    RenderPipeline::Pass fn;
};

struct State {
    bool installed = false;
    // Pointers are not owned: a renderer has to leave through removeRenderer() before it is
    // destroyed.
    std::vector<Renderer*> renderers;
    std::vector<PassEntry> passes;
    HookId nextPass = 0;
    DrawList frame;
    std::unique_ptr<SdlRenderBackend> sdl;
    bool rasterizeEveryFrame = false;
    std::shared_ptr<Texture> lastFrame;
    RenderStats stats;
    // One list per camera that draws into a texture, kept between frames and handed out in camera
    // order.
    std::vector<DrawList> targetLists;
};
State& st() {
    static State s;
    return s;
}

void runPasses(RenderStage stage, RenderContext* ctx, const Camera* cam) {
    // The functions are copied first, so a pass can add or remove passes while running without
    // breaking the loop; the change counts from the next run of the stage.
    std::vector<RenderPipeline::Pass> fns;
    for (auto& p : st().passes)
        if (p.stage == stage) fns.push_back(p.fn);
    for (auto& f : fns) f(ctx, cam);
}

ClipRect viewportClip(const Camera& cam, int h) {
    Rect r = cam.pixelRect();
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    // Cameras have y up and clips have y down, so the top comes from yMax: with h = 600, r.y = 100
    // and yMax = 400 the clip spans 200 to 500. Rounding edges rather than sizes lets adjoining
    // viewports share a border.
    int y0 = h - static_cast<int>(std::lround(r.yMax())), y1 = h - static_cast<int>(std::lround(r.y));
    return {x0, y0, x1, y1};
}

// Headless frames nobody looks at: only which renderers each camera sees.
void markVisible(const Camera& cam) {
    for (Renderer* r : st().renderers) {
        if (!r->alive() || !r->isActiveAndEnabled()) continue;
        // The mask has one bit per layer; & 31 keeps the shift in range, since shifting a 32-bit
        // value by 32 or more is undefined.
        if (!(cam.cullingMask & (1u << (static_cast<unsigned>(r->gameObject()->layer()) & 31u)))) continue;
        Vec3 c;
        float rad = 0;
        if (r->worldBounds(c, rad) && cam.sphereVisible(c, rad)) r->seen_ = true;
    }
}

void drawCamera(DrawList& list, const Camera& cam, bool mark) {
    list.setClip(viewportClip(cam, list.height()));
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
        Color bg = cam.backgroundColor;
        bg.a = 1;
        list.clear(packColor(bg));
    }
    RenderContext ctx(list, &cam, true);
    Vec3 camPos = cam.transform()->position();
    Vec3 fwd = cam.transform()->forward();
    for (Renderer* r : st().renderers) {
        if (!r->alive() || !r->isActiveAndEnabled()) continue;
        GameObject* go = r->gameObject();
        if (!(cam.cullingMask & (1u << (static_cast<unsigned>(go->layer()) & 31u)))) continue;
        Vec3 c;
        float rad = 0;
        // A renderer that reports no bounds, such as a particle system with no live particles, is
        // neither drawn nor marked as seen.
        if (!r->worldBounds(c, rad)) continue;
        if (!cam.sphereVisible(c, rad)) continue;
        if (mark) r->seen_ = true;
        // The default key uses the depth of the bounds' centre along the view direction; draw()
        // may set finer keys, as the particle system does.
        ctx.setKey(r->sortingLayerID, r->sortingOrder, Vec3::dot(c - camPos, fwd));
        r->draw(ctx, cam);
    }
    runPasses(RenderStage::World, &ctx, &cam);
    // World passes write into the same buffer, so their items sort among the renderers'. Flushing
    // has to come before AfterWorld, whose context writes straight to the list and therefore lands
    // on top.
    ctx.flush();
    RenderContext after(list, &cam, false);
    runPasses(RenderStage::AfterWorld, &after, &cam);
    list.setClip(list.full());
}

void build(DrawList& list, bool mark, bool draw = true) {
    auto& s = st();
    runPasses(RenderStage::Prepare, nullptr, nullptr);
    // Without drawing, the Prepare passes still run and visibility is still worked out, so code
    // that relies on either keeps working headless. World and overlay passes for the screen are
    // skipped.
    if (!draw) {
        list.reset(std::max(Application::screenWidth, 1), std::max(Application::screenHeight, 1));
        size_t targets = 0;
        for (Camera* cam : Camera::allCameras()) {
            if (cam->targetTexture) {
                // Cameras that draw into textures (photos) always draw.
                if (s.targetLists.size() <= targets) s.targetLists.emplace_back();
                DrawList& tl = s.targetLists[targets++];
                tl.reset(cam->targetTexture->width(), cam->targetTexture->height());
                drawCamera(tl, *cam, mark);
                SoftwareRasterizer::render(tl, *cam->targetTexture);
            } else {
                markVisible(*cam);
            }
        }
        return;
    }
    list.reset(std::max(Application::screenWidth, 1), std::max(Application::screenHeight, 1));
    auto cams = Camera::allCameras();
    // Black first, unless the first camera clears the whole screen anyway.
    bool covered = false;
    // Only the first camera without a target texture decides, as the loop ends there.
    for (Camera* c : cams) {
        if (c->targetTexture) continue;
        covered = c->clearFlags == CameraClearFlags::SolidColor && c->rect == Rect(0, 0, 1, 1);
        break;
    }
    if (!covered) list.clear(0xFF000000u);
    s.stats.cameras = cams.size();
    size_t targets = 0;
    for (Camera* cam : cams) {
        if (cam->targetTexture) {
            // A capture passes mark = false and leaves target textures as the last frame drew
            // them.
            if (!mark) continue;
            if (s.targetLists.size() <= targets) s.targetLists.emplace_back();
            DrawList& tl = s.targetLists[targets++];
            tl.reset(cam->targetTexture->width(), cam->targetTexture->height());
            drawCamera(tl, *cam, mark);
            // Rasterized right away, so that cameras later in the order can use this texture with
            // its new contents.
            SoftwareRasterizer::render(tl, *cam->targetTexture);
            continue;
        }
        drawCamera(list, *cam, mark);
    }
    // With no camera and no buffering, overlay passes work in screen pixels and appear in the
    // order they run.
    RenderContext overlay(list, nullptr, false);
    runPasses(RenderStage::Overlay, &overlay, nullptr);
    s.stats.commands = list.commands().size();
    s.stats.triangles = list.triangleCount();
    s.stats.renderers = s.renderers.size();
}

} // namespace

void RenderPipeline::install() {
    auto& s = st();
    // addPass(), addRenderer() and setRasterizeEveryFrame() all come through here, so the hooks
    // must be registered just once.
    if (s.installed) return;
    s.installed = true;
    Engine::addHook(Phase::Render, [] { renderFrame(); });
    // The window's (or the canvas's) contents are lost or reshaped: draw the next frame whole.
    WindowRuntime::sdlEvents().add([](const SDL_Event& ev) {
        // The backend is created by the first frame with a window; before that there is nothing to
        // invalidate.
        if (!st().sdl) return;
        if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
            st().sdl->invalidate();
            return;
        }
        if (ev.type != SDL_WINDOWEVENT) return;
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: st().sdl->invalidate(); break;
        default: break;
        }
    });
    // Shutdown releases textures, lists and the window backend; the passes and the installed flag
    // stay.
    Engine::addHook(Phase::Shutdown, [] {
        auto& s = st();
        s.renderers.clear();
        s.lastFrame.reset();
        s.frame.reset(1, 1);
        s.targetLists.clear();
        s.rasterizeEveryFrame = false;
        s.sdl.reset();
    });
}

HookId RenderPipeline::addPass(RenderStage stage, Pass pass, int order) {
    install();
    auto& s = st();
    PassEntry e{++s.nextPass, stage, order, std::move(pass)};
    // Inserting before the first pass of this stage with a higher order keeps each stage sorted,
    // and equal orders in the order added: a new 0 among 0 and 5 goes between them. Stages may be
    // interleaved in the vector, because runPasses() filters by stage.
    auto pos = std::find_if(s.passes.begin(), s.passes.end(), [&](const PassEntry& p) { return p.stage == stage && p.order > order; });
    s.passes.insert(pos, std::move(e));
    return s.nextPass;
}

void RenderPipeline::removePass(HookId id) {
    auto& p = st().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [id](const PassEntry& e) { return e.id == id; }), p.end());
}

void RenderPipeline::addRenderer(Renderer* r) {
    install();
    auto& v = st().renderers;
    // A second registration is ignored; otherwise the renderer would be drawn twice per camera.
    if (std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
}

void RenderPipeline::removeRenderer(Renderer* r) {
    auto& v = st().renderers;
    v.erase(std::remove(v.begin(), v.end(), r), v.end());
}

void RenderPipeline::buildFrame(DrawList& out) { build(out, false); }

void RenderPipeline::renderFrame() {
    auto& s = st();
    // Reset before building, because being seen by any one camera is enough to set the flag again.
    for (Renderer* r : s.renderers) r->seen_ = false;
    SDL_Renderer* win = WindowRuntime::renderer();
    // Headless frames are drawn only when asked to (capture() draws the current state on demand).
    build(s.frame, true, win || s.rasterizeEveryFrame);
    // Visibility changes, delivered after drawing to every component of the object.
    std::vector<Ref<Renderer>> changed;
    // Callbacks can destroy objects or change component lists, so both the renderers and their
    // components are collected as Refs first and checked again just before use.
    for (Renderer* r : s.renderers)
        if (r->seen_ != r->visible_) changed.emplace_back(r);
    for (auto& ref : changed) {
        Renderer* r = ref.get();
        if (!r) continue;
        r->visible_ = r->seen_;
        bool vis = r->visible_;
        std::vector<Ref<Component>> comps;
        for (auto& c : r->gameObject()->components()) comps.emplace_back(c.get());
        for (auto& c : comps) {
            if (Component* p = c.get()) {
                if (vis) p->onBecameVisible();
                else p->onBecameInvisible();
            }
        }
    }
    if (win) {
        // The backend belongs to one SDL renderer, so a different window renderer needs a new
        // backend.
        if (!s.sdl || s.sdl->renderer() != win) s.sdl = std::make_unique<SdlRenderBackend>(win);
        // A still screen costs no drawing: the window keeps showing the frame it has.
        if (!s.sdl->render(s.frame)) WindowRuntime::skipPresent();
    } else if (s.rasterizeEveryFrame) {
        if (!s.lastFrame) s.lastFrame = std::make_shared<Texture>(1, 1);
        SoftwareRasterizer::render(s.frame, *s.lastFrame);
    }
    // Trims on every 300th frame, about every five seconds at 60 frames per second.
    if (Time::frameCount % 300 == 0) Fonts::trimCache();
}

std::shared_ptr<Texture> RenderPipeline::capture() {
    // A separate list leaves the current frame's list untouched, though the Prepare passes run
    // once more.
    DrawList list;
    build(list, false);
    auto img = std::make_shared<Texture>(list.width(), list.height());
    SoftwareRasterizer::render(list, *img);
    return img;
}

bool RenderPipeline::saveScreenshot(const std::filesystem::path& file) {
    auto img = capture();
    return img && img->savePng(file);
}

std::shared_ptr<Texture> RenderPipeline::readWindowPixels() {
    SDL_Renderer* r = WindowRuntime::renderer();
    if (!r) return nullptr;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    auto img = std::make_shared<Texture>(w, h);
    // The row pitch is w * 4 because ARGB8888 takes four bytes per pixel and the rows are packed.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, img->pixels(), w * 4) != 0) return nullptr;
    // The pixels were written directly, so the texture has to be told that they changed.
    img->markChanged();
    return img;
}

void RenderPipeline::setRasterizeEveryFrame(bool on) {
    install();
    // This matters only without a window: renderFrame() takes the window branch first.
    st().rasterizeEveryFrame = on;
}

// Null until a windowless frame has been rasterized, and again after shutdown. The texture stays
// owned by the State and is reused, so its contents change with later frames.
const Texture* RenderPipeline::lastFrame() { return st().lastFrame.get(); }
RenderStats RenderPipeline::stats() { return st().stats; }

} // namespace engine
