#pragma once
// A collider made of a mesh. A convex one is the hull of the mesh's vertices and may sit on
// a moving body; a non-convex one keeps the triangles and is for static colliders and
// kinematic bodies (a dynamic body treats it as convex, with a log line). The mesh can be
// swapped at run time. Without a mesh of its own the collider uses its object's MeshFilter.
#include "engine/physics3d/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    QV_CLONABLE(MeshCollider)

    const MeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(MeshPtr m);
    bool convex() const { return convex_; }
    void setConvex(bool on);

    void awake() override;

protected:
    void buildShape(Vec3 scale, physics3d::ShapeParts& out) const override;
    Bounds shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const override;

private:
    MeshPtr mesh_;
    bool convex_ = false;
};

} // namespace engine
