/*
 * Passes the points on as one polyline, shifted by the offset but not scaled; with fewer than two
 * points it adds no shape at all.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vec2> pts) {
    if (pts == points_) return;
    points_ = std::move(pts);
    shapeChanged();
}

void EdgeCollider2D::describe(std::vector<ColliderShape2D>& out, Vec2) const {
    if (points_.size() < 2) return;
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Edges;
    s.points.reserve(points_.size());
    for (Vec2 p : points_) s.points.push_back(p + offset());
    out.push_back(std::move(s));
}

} // namespace engine
