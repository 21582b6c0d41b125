/*
 * Turns a capsule's radius, height and axis into a Bullet capsule and a world bounding box. Both
 * results go through scaled, so the simulated shape and the reported bounds follow the same scale
 * rules.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

void CapsuleCollider::setCenter(Vec3 c) {
    center_ = c;
    geometryChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    geometryChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    geometryChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    geometryChanged();
}

// The radius follows the larger of the two scales across the axis, so the ends stay round. With
// the defaults and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and the segment 2 * 3 - 2 = 4; a
// height below the diameter gives segment 0, a sphere.
void CapsuleCollider::scaled(Vec3 s, float& radius, float& segment) const {
    float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
    float along = direction_ == 0 ? sx : direction_ == 1 ? sy : sz;
    float across = direction_ == 0 ? std::max(sy, sz) : direction_ == 1 ? std::max(sx, sz) : std::max(sx, sy);
    radius = std::fabs(radius_) * across;
    segment = std::max(0.0f, std::fabs(height_) * along - 2 * radius);
}

void CapsuleCollider::buildShape(Vec3 scale, physics3d::ShapeParts& out) const {
    float r, seg;
    scaled(scale, r, seg);
    // A zero scale or radius would otherwise give a capsule without thickness.
    r = std::max(r, 0.0005f);
    if (direction_ == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, seg);
    else if (direction_ == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(r, seg);
    else
        out.shape = std::make_unique<btCapsuleShape>(r, seg);
}

Bounds CapsuleCollider::shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const {
    float r, seg;
    scaled(scale, r, seg);
    Vec3 axis = direction_ == 0 ? Vec3{1, 0, 0} : direction_ == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    Vec3 half = rotation * axis * (seg * 0.5f);
    // Each end is a sphere, which reaches r along every world axis whatever the rotation.
    Vec3 e{std::fabs(half.x) + r, std::fabs(half.y) + r, std::fabs(half.z) + r};
    return Bounds(position, e * 2.0f);
}

}  // namespace engine
