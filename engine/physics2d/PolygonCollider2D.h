#pragma once
// A polygon given by its outline (one or more paths, convex or not, either winding); a
// concave outline is split into triangles inside the world. The default is a unit square.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    QV_CLONABLE(PolygonCollider2D)
    PolygonCollider2D();

    // The first path.
    const std::vector<Vec2>& points() const;
    void setPoints(std::vector<Vec2> pts);
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void setPathCount(int n);
    // Empty for a path index out of range.
    const std::vector<Vec2>& getPath(int i) const;
    void setPath(int i, std::vector<Vec2> pts);
    void describe(std::vector<ColliderShape2D>& out, Vec2 absScale) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

} // namespace engine
