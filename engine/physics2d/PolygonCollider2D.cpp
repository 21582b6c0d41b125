/*
 * Holds a collider's outline as a list of paths and turns them into convex pieces on request.
 * Edits through setPath or a changed path count end in shapeChanged(), while describe() reads the
 * paths, adds the offset and emits whole convex outlines or triangles.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/Geometry2D.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<Vec2>& PolygonCollider2D::points() const { return getPath(0); }

void PolygonCollider2D::setPoints(std::vector<Vec2> pts) { setPath(0, std::move(pts)); }

void PolygonCollider2D::setPathCount(int n) {
    if (n < 0 || n == pathCount()) return;
    paths_.resize(static_cast<size_t>(n));
    shapeChanged();
}

// The shared empty vector lets a reference be returned even when no path exists, as after
// setPathCount(0).
const std::vector<Vec2>& PolygonCollider2D::getPath(int i) const {
    static const std::vector<Vec2> none;
    return i >= 0 && i < pathCount() ? paths_[static_cast<size_t>(i)] : none;
}

void PolygonCollider2D::setPath(int i, std::vector<Vec2> pts) {
    if (i < 0) return;
    // Setting path 3 when only path 0 exists grows the list to four; paths 1 and 2 stay empty and
    // describe() skips them.
    if (i >= pathCount()) paths_.resize(static_cast<size_t>(i) + 1);
    paths_[static_cast<size_t>(i)] = std::move(pts);
    shapeChanged();
}

void PolygonCollider2D::describe(std::vector<ColliderShape2D>& out, Vec2) const {
    constexpr size_t kMaxConvex = 8;  // the most vertices one world polygon takes
    for (const auto& path : paths_) {
        std::vector<Vec2> pts;
        pts.reserve(path.size());
        for (Vec2 p : path) pts.push_back(p + offset());
        if (pts.size() < 3) continue;
        if (pts.size() <= kMaxConvex && geometry2d::isConvex(pts)) {
            out.push_back({ColliderShape2D::Kind::Polygon, std::move(pts), {}, 0});
            continue;
        }
        std::vector<Vec2> tris = geometry2d::triangulate(std::move(pts));
        // Each three consecutive points form one triangle, so six points give two.
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            out.push_back({ColliderShape2D::Kind::Polygon, {tris[t], tris[t + 1], tris[t + 2]}, {}, 0});
    }
}

} // namespace engine
