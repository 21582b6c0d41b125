/*
 * Casts a pointer position through a camera into the 2D colliders and reports the hits to the
 * event system. The component is registered with EventSystem between onEnable and onDisable;
 * raycast then picks a camera, queries Physics2D along its ray, sorts the hits by drawing order
 * and appends them to the caller's list.
 */
#include "engine/physics2d/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// registered_ is left out, so a copy starts unregistered and joins through its own onEnable.
Physics2DRaycaster::Physics2DRaycaster(const Physics2DRaycaster& o)
    : Component(o), WorldRaycaster(o), eventMask(o.eventMask), eventCamera(o.eventCamera), priorityValue(o.priorityValue) {}

Physics2DRaycaster::~Physics2DRaycaster() {
    // Covers destruction without a preceding onDisable, which would leave EventSystem holding a
    // dangling pointer.
    if (registered_) EventSystem::removeRaycaster(this);
}

void Physics2DRaycaster::onEnable() {
    EventSystem::addRaycaster(this);
    registered_ = true;
}

void Physics2DRaycaster::onDisable() {
    EventSystem::removeRaycaster(this);
    registered_ = false;
}

Camera* Physics2DRaycaster::camera() const {
    if (Camera* c = eventCamera.get()) return c;
    if (Camera* c = getComponent<Camera>()) return c;
    return Camera::main();
}

void Physics2DRaycaster::raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    Camera* cam = camera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    if (!cam->pixelRect().contains(screenPoint)) return;
    Ray ray = cam->screenPointToRay({screenPoint.x, screenPoint.y, 0});
    auto hits = Physics2D::getRayIntersectionAll(ray, cam->farClipPlane, eventMask & cam->cullingMask);
    // Topmost first; among equals the nearer one.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        const Collider2D* ca = a.collider.get();
        const Collider2D* cb = b.collider.get();
        bool ab = Physics2D::drawsAbove(ca, cb), ba = Physics2D::drawsAbove(cb, ca);
        // Equal answers both ways mean neither is on top, and distance decides.
        if (ab != ba) return ab;
        return a.distance < b.distance;
    });
    for (const RaycastHit2D& h : hits) {
        // The near plane limits perspective cameras only.
        if (h.distance < cam->nearClipPlane && !cam->orthographic) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(h.gameObject());
        r.worldPosition = ray.getPoint(h.distance);
        r.distance = h.distance;
        out.push_back(r);
    }
}

} // namespace engine
