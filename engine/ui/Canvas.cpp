/*
 * Keeps the list of enabled canvases, sizes and places the root ones, and maps screen points into
 * their rectangles. onEnable() registers a canvas and onDisable() removes it; sortedCanvases()
 * filters and orders that shared list for drawing. updateRootRect() decides where a root lies, in
 * screen pixels or in front of a camera, and screenPointToLocal() relies on the same choice when
 * it picks its ray.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Matrix4x4.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
uint64_t g_order = 0;
}

std::vector<Canvas*>& Canvas::registry() {
    static std::vector<Canvas*> r;
    return r;
}

void Canvas::awake() { UISystem::install(); }

void Canvas::onEnable() {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) {
        // A fresh number at each registration puts a re-enabled canvas after the others of equal
        // sortingOrder.
        order_ = ++g_order;
        r.push_back(this);
    }
    if (isRootCanvas()) updateRootRect();
    RectTransform::markLayoutDirty();
}

void Canvas::onDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Ancestors whose Canvas is disabled are passed over, so a nested canvas becomes a root when the
// ones above it are switched off.
bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    for (; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// The recursion stops at the nearest ancestor that is a root or overrides sorting.
Canvas* Canvas::rootCanvas() const {
    if (isRootCanvas() || overrideSorting) return const_cast<Canvas*>(this);
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return c->rootCanvas();
    return const_cast<Canvas*>(this);
}

// Climbs to the outermost enabled canvas, past overriding ones, because the render mode and camera
// of that root apply to the whole tree.
Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) root = c;
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.get()) return c;
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

bool Canvas::screenPointToLocal(const RectTransform* rt, Vec2 s, Vec2& local) const {
    if (!rt) return false;
    Camera* cam = eventCamera();
    Ray ray;
    if (cam) ray = cam->screenPointToRay({s.x, s.y, 0});
    else ray = {{s.x, s.y, -100000.0f}, {0, 0, 1}};
    // In the rect's own space its plane is z = 0, so the hit is where o.z + t * d.z reaches zero;
    // a ray parallel to the plane has no such t and leaves local untouched.
    Matrix4x4 m = Matrix4x4::trs(rt->position(), rt->rotation(), rt->lossyScale()).inverseAffine();
    Vec3 o = m.multiplyPoint3x4(ray.origin), d = m.multiplyVector(ray.direction);
    if (std::fabs(d.z) < 1e-9f) return false;
    float t = -o.z / d.z;
    Vec3 p = o + d * t;
    local = p.xy();
    return true;
}

std::vector<Canvas*> Canvas::sortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : registry())
        if (c->alive() && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->order_ < b->order_;
    });
    return out;
}

void Canvas::updateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    Vec2 screen{float(std::max(Application::screenWidth, 1)), float(std::max(Application::screenHeight, 1))};
    auto* scaler = gameObject()->getComponent<CanvasScaler>();
    if (renderMode == RenderMode::WorldSpace) {
        // Placed like any object; its size is its own.
        if (rt->drivenByCanvas()) rt->releaseDriven();
        scale_ = 1;
        return;
    }
    Camera* cam = worldCamera.get();
    if (cam && cam->targetTexture) screen = cam->targetSize();
    scale_ = scaler ? scaler->computeScale(screen) : 1.0f;
    Vec2 size{screen.x / scale_, screen.y / scale_};
    if (renderMode == RenderMode::ScreenSpaceCamera && cam) {
        // In front of the camera, scaled so the rectangle covers its view.
        Transform* ct = cam->transform();
        float d = planeDistance;
        float worldH = cam->orthographic ? cam->orthographicSize * 2 : 2 * d * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
        // Dividing by scale_ shrank the rect, so it is multiplied back here: orthographicSize 5,
        // screen height 1920 and scale_ 2 give a 960-unit height times 10 / 1920 * 2, the 10 world
        // units in view.
        float s = worldH / screen.y * scale_;
        Vec3 pos = ct->position() + ct->forward() * d;
        rt->setRotation(ct->rotation());
        Transform* p = rt->parent();
        Vec3 lp = p ? p->inverseTransformPoint(pos) : pos;
        rt->setDrivenRect(size, lp, {s, s, s});
        return;
    }
    // Offsetting by the pivot puts the lower left corner at pixel (0, 0): 1080 x 1920 with a
    // centred pivot gives (540, 960). Camera mode without a camera also ends here.
    rt->setDrivenRect(size, {screen.x * rt->pivot().x, screen.y * rt->pivot().y, 0}, {scale_, scale_, scale_});
}

} // namespace engine
