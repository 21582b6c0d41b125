#pragma once
// Marks its object's geometry for the navigation bake: its MeshFilter's mesh when it has one
// (and useMesh is on), else a box of `size` around `center` in the object's local space.
// Walkable geometry is walked on where it faces up (within the surface's slope); not walkable
// geometry blocks (its top and what lies under it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class NavMeshArea { Walkable, NotWalkable };

class NavMeshSource : public Component {
public:
    QV_CLONABLE(NavMeshSource)

    NavMeshArea area = NavMeshArea::Walkable;
    bool useMesh = true;
    Vec3 center{};
    Vec3 size{1, 1, 1};
};

} // namespace engine
