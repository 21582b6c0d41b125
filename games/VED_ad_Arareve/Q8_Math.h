#pragma once
// The two vector steps the road and everything on it use.
#include <cmath>

#include "engine/core/Math.h"

namespace Q8 {

// From `from` towards `to` by at most maxDelta, never past it.
inline engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxDelta) {
    const engine::Vec3 d = to - from;
    const float len = d.length();
    if (len <= maxDelta || len == 0) return to;
    return from + d * (maxDelta / len);
}

// Spherical interpolation of two points seen as vectors from the origin: the direction turns
// along the great circle, the length is interpolated linearly. t is clamped to 0..1.
inline engine::Vec3 slerpVector(engine::Vec3 a, engine::Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float la = a.length(), lb = b.length();
    if (la < 1e-6f || lb < 1e-6f) return engine::Vec3::lerp(a, b, t);
    const engine::Vec3 na = a * (1 / la), nb = b * (1 / lb);
    float dot = engine::Vec3::dot(na, nb);
    dot = dot < -1 ? -1 : (dot > 1 ? 1 : dot);
    const float theta = std::acos(dot) * t;
    engine::Vec3 rel = nb - na * dot;
    const float rl = rel.length();
    const engine::Vec3 dir = rl < 1e-6f ? engine::Vec3::lerp(na, nb, t).normalized() : na * std::cos(theta) + rel * (std::sin(theta) / rl);
    return dir * (la + (lb - la) * t);
}

} // namespace Q8
