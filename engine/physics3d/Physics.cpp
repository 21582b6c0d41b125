/*
 * Static front for the single physics world: each call fetches it through World::get() and passes
 * the request on, and no state is kept here. The query overloads funnel into one world raycast and
 * one world sphere cast, which fill a list of hits that is returned whole or cut down to its first
 * entry.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

using physics3d::World;

Vec3 Physics::gravity() { return World::get().gravity(); }
void Physics::setGravity(Vec3 g) { World::get().setGravity(g); }
bool Physics::queriesHitTriggers() { return World::get().hitTriggers; }
void Physics::setQueriesHitTriggers(bool on) { World::get().hitTriggers = on; }

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    // The hit is thrown away, so this costs as much as the overload that reports it.
    return raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    // All hits along the ray are gathered even though one is wanted. Taking the front as the
    // nearest relies on the world returning them in order of distance.
    std::vector<RaycastHit> hits;
    World::get().raycast(origin, direction, maxDistance, layerMask, q, hits);
    // On a miss the caller's hit keeps its previous contents, so it is meaningful only after a
    // true result.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction q) {
    // A miss gives an empty list, not an error.
    std::vector<RaycastHit> hits;
    World::get().raycast(origin, direction, maxDistance, layerMask, q, hits);
    return hits;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    return raycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    World::get().sphereCast(origin, radius, direction, maxDistance, layerMask, q, hits);
    return hits;
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                                               QueryTriggerInteraction q) {
    return sphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, q);
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The matrix stores which pairs collide, the opposite of ignore, so the flag is inverted here
    // and again in getIgnoreLayerCollision.
    World::get().matrix.setCollides(layer1, layer2, !ignore);
}

bool Physics::getIgnoreLayerCollision(int layer1, int layer2) { return !World::get().matrix.collides(layer1, layer2); }

// Hands out the live matrix by reference: edits through it change the same data as
// ignoreLayerCollision.
CollisionMatrix& Physics::collisionMatrix() { return World::get().matrix; }

void Physics::syncTransforms() { World::get().sync(); }

void Physics::simulate(float step) { World::get().step(step); }

}  // namespace engine
