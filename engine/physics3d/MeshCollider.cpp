/*
 * Builds either a convex hull or a triangle mesh shape from a mesh's vertices, with the object's
 * scale baked into the points. Bounds are computed from the same vertices.
 */
#include "engine/physics3d/MeshCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::awake() {
    // A mesh assigned before awake is kept; the MeshFilter is only a fallback.
    if (!mesh_)
        if (auto* f = getComponent<MeshFilter>()) setSharedMesh(f->mesh);
}

void MeshCollider::setSharedMesh(MeshPtr m) {
    mesh_ = std::move(m);
    geometryChanged();
}

void MeshCollider::setConvex(bool on) {
    if (convex_ == on) return;
    convex_ = on;
    geometryChanged();
}

void MeshCollider::buildShape(Vec3 scale, physics3d::ShapeParts& out) const {
    if (!mesh_ || mesh_->vertices.empty()) return;  // an empty shape: meets nothing
    bool convex = convex_;
    // The caller sets out.convex when the shape has to be convex; the convex_ setting itself stays
    // unchanged.
    if (!convex && out.convex) {
        Log::warning("MeshCollider on '" + name() + "': a moving body needs a convex mesh; using its hull");
        convex = true;
    }
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, so it is done once after the loop
        // instead of for every vertex.
        for (const Vec3& v : mesh_->vertices) hull->addPoint(physics3d::toBt(Vec3::scale(v, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        out.shape = std::move(hull);
        return;
    }
    auto tris = std::make_unique<btTriangleMesh>();
    const auto& vs = mesh_->vertices;
    const auto& ix = mesh_->triangles;
    // An incomplete group at the end is ignored: 7 indices give 2 triangles. A triangle with an
    // index out of range is skipped.
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        if (ix[i] >= vs.size() || ix[i + 1] >= vs.size() || ix[i + 2] >= vs.size()) continue;
        tris->addTriangle(physics3d::toBt(Vec3::scale(vs[ix[i]], scale)), physics3d::toBt(Vec3::scale(vs[ix[i + 1]], scale)),
                          physics3d::toBt(Vec3::scale(vs[ix[i + 2]], scale)));
    }
    if (tris->getNumTriangles() == 0) return;
    // Bullet's shape refers to the triangle data without copying it, so the mesh is handed over in
    // out.mesh and must live as long as the shape.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
    out.mesh = std::move(tris);
}

Bounds MeshCollider::shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return Bounds(position, {});
    Vec3 first = position + rotation * Vec3::scale(mesh_->vertices[0], scale);
    // Starting from a real vertex keeps the collider's origin out of the box when the mesh lies
    // off to one side.
    Bounds b(first, {});
    for (const Vec3& v : mesh_->vertices) b.encapsulate(position + rotation * Vec3::scale(v, scale));
    return b;
}

}  // namespace engine
