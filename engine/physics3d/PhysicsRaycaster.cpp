/*
 * Turns a pointer position into a ray through a camera and hands the 3D colliders it meets to the
 * event system, which knows this object from onEnable() until onDisable() or destruction.
 */
#include "engine/physics3d/PhysicsRaycaster.h"

#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const {
    if (auto* c = getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void PhysicsRaycaster::raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    Camera* cam = eventCamera();
    if (!cam || !cam->pixelRect().contains(screenPoint)) return;
    Ray ray = cam->screenPointToRay(Vec3{screenPoint.x, screenPoint.y, 0});
    // The clip range along the ray (a perspective ray leaves the far plane sooner off-centre).
    float along = Vec3::dot(ray.direction, cam->transform()->forward());
    // A ray 60 degrees off the forward axis has along = 0.5, so a clip range of 100 needs a length
    // of 200. The lower bound keeps the division from blowing up.
    float length = along > 1e-4f ? (cam->farClipPlane - cam->nearClipPlane) / along : cam->farClipPlane;
    auto hits = Physics::raycastAll(ray, length, eventMask & cam->cullingMask);
    int n = 0;
    for (const RaycastHit& h : hits) {
        if (maxRayIntersections > 0 && n >= maxRayIntersections) break;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(h.gameObject());
        r.worldPosition = h.point;
        r.distance = h.distance;
        out.push_back(r);
        ++n;
    }
}

// Covers destruction without an onDisable() before it, so no pointer to a dead object stays
// registered.
PhysicsRaycaster::~PhysicsRaycaster() { EventSystem::removeRaycaster(this); }

void PhysicsRaycaster::onEnable() { EventSystem::addRaycaster(this); }
void PhysicsRaycaster::onDisable() { EventSystem::removeRaycaster(this); }

} // namespace engine
