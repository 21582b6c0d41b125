/*
 * Turns a box's local size and centre into a Bullet box shape and a world-space bounding box. The
 * setters only store the value and report it through geometryChanged, while buildShape and
 * shapeBounds work from the stored values and the scale they are given.
 */
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

namespace {
Vec3 absVec(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void BoxCollider::setCenter(Vec3 c) {
    center_ = c;
    geometryChanged();
}

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    geometryChanged();
}

void BoxCollider::buildShape(Vec3 scale, physics3d::ShapeParts& out) const {
    Vec3 h = absVec(Vec3::scale(size_, scale)) * 0.5f;
    // A flat box keeps a sliver of thickness; the margin stays inside the box.
    h = {std::max(h.x, 0.001f), std::max(h.y, 0.001f), std::max(h.z, 0.001f)};
    auto box = std::make_unique<btBoxShape>(physics3d::toBt(h));
    // A quarter of the thinnest half extent: the default unit box gives 0.125, capped to 0.04.
    box->setMargin(std::clamp(std::min({h.x, h.y, h.z}) * 0.25f, 0.0005f, 0.04f));
    out.shape = std::move(box);
}

Bounds BoxCollider::shapeBounds(Vec3 position, Quat rotation, Vec3 scale) const {
    Vec3 h = absVec(Vec3::scale(size_, scale)) * 0.5f;
    // Weighting the absolute world axes by the half extents gives the axis-aligned half size: a
    // unit cube turned 45 degrees about y spans about 1.41 in x and z.
    Vec3 ax = absVec(rotation * Vec3{1, 0, 0}), ay = absVec(rotation * Vec3{0, 1, 0}), az = absVec(rotation * Vec3{0, 0, 1});
    return Bounds(position, (ax * h.x + ay * h.y + az * h.z) * 2.0f);
}

}  // namespace engine
