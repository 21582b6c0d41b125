/*
 * Keeps a registry of enabled cameras and converts points between world, view, viewport and screen
 * space. World points go through worldToView and viewToNdc to viewport coordinates, and pixelRect
 * then places them in the target; the way back undoes these steps in reverse order. In view,
 * viewport and screen space z stays the distance along the camera's forward axis, which is what
 * lets a perspective point be turned back into a world point. Rays and the sphere test rest on the
 * same conversions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {
std::vector<Camera*>& registry() {
    static std::vector<Camera*> r;
    return r;
}
uint64_t g_order = 0;
} // namespace

void Camera::onEnable() {
    RenderPipeline::install();
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) {
        // A camera enabled again after being disabled takes a new number, so it moves behind the
        // others of equal depth.
        order_ = ++g_order;
        r.push_back(this);
    }
}

void Camera::onDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : registry()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    // The fallback follows registry order, not depth; with no enabled camera the result is null.
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (c->alive() && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->order_ < b->order_;
    });
    return out;
}

Vec2 Camera::targetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Application::screenWidth), float(Application::screenHeight)};
}

Rect Camera::pixelRect() const {
    Vec2 s = targetSize();
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::worldToView(Vec3 w) const {
    const Transform* t = transform();
    return t->rotation().inverse() * (w - t->position());
}

Vec3 Camera::viewToWorld(Vec3 v) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * v;
}

// Divides by the half extent of the view at the point's depth: at a 90 degree field of view th is
// 1, so y = 2 at z = 4 gives 0.5. Depths near zero become 1e-6 to avoid dividing by zero. A
// negative z is kept and flips the signs of x and y, so callers must check z themselves.
Vec2 Camera::viewToNdc(Vec3 v) const {
    if (orthographic) {
        float h = std::max(orthographicSize, 1e-6f);
        return {v.x / (h * aspect()), v.y / h};
    }
    float th = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    return {v.x / (z * th * aspect()), v.y / (z * th)};
}

Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    Vec3 v = worldToView(w);
    Vec2 n = viewToNdc(v);
    return {n.x * 0.5f + 0.5f, n.y * 0.5f + 0.5f, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    Vec3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
    } else {
        float th = std::tan(fieldOfView * 0.5f * kDeg2Rad);
        // At vp.z = 0 this vector is zero, so the result is the camera's own position whatever x
        // and y are.
        view = {nx * vp.z * th * aspect(), ny * vp.z * th, vp.z};
    }
    return viewToWorld(view);
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const { return viewportToScreenPoint(worldToViewportPoint(w)); }
Vec3 Camera::screenToWorldPoint(Vec3 s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }

Ray Camera::viewportPointToRay(Vec3 vp) const {
    Ray r;
    if (orthographic) {
        r.origin = viewportToWorldPoint({vp.x, vp.y, nearClipPlane});
        r.direction = transform()->forward().normalized();
    } else {
        r.origin = viewportToWorldPoint({vp.x, vp.y, nearClipPlane});
        // Depth 1 is used instead of the near plane because a near plane at 0 would put the point
        // on the camera and leave no direction.
        r.direction = (viewportToWorldPoint({vp.x, vp.y, 1}) - transform()->position()).normalized();
    }
    return r;
}

Ray Camera::screenPointToRay(Vec3 s) const { return viewportPointToRay(screenToViewportPoint(s)); }

bool Camera::sphereVisible(Vec3 c, float radius) const {
    Vec3 v = worldToView(c);
    if (v.z + radius < nearClipPlane || v.z - radius > farClipPlane) return false;
    if (orthographic) {
        float hy = orthographicSize, hx = orthographicSize * aspect();
        return std::fabs(v.x) <= hx + radius && std::fabs(v.y) <= hy + radius;
    }
    float th = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // A centre behind the camera would make the half extents negative, so its depth is held just
    // above zero.
    float z = std::max(v.z, 1e-4f);
    // Loose test: the sphere's extent at its own depth.
    float slack = radius * std::sqrt(1 + th * th * aspect() * aspect());
    // The root turns distance from a slanted side plane into distance along the axis: with th = 1,
    // a sphere of radius 1 may lie 1.41 beyond the edge.
    return std::fabs(v.x) <= z * th * aspect() + slack && std::fabs(v.y) <= z * th + radius * std::sqrt(1 + th * th);
}

} // namespace engine
