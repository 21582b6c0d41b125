#pragma once
// An axis-aligned box in world space (centre and extents, the half size), as colliders and
// renderers report their bounds. 2D colliders give z the collider's own z and no depth.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    static Bounds minMax(Vec3 lo, Vec3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }

    bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The point of the box nearest to p (p itself when inside).
    Vec3 closestPoint(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    }
    float sqrDistance(Vec3 p) const { return (closestPoint(p) - p).sqrLength(); }
    bool intersects(const Bounds& o) const {
        Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // Grows the box to hold p (or o).
    void encapsulate(Vec3 p) {
        Vec3 lo = min(), hi = max();
        *this = minMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void encapsulate(const Bounds& o) {
        encapsulate(o.min());
        encapsulate(o.max());
    }
    // Grows the size by amount on every axis.
    void expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
