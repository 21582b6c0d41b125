/*
 * Drops time-stamped points behind the object in update and turns them into a coloured strip in
 * draw. Points are appended as time passes, so the oldest comes first and back() is the latest.
 * The strip's width and colour come from each point's age at draw time, so nothing but position
 * and time is stored.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::update() {
    double now = Time::time;
    // Expiry runs before the emitting test so that a trail switched off still runs out. Here
    // `time` is the lifetime member: at 1, a point dropped at 3.0 is kept up to 4.0.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.t > time; }), points_.end());
    if (!emitting) return;
    Vec3 pos = transform()->position();
    if (points_.empty() || Vec3::distance(points_.back().p, pos) >= minVertexDistance) points_.push_back({pos, now});
}

bool TrailRenderer::worldBounds(Vec3& center, float& radius) const {
    if (points_.empty()) return false;
    Vec3 lo = points_[0].p, hi = lo;
    for (auto& q : points_) {
        lo = {std::min(lo.x, q.p.x), std::min(lo.y, q.p.y), std::min(lo.z, q.p.z)};
        hi = {std::max(hi.x, q.p.x), std::max(hi.y, q.p.y), std::max(hi.z, q.p.z)};
    }
    center = (lo + hi) * 0.5f;
    // Half the box diagonal reaches every corner, and startWidth pads for the strip's thickness. A
    // 3 by 4 box with width 0.2 gives 2.5 + 0.2 = 2.7.
    radius = (hi - lo).length() * 0.5f + startWidth;
    return true;
}

void TrailRenderer::draw(RenderContext& ctx, const Camera& cam) {
    std::vector<Vec3> pts;
    std::vector<float> widths;
    std::vector<Color> cols;
    double now = Time::time;
    for (auto& q : points_) {
        // Age runs from 0 for a new point to 1 at expiry. With a lifetime of 2, a point dropped
        // 0.5 s ago has age 0.25, so widths 0.2 to 0 give 0.15. A lifetime of zero skips the
        // division and counts as fully aged.
        float age = time > 0 ? static_cast<float>((now - q.t) / time) : 1.0f;
        age = clamp01(age);
        pts.push_back(q.p);
        widths.push_back(lerpf(startWidth, endWidth, age));
        cols.push_back(Color::lerp(startColor, endColor, age));
    }
    // The newest point follows the object.
    if (emitting && !pts.empty()) {
        // This end point is only drawn, not stored, so it closes the gap of up to
        // minVertexDistance without adding to points_.
        pts.push_back(transform()->position());
        widths.push_back(startWidth);
        cols.push_back(startColor);
    }
    LineRenderer::drawStrip(ctx, cam, pts, widths, cols, material);
}

} // namespace engine
