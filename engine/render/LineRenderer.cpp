/*
 * Turns a list of points into camera-facing quads, one per segment. draw() takes world points from
 * worldPoints(), spreads width and colour along them and hands all three lists to drawStrip(),
 * which can also be called directly with lists of its own.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<Vec3> LineRenderer::worldPoints() const {
    std::vector<Vec3> w = positions_;
    if (!useWorldSpace)
        for (auto& p : w) p = transform()->transformPoint(p);
    // The first point is repeated to close the loop, so it also counts as the last one and takes
    // the end width and colour there.
    if (loop && w.size() > 2) w.push_back(w.front());
    return w;
}

bool LineRenderer::worldBounds(Vec3& center, float& radius) const {
    auto w = worldPoints();
    if (w.size() < 2) return false;
    Vec3 lo = w[0], hi = w[0];
    for (auto& p : w) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    center = (lo + hi) * 0.5f;
    // Half the box diagonal reaches every point; the larger width is added because the strip
    // extends sideways beyond them.
    radius = (hi - lo).length() * 0.5f + std::max(startWidth, endWidth);
    return true;
}

void LineRenderer::draw(RenderContext& ctx, const Camera& cam) {
    auto w = worldPoints();
    if (w.size() < 2) return;
    std::vector<float> widths(w.size());
    std::vector<Color> cols(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        // Spread by point index, not by distance: three points get t = 0, 0.5 and 1 however far
        // apart they are.
        float t = w.size() > 1 ? float(i) / float(w.size() - 1) : 0;
        widths[i] = lerpf(startWidth, endWidth, t);
        cols[i] = Color::lerp(startColor, endColor, t);
    }
    drawStrip(ctx, cam, w, widths, cols, material);
}

// widths and colors must hold at least as many entries as pts, since they are indexed alike
// without a check.
void LineRenderer::drawStrip(RenderContext& ctx, const Camera& cam, const std::vector<Vec3>& pts, const std::vector<float>& widths,
                             const std::vector<Color>& colors, const Material& mat) {
    size_t n = pts.size();
    if (n < 2) return;
    Vec3 camPos = cam.transform()->position();
    Vec3 fwd = cam.transform()->forward();
    auto side = [&](size_t i) {
        Vec3 d = (i + 1 < n ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1]);
        // Inner points use the direction between both neighbours, so the two quads meeting there
        // share the same edge and leave no gap at a bend.
        if (i > 0 && i + 1 < n) d = (pts[i + 1] - pts[i - 1]);
        Vec3 view = cam.orthographic ? fwd : (pts[i] - camPos);
        Vec3 s = Vec3::cross(d, view).normalized();
        // A segment seen end on has no sideways direction of its own, so one is taken from the
        // camera's forward axis and world up.
        if (s.sqrLength() < 1e-8f) s = Vec3::cross(fwd, Vec3{0, 1, 0}).normalized();
        return s;
    };
    auto tint = [&](const Color& c) {
        return packColor({c.r * mat.color.r, c.g * mat.color.g, c.b * mat.color.b, c.a * mat.color.a});
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        if ((pts[i + 1] - pts[i]).sqrLength() < 1e-12f) continue;
        Vec3 s0 = side(i) * (widths[i] * 0.5f), s1 = side(i + 1) * (widths[i + 1] * 0.5f);
        Vec3 q[4] = {pts[i] - s0, pts[i] + s0, pts[i + 1] + s1, pts[i + 1] - s1};
        Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        uint32_t c0 = tint(colors[i]), c1 = tint(colors[i + 1]);
        uint32_t cols[4] = {c0, c0, c1, c1};
        Vec3 mid = (pts[i] + pts[i + 1]) * 0.5f;
        float depth = Vec3::dot(mid - camPos, fwd);
        (void)depth;
        ctx.addWorldPolygon(mat.texture.get(), q, uv, cols, 4, mat.blend);
    }
}

} // namespace engine
