/*
 * Stateless helpers for stepping and turning, which Q1_Mover and Q1_DummyMover call from their
 * updates.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_Motion.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Q1 {

bool samePoint(Vec3 a, Vec3 b) { return (a - b).sqrLength() < 1e-10f; }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 d = to - from;
    const float length = d.length();
    // Returning `to` itself makes samePoint() hold after the last step; the zero test prevents a
    // division by zero when maxDistance is negative.
    if (length <= maxDistance || length == 0) return to;
    return from + d / length * maxDistance;
}

Quat facing(Vec3 direction, float offsetDegrees) {
    const float angle = std::atan2(direction.y, direction.x) * kRad2Deg;
    return Quat::angleAxis(angle + offsetDegrees, {0, 0, 1});
}

Quat blendRotation(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Quat::dot(from, to) < 0) to = {-to.x, -to.y, -to.z, -to.w};
    return Quat{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                from.w + (to.w - from.w) * t}
        .normalized();
}

Quat slerpRotation(Quat from, Quat to, float t) { return Quat::slerp(from, to, std::clamp(t, 0.0f, 1.0f)); }

// The dot is the cosine of half the angle between them, so this allows about 0.16 degrees.
bool sameRotation(Quat a, Quat b) { return std::fabs(Quat::dot(a, b)) > 0.999999f; }

} // namespace Q1
