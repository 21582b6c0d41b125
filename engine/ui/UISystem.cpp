/*
 * Keeps canvas trees laid out, paints them and finds what lies under a screen point. Layout runs
 * first in both paths: a Prepare pass calls it before drawing, and raycastAll calls it before
 * testing. Drawing and raycasting walk the tree the same way, parent before children, carrying a
 * matrix, group state and mask clip downwards, so a change to one walk usually needs its twin in
 * the other. A small static state remembers the last settled layout generation and tree shape,
 * which lets an unchanged UI skip the rebuild.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// builtGen is the layout generation that the last rebuild settled on, and shape is the tree hash
// from the last update; a difference in either leads to a rebuild.
struct State {
    bool installed = false;
    unsigned builtGen = 0;
    int screenW = 0, screenH = 0;
    uint64_t shape = 0;
};
State& st() {
    static State s;
    return s;
}

Matrix4x4 localTRS(const Transform* t) { return Matrix4x4::trs(t->localPosition(), t->localRotation(), t->localScale()); }
Matrix4x4 worldTRS(const Transform* t) { return Matrix4x4::trs(t->position(), t->rotation(), t->lossyScale()); }

// Objects without a rect transform get one shared empty set, so callers can test the parts without
// a null check on the set itself.
const UIParts& partsOf(const GameObject* go) {
    static const UIParts none;
    auto* rt = RectTransform::of(go);
    return rt ? rt->parts() : none;
}

// A nested canvas with its own sorting is left out of its parent's walk and handled as a canvas of
// its own. isRoot marks the object a walk starts from; without it such a canvas would skip itself.
bool overridesSorting(const UIParts& p, bool isRoot) {
    if (isRoot) return false;
    return p.canvas && p.canvas->enabled() && p.canvas->overrideSorting;
}

// Children before their parent, so a parent can sum up sizes its children have already computed.
// An inactive object ends the walk for its whole subtree.
template <class F>
void postOrder(GameObject* go, F&& f) {
    if (!go->activeInHierarchy()) return;
    for (auto& ch : go->children()) postOrder(ch.get(), f);
    f(go);
}
// Parent before its children, so a child is laid out inside a size that is already set.
template <class F>
void preOrder(GameObject* go, F&& f) {
    if (!go->activeInHierarchy()) return;
    f(go);
    for (auto& ch : go->children()) preOrder(ch.get(), f);
}

// Catches up rects with their parents and hashes the tree's shape (active objects and their
// component counts), so that activating, adding or removing things relayouts.
void refreshTree(GameObject* go, uint64_t& shape) {
    if (!go->activeInHierarchy()) return;
    // Xor followed by multiply makes the hash depend on visiting order, so swapping two siblings
    // changes it as well as adding or removing one.
    shape = (shape ^ reinterpret_cast<uintptr_t>(go)) * 1099511628211ull;
    shape = (shape ^ go->components().size()) * 1099511628211ull;
    // Done before descending, because the children's rects are worked out from this one.
    if (auto* rt = RectTransform::of(go)) rt->refresh();
    for (auto& ch : go->children()) refreshTree(ch.get(), shape);
}

// Widths are finished completely before heights are asked for, since a height may depend on the
// final width, as with wrapped text. For each axis, sizes are gathered from the leaves up and then
// assigned from the root down.
void rebuild(GameObject* root) {
    auto elements = [](GameObject* go, bool horizontal) {
        for (auto& c : go->components()) {
            if (!c->enabled()) continue;
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
                if (horizontal) e->calculateLayoutInputHorizontal();
                else e->calculateLayoutInputVertical();
            }
        }
    };
    auto controllers = [](GameObject* go, bool horizontal) {
        // Self controllers (fitters) first, then the groups.
        for (int pass = 0; pass < 2; ++pass)
            for (auto& c : go->components()) {
                if (!c->enabled()) continue;
                // The layout interfaces don't derive from Component, so this casts across to
                // another base of the same object and gives null for components that take no part
                // in layout.
                auto* ctl = dynamic_cast<ILayoutController*>(c.get());
                if (!ctl) continue;
                bool self = dynamic_cast<ILayoutSelfController*>(ctl) != nullptr;
                // Pass 0 takes only self controllers and pass 1 only the others, so each
                // controller runs once per axis.
                if ((pass == 0) != self) continue;
                if (horizontal) ctl->setLayoutHorizontal();
                else ctl->setLayoutVertical();
            }
    };
    postOrder(root, [&](GameObject* go) { elements(go, true); });
    preOrder(root, [&](GameObject* go) { controllers(go, true); });
    postOrder(root, [&](GameObject* go) { elements(go, false); });
    preOrder(root, [&](GameObject* go) { controllers(go, false); });
}

// Gives the upright bounding box of the four projected corners, rounded to whole target pixels. A
// rotated mask therefore clips to its box: a 100 x 100 square turned by 45 degrees, at scale 1,
// clips to about 141 x 141.
ClipRect targetRectOf(const RectTransform* rt, const Matrix4x4& m, RenderContext& ctx) {
    Rect r = rt->rect();
    Vec3 c[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : c) {
        Vec2 t;
        ctx.worldToTarget(m.multiplyPoint3x4(p), t);
        x0 = std::min(x0, t.x);
        y0 = std::min(y0, t.y);
        x1 = std::max(x1, t.x);
        y1 = std::max(y1, t.y);
    }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
            static_cast<int>(std::lround(y1))};
}

// The graphic's colour, its cross fade and the group alpha multiply together: alphas 0.8, 0.5 and
// 0.5 give 0.2. A graphic that ends up practically invisible returns before its mesh is even
// requested.
void emit(Graphic& g, const Matrix4x4& m, float alpha, float pixelScale, RenderContext& ctx) {
    Color gc = g.color();
    Color f = g.crossFade();
    gc = {gc.r * f.r, gc.g * f.g, gc.b * f.b, gc.a * f.a * alpha};
    if (gc.a <= 0.001f) return;
    const UIMesh& mesh = g.mesh(pixelScale);
    if (mesh.empty()) return;
    auto conv = [&](const UIVertex& v, DrawVertex& out) {
        Vec2 t;
        ctx.worldToTarget(m.multiplyPoint3x4({v.pos.x, v.pos.y, 0}), t);
        // An ownColor vertex keeps its own red, green and blue but still fades with the graphic.
        Color c = v.ownColor ? Color{v.color.r, v.color.g, v.color.b, v.color.a * gc.a}
                             : Color{v.color.r * gc.r, v.color.g * gc.g, v.color.b * gc.b, v.color.a * gc.a};
        out = {t.x, t.y, v.uv.x, v.uv.y, packColor(c)};
    };
    // Scratch buffers kept between calls, so that triangle sections don't allocate each time once
    // the buffers have grown.
    thread_local std::vector<DrawVertex> tv;
    thread_local std::vector<uint32_t> ti;
    for (const auto& s : mesh.sections) {
        const Texture* tex = s.texture.get();
        if (s.quads) {
            // Quad sections are read straight from the vertices in fours and their stored indices
            // aren't used, so vertexCount must stay a multiple of 4.
            for (uint32_t q = 0; q < s.vertexCount; q += 4) {
                DrawVertex dv[4];
                for (int k = 0; k < 4; ++k) conv(mesh.verts[s.firstVertex + q + k], dv[k]);
                ctx.addQuad(tex, dv);
            }
        } else {
            tv.resize(s.vertexCount);
            for (uint32_t k = 0; k < s.vertexCount; ++k) conv(mesh.verts[s.firstVertex + k], tv[k]);
            ti.resize(s.indexCount);
            // Mesh indices count from the start of the mesh while tv holds just this section, so
            // they are shifted: in a section starting at vertex 8, index 10 becomes 2.
            for (uint32_t k = 0; k < s.indexCount; ++k) ti[k] = mesh.idx[s.firstIndex + k] - s.firstVertex;
            ctx.addTriangles(tex, tv.data(), static_cast<int>(tv.size()), ti.data(), static_cast<int>(ti.size()));
        }
    }
}

// Paints the object, then its children in order, so later siblings cover earlier ones. Matrix and
// alpha are passed by value down the tree, while the clip lives in the draw list and has to be put
// back before returning.
void drawNode(GameObject* go, const Matrix4x4& parentM, float alpha, bool isRoot, float pixelScale, RenderContext& ctx) {
    if (!go->activeInHierarchy()) return;
    const UIParts& parts = partsOf(go);
    if (overridesSorting(parts, isRoot)) return;  // drawn at its own order
    Transform* t = go->transform();
    // The starting object uses its full world pose, which already includes its ancestors; below
    // it, local poses are multiplied on, so parentM is ignored for the root.
    Matrix4x4 m = isRoot ? worldTRS(t) : parentM * localTRS(t);
    Graphic* g = parts.graphic && parts.graphic->enabled() ? parts.graphic : nullptr;
    Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
    if (CanvasGroup* cg = parts.group; cg && cg->enabled()) alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
    if (alpha <= 0.001f) return;
    // Hiding the mask's graphic only skips its painting; the mask still clips the children below.
    if (g && (!mask || mask->showMaskGraphic)) emit(*g, m, alpha, pixelScale, ctx);
    if (go->children().empty()) return;
    DrawList& list = ctx.list();
    ClipRect savedClip = list.clip();
    bool savedEx = list.hasExclude();
    ClipRect savedExRect = list.exclude();
    if (mask) {
        if (auto* rt = RectTransform::of(go)) {
            ClipRect r = targetRectOf(rt, m, ctx);
            // Intersecting means a nested mask can only narrow the visible area: 0..100 inside the
            // outer mask and 50..150 for the inner one leave 50..100.
            if (mask->inverse) list.setExclude(true, r);
            else list.setClip(savedClip.intersect(r));
        }
    }
    if (!list.clip().empty())
        for (auto& ch : go->children()) drawNode(ch.get(), m, alpha, false, pixelScale, ctx);
    // Runs even when the clip was empty and the children were skipped; otherwise this mask would
    // also cut the siblings drawn next.
    list.setClip(savedClip);
    list.setExclude(savedEx, savedExRect);
}

// State shared by one canvas's whole walk. It is passed by reference so that counter keeps rising
// across branches and gives each visited object a unique index.
struct RayWalk {
    Vec2 screen;
    Ray ray;
    std::vector<UIRaycastHit>* out;
    Canvas* canvas;
    int counter = 0;
};

// Follows drawNode's order and skips the same inactive objects and self-sorting canvases. clip is
// null until a mask is met, and clipInverse says whether the pointer must be outside it instead of
// inside.
void rayNode(GameObject* go, const Matrix4x4& parentM, bool blocks, bool isRoot, const Rect* clip, bool clipInverse, RayWalk& w) {
    if (!go->activeInHierarchy()) return;
    const UIParts& parts = partsOf(go);
    if (overridesSorting(parts, isRoot)) return;
    Transform* t = go->transform();
    Matrix4x4 m = isRoot ? worldTRS(t) : parentM * localTRS(t);
    Graphic* g = parts.graphic && parts.graphic->enabled() ? parts.graphic : nullptr;
    Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
    if (CanvasGroup* cg = parts.group; cg && cg->enabled())
        blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : (blocks && cg->blocksRaycasts);
    // Brings the ray into the object's local space, where its rect lies in the plane z = 0, and
    // solves for the crossing: origin z -100000 and direction z 1 give tt = 100000. A ray parallel
    // to the plane has no crossing and returns false, leaving the outputs unset.
    auto toLocal = [&](Vec2& local, Vec3& world) {
        Matrix4x4 inv = m.inverseAffine();
        Vec3 o = inv.multiplyPoint3x4(w.ray.origin), d = inv.multiplyVector(w.ray.direction);
        if (std::fabs(d.z) < 1e-9f) return false;
        float tt = -o.z / d.z;
        Vec3 p = o + d * tt;
        local = p.xy();
        world = m.multiplyPoint3x4(p);
        return true;
    };
    // Counted for each active object reached, with or without a graphic, so depths may have gaps
    // but still rise in paint order.
    int myIndex = w.counter++;
    bool clipOk = !clip || (clipInverse ? !clip->contains(w.screen) : clip->contains(w.screen));
    if (g && g->raycastTarget && blocks && clipOk) {
        Vec2 local;
        Vec3 world;
        if (toLocal(local, world) && g->raycastLocal(local)) {
            UIRaycastHit h;
            h.gameObject = Ref<GameObject>(go);
            h.graphic = Ref<Graphic>(g);
            h.canvas = Ref<Canvas>(w.canvas);
            h.worldPosition = world;
            h.localPosition = local;
            h.depth = myIndex;
            w.out->push_back(h);
        }
    }
    Rect childClip;
    const Rect* cp = clip;
    bool inv = clipInverse;
    if (mask) {
        if (auto* rt = RectTransform::of(go)) {
            // The mask's rectangle in screen space (overlay) or as seen through the event camera.
            Vec2 local;
            Vec3 world;
            bool inside = toLocal(local, world) && rt->rect().contains(local);
            // Represent the mask as a tiny clip test around the pointer: inside or not.
            childClip = inside ? Rect{w.screen.x - 1, w.screen.y - 1, 2, 2} : Rect{-1e9f, -1e9f, 0, 0};
            if (mask->inverse) {
                inv = true;
            } else {
                inv = false;
                // Being inside an inner mask doesn't help when an outer one has already excluded
                // the pointer.
                if (clip && !clipOk) childClip = Rect{-1e9f, -1e9f, 0, 0};
            }
            // Points at a local of this call, which is valid because the children are walked
            // before it returns.
            cp = &childClip;
        }
    }
    for (auto& ch : go->children()) rayNode(ch.get(), m, blocks, false, cp, inv, w);
}

// Overlay canvases outrank camera ones, which compare by camera depth; a canvas without an event
// camera comes last. Depth is cut to an integer, so 1.2 and 1.7 tie and the sorting order decides.
int cameraRank(const Canvas* c) {
    if (c->renderMode == RenderMode::ScreenSpaceOverlay) return 1 << 20;
    Camera* cam = c->eventCamera();
    return cam ? static_cast<int>(cam->depth) : -(1 << 20);
}

} // namespace

// Repeated calls do nothing, since registering the passes twice would draw each canvas twice. In
// the passes a nested canvas follows its root's render mode, and a camera-space root with no
// camera is drawn in the overlay stage.
void UISystem::install() {
    auto& s = st();
    if (s.installed) return;
    s.installed = true;
    EventSystem::install();
    RenderPipeline::addPass(RenderStage::Prepare, [](RenderContext*, const Camera*) { updateLayout(); });
    RenderPipeline::addPass(RenderStage::Overlay, [](RenderContext* ctx, const Camera*) {
        for (Canvas* c : Canvas::sortedCanvases())
            if (c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay ||
                (c->rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera && !c->rootCanvas()->worldCamera))
                drawCanvas(*c, *ctx);
    });
    RenderPipeline::addPass(RenderStage::AfterWorld, [](RenderContext* ctx, const Camera* cam) {
        for (Canvas* c : Canvas::sortedCanvases()) {
            Canvas* root = c->rootCanvas();
            if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get() == cam) drawCanvas(*c, *ctx);
        }
    });
    RenderPipeline::addPass(RenderStage::World, [](RenderContext* ctx, const Camera* cam) {
        for (Canvas* c : Canvas::sortedCanvases()) {
            Canvas* root = c->rootCanvas();
            if (root->renderMode != RenderMode::WorldSpace) continue;
            // Draws only canvases whose layer bit is in the camera's mask: layer 5 tests bit value
            // 32. The & 31 keeps the shift within the 32-bit range.
            if (!(cam->cullingMask & (1u << (static_cast<unsigned>(c->gameObject()->layer()) & 31u)))) continue;
            Vec3 p = c->transform()->position();
            // The key must be set before drawing. Its distance is measured along the camera's
            // forward axis, so a canvas 10 ahead and 3 to the side counts as 10.
            ctx->setKey(c->sortingLayerID, c->sortingOrder, Vec3::dot(p - cam->transform()->position(), cam->transform()->forward()));
            drawCanvas(*c, *ctx);
        }
    });
    Engine::addHook(Phase::Shutdown, [] {
        st().builtGen = 0;
        Canvas::registry().clear();
    });
}

// The order matters: root rects are set first, then descendants refresh against them, and only
// then is the decision to rebuild made. Nested canvases are skipped in these loops because the
// walk from their root reaches them.
void UISystem::updateLayout() {
    auto& s = st();
    bool screenChanged = s.screenW != Application::screenWidth || s.screenH != Application::screenHeight;
    s.screenW = Application::screenWidth;
    s.screenH = Application::screenHeight;
    (void)screenChanged;
    auto canvases = Canvas::sortedCanvases();
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) c->updateRootRect();
    uint64_t shape = 1469598103934665603ull;
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) refreshTree(c->gameObject(), shape);
    if (shape != s.shape) {
        s.shape = shape;
        RectTransform::markLayoutDirty();
    }
    // Nothing has touched the layout since the last settled state, so the costly passes are
    // skipped.
    if (s.builtGen == RectTransform::layoutGeneration()) return;
    // Two rounds settle layouts whose preferred sizes depend on a parent's new size.
    for (int round = 0; round < 2; ++round) {
        unsigned before = RectTransform::layoutGeneration();
        for (Canvas* c : canvases)
            if (c->isRootCanvas()) rebuild(c->gameObject());
        if (RectTransform::layoutGeneration() == before) break;
    }
    // Read after the rounds, so that changes made by the layout itself don't cause another rebuild
    // on the next call.
    s.builtGen = RectTransform::layoutGeneration();
}

// Rects are refreshed first so the rebuild works from current sizes. The hash is thrown away and
// builtGen is left alone, so the next updateLayout still decides for itself.
void UISystem::forceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->gameObject()) return;
    uint64_t shape = 0;
    refreshTree(rt->gameObject(), shape);
    rebuild(rt->gameObject());
}

void UISystem::drawCanvas(Canvas& c, RenderContext& ctx) {
    float ps = c.rootCanvas()->scaleFactor();
    if (c.rootCanvas()->renderMode == RenderMode::WorldSpace) ps = 1;
    // The pixel scale handed to mesh building never drops below 0.05, even for a canvas whose
    // scale factor is 0. World-space canvases use 1.
    drawNode(c.gameObject(), Matrix4x4::identity(), 1.0f, true, std::max(ps, 0.05f), ctx);
}

// Hits are sorted within each canvas and then appended canvas by canvas, so canvas order outranks
// depth: depth 2 on the top canvas comes before depth 7 on a lower one.
std::vector<UIRaycastHit> UISystem::raycastAll(Vec2 screen) {
    updateLayout();
    auto canvases = Canvas::sortedCanvases();
    // Top-most canvases first: overlay above camera canvases, higher orders first.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        int ra = cameraRank(a->rootCanvas()), rb = cameraRank(b->rootCanvas());
        if (ra != rb) return ra > rb;
        return a->sortingOrder > b->sortingOrder;
    });
    std::vector<UIRaycastHit> all;
    for (Canvas* c : canvases) {
        std::vector<UIRaycastHit> hits;
        RayWalk w;
        w.screen = screen;
        w.out = &hits;
        w.canvas = c;
        Camera* cam = c->eventCamera();
        if (cam) w.ray = cam->screenPointToRay({screen.x, screen.y, 0});
        else w.ray = {{screen.x, screen.y, -100000.0f}, {0, 0, 1}};
        // Blocking from groups above a nested canvas still applies.
        bool blocks = true;
        // Starts at the parent because rayNode applies the canvas's own group itself.
        for (GameObject* p = c->gameObject()->parent(); p; p = p->parent())
            if (auto* cg = p->getComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts) blocks = false;
        rayNode(c->gameObject(), Matrix4x4::identity(), blocks, true, nullptr, false, w);
        std::stable_sort(hits.begin(), hits.end(), [](const UIRaycastHit& a, const UIRaycastHit& b) { return a.depth > b.depth; });
        all.insert(all.end(), hits.begin(), hits.end());
    }
    return all;
}

} // namespace engine
