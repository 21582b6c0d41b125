#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>

namespace engine {

void CapsuleCollider2D::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    if (d == direction_) return;
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider2D::describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const {
    // Worked out in world units along the capsule's own axes, then mapped back to local space.
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float across = vertical ? size_.x * absScale.x : size_.y * absScale.y;
    float along = vertical ? size_.y * absScale.y : size_.x * absScale.x;
    float alongScale = vertical ? absScale.y : absScale.x;
    float acrossScale = vertical ? absScale.x : absScale.y;
    if (alongScale <= 0 || acrossScale <= 0) return;
    float r = across * 0.5f;
    float half = std::max(0.0f, along * 0.5f - r) / alongScale;  // local half length of the straight part
    auto axis = [&](float a, float c) { return vertical ? Vec2{c, a} : Vec2{a, c}; };
    Vec2 o = offset();
    for (float end : {half, -half}) {
        ColliderShape2D cap;
        cap.kind = ColliderShape2D::Kind::Circle;
        cap.center = o + axis(end, 0);
        cap.radius = r;
        out.push_back(std::move(cap));
        if (half <= 0) return;  // a circle: one end is enough
    }
    float w = r / acrossScale;
    ColliderShape2D mid;
    mid.kind = ColliderShape2D::Kind::Polygon;
    mid.points = {o + axis(-half, -w), o + axis(half, -w), o + axis(half, w), o + axis(-half, w)};
    out.push_back(std::move(mid));
}

} // namespace engine
