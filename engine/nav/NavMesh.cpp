/*
 * Static front for the shared NavWorld, answering with defaults when none exists instead of
 * creating one.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace engine {

using nav::NavWorld;

bool NavMesh::hasData() {
    NavWorld* w = NavWorld::existing();
    return w && w->hasMesh();
}

NavMeshPlane NavMesh::plane() {
    NavWorld* w = NavWorld::existing();
    return w ? w->plane() : NavMeshPlane::XZ;
}

bool NavMesh::samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance) {
    // Cleared first so that a caller's reused hit holds no old result when there is no world.
    hit = NavMeshHit{};
    NavWorld* w = NavWorld::existing();
    return w && w->sample(source, maxDistance, hit);
}

void NavMesh::removeAllNavMeshData() {
    if (NavWorld* w = NavWorld::existing()) w->clear();
}

} // namespace engine
