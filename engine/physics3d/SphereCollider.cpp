/*
 * Builds a Bullet sphere and its world bounds from a radius scaled by the largest axis; both
 * setters report changes through geometryChanged.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

void SphereCollider::setCenter(Vec3 c) {
    center_ = c;
    geometryChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    geometryChanged();
}

float SphereCollider::scaledRadius(Vec3 s) const {
    // Signs are dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void SphereCollider::buildShape(Vec3 scale, physics3d::ShapeParts& out) const {
    // The floor keeps a zero radius or scale from giving a zero-sized shape.
    out.shape = std::make_unique<btSphereShape>(std::max(scaledRadius(scale), 0.0005f));
}

Bounds SphereCollider::shapeBounds(Vec3 position, Quat, Vec3 scale) const {
    float r = scaledRadius(scale);
    return Bounds(position, Vec3{r, r, r} * 2.0f);
}

}  // namespace engine
