#pragma once
// An open line through its points (two or more), solid from both sides; its points can
// change every frame. The default runs from (-0.5, 0) to (0.5, 0).
#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    QV_CLONABLE(EdgeCollider2D)
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> pts);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
    void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace engine
