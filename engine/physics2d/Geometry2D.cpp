/*
 * Builds the polygon helpers on one turn test, cross. The hull and the triangulation both give
 * counter-clockwise output, and both answer with an empty list when fewer than three points are
 * usable.
 */
#include "engine/physics2d/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry2d {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn. For (0,0), (1,0), (0,1)
// it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle; points on its border count as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

float signedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % n];
        // The unit square from (0,0) counter-clockwise adds 0, 1, 1 and 0, which halves to an area
        // of 1.
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool isConvex(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
        // Nearly straight corners have no reliable sign and are passed over; if all are like that,
        // the result is false.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

std::vector<Vec2> convexHull(std::vector<Vec2> pts, float weld) {
    std::vector<Vec2> unique;
    for (Vec2 p : pts) {
        bool near = false;
        for (Vec2 q : unique)
            if ((p - q).sqrLength() < weld * weld) { near = true; break; }
        if (!near) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    std::sort(unique.begin(), unique.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> h(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], unique[i]) <= 0) --k;
        h[k++] = unique[i];
    }
    // The second chain runs back from the last point but one. Starting t above k keeps it from
    // popping the finished lower chain.
    for (size_t i = unique.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], unique[i]) <= 0) --k;
        h[k++] = unique[i];
    }
    // The first point was pushed again at the end: a square leaves k at 5 and keeps 4.
    h.resize(k > 0 ? k - 1 : 0);
    return h.size() >= 3 ? h : std::vector<Vec2>{};
}

std::vector<Vec2> triangulate(std::vector<Vec2> pts) {
    std::vector<Vec2> out;
    if (pts.size() < 3) return out;
    // The ear test below relies on counter-clockwise order.
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<size_t> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < pts.size() * pts.size()) {
        bool clipped = false;
        for (size_t i = 0, n = idx.size(); i < n; ++i) {
            Vec2 a = pts[idx[(i + n - 1) % n]], b = pts[idx[i]], c = pts[idx[(i + 1) % n]];
            if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
            bool inside = false;
            for (size_t j = 0; j < n && !inside; ++j) {
                size_t v = idx[j];
                if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
                // Another remaining corner in or on the triangle means cutting here could cover
                // ground outside the outline.
                inside = inTriangle(pts[v], a, b, c);
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // no ear: a degenerate or crossing outline
    }
    if (idx.size() == 3) {
        Vec2 a = pts[idx[0]], b = pts[idx[1]], c = pts[idx[2]];
        if (cross(a, b, c) > 1e-9f) out.insert(out.end(), {a, b, c});
    }
    return out;
}

} // namespace engine::geometry2d
