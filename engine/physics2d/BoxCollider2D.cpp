/*
 * Keeps a box's size and describes the box as one polygon around the offset.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::describe(std::vector<ColliderShape2D>& out, Vec2) const {
    Vec2 h = size_ * 0.5f, o = offset();
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Polygon;
    // Counter-clockwise: size (2, 1) spans 1 and 0.5 either side.
    s.points = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
}

} // namespace engine
