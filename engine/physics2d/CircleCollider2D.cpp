/*
 * Describes one circle whose centre stays in unscaled local space while its radius is already
 * scaled; a changed radius rebuilds the fixtures when attached.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.center = offset();
    s.radius = radius_ * std::max(absScale.x, absScale.y);
    out.push_back(std::move(s));
}

} // namespace engine
