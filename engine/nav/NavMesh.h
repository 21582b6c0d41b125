#pragma once
// The navigation mesh the agents walk on: one at a time, baked by NavMeshSurface::buildNavMesh
// (when a scene is built) and gone with the surface that baked it or with the engine reset.
// A map in the x-y plane (seen from a camera looking along +z) is walked in that plane: the
// mesh's up is then the world's -z, towards the camera.
#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPlane {
    XZ,  // ground in x-z, up +y (3D scenes)
    XY,  // map in x-y, up -z (2D scenes)
};

struct NavMeshHit {
    Vec3 position;      // the point of the mesh nearest to the query
    float distance = 0;
    bool hit = false;
};

class NavMesh {
public:
    static bool hasData();
    static NavMeshPlane plane();
    // The nearest point of the mesh within maxDistance of source (measured in the map's plane
    // and along its up); false (and hit.hit false) when there is none.
    static bool samplePosition(Vec3 source, NavMeshHit& hit, float maxDistance);
    static void removeAllNavMeshData();
};

} // namespace engine
