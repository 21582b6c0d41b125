/*
 * Draws antialiased shapes and text straight into a texture's pixels. Most shapes supply a signed
 * distance function, negative inside, and a loose bounding box; coverage() clips the box, samples
 * the function and passes the result to blend(). polygon() and star() are built from convex(), and
 * text() blends the alpha of a cached font run instead.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Measures to an inner box shrunk by rad, then subtracts rad again, which rounds the corners. For
// a 20 by 10 rectangle with rad 2, the point 10 right of the centre gives q = (2, -3) and 2 + 0 -
// 2 = 0, exactly on the edge.
float sdRoundBox(Vec2 p, Rect r, float rad) {
    Vec2 c = r.center();
    Vec2 h{r.width * 0.5f - rad, r.height * 0.5f - rad};
    Vec2 q{std::fabs(p.x - c.x) - h.x, std::fabs(p.y - c.y) - h.y};
    Vec2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return m.length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
}
float sdConvex(Vec2 p, const std::vector<Vec2>& pts) {
    // Max of signed distances to each edge line (exact inside, close enough outside).
    float d = -1e30f;
    size_t n = pts.size();
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the summed area tells the winding, and multiplying by it makes the edge normals
    // point outward for either point order.
    float sign = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Vec2 e = b - a;
        Vec2 nrm = Vec2{e.y, -e.x}.normalized() * sign;
        d = std::max(d, Vec2::dot(p - a, nrm));
    }
    return d;
}
} // namespace

// Source-over with straight, not premultiplied, alpha, hence the division by the resulting alpha.
// White at coverage 0.5 over opaque black gives mid grey with alpha 1. x and y are not checked
// here, so callers must clip them first.
void Painter::blend(int x, int y, Color c, float cov) {
    if (cov <= 0) return;
    uint32_t& d = t_.pixels()[static_cast<size_t>(y) * t_.width() + x];
    Color dc = unpackColor(d);
    float sa = c.a * std::min(cov, 1.0f);
    float oa = sa + dc.a * (1 - sa);
    if (oa <= 0) return;
    Color o{(c.r * sa + dc.r * dc.a * (1 - sa)) / oa, (c.g * sa + dc.g * dc.a * (1 - sa)) / oa,
            (c.b * sa + dc.b * dc.a * (1 - sa)) / oa, oa};
    d = packColor(o);
}

// Samples at pixel centres and turns distance into coverage over a ramp one pixel wide: -0.5 or
// less is full, 0 is half, 0.5 or more is nothing. The upper bounds are exclusive.
template <class F>
void Painter::coverage(int x0, int y0, int x1, int y1, Color c, F&& sdf) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, t_.width());
    y1 = std::min(y1, t_.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float d = sdf(Vec2{x + 0.5f, y + 0.5f});
            blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    t_.markChanged();
}

void Painter::clear(Color c) { t_.fill(packColor(c)); }

void Painter::gradient(Color from, Color to, bool vertical) {
    int W = t_.width(), H = t_.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Dividing by size - 1 makes the last row or column reach the end colour exactly; a
            // single row or column would divide by zero and takes the start colour.
            float f = vertical ? (H > 1 ? y / float(H - 1) : 0) : (W > 1 ? x / float(W - 1) : 0);
            t_.pixels()[static_cast<size_t>(y) * W + x] = packColor(Color::lerp(from, to, f));
        }
    t_.markChanged();
}

void Painter::circle(Vec2 c, float r, Color col) {
    // The spare pixels leave room for the soft edge and for the truncation to int.
    coverage(int(c.x - r - 2), int(c.y - r - 2), int(c.x + r + 3), int(c.y + r + 3), col,
             [&](Vec2 p) { return Vec2::distance(p, c) - r; });
}

void Painter::ring(Vec2 c, float r, float th, Color col) {
    // The band is centred on r: radius 10 with thickness 4 covers 8 to 12.
    coverage(int(c.x - r - th - 2), int(c.y - r - th - 2), int(c.x + r + th + 3), int(c.y + r + th + 3), col,
             [&](Vec2 p) { return std::fabs(Vec2::distance(p, c) - r) - th * 0.5f; });
}

void Painter::arc(Vec2 c, float r, float th, float a0, float a1, Color col) {
    if (a1 < a0) std::swap(a0, a1);
    float span = a1 - a0;
    coverage(int(c.x - r - th - 2), int(c.y - r - th - 2), int(c.x + r + th + 3), int(c.y + r + th + 3), col, [&](Vec2 p) {
        // Negating y makes angles run counter-clockwise on screen, with 0 to the right.
        float ang = std::atan2(-(p.y - c.y), p.x - c.x) * kRad2Deg;
        // The angle past a0, wrapped into one turn, so arcs may cross 0. From 300 to 420, a point
        // at 30 gives 450, wrapped to 90, which lies within the span of 120.
        float rel = std::fmod(ang - a0 + 720.0f, 360.0f);
        float d = std::fabs(Vec2::distance(p, c) - r) - th * 0.5f;
        if (span >= 360.0f || rel <= span) return d;
        // A huge distance means no coverage, so the ends are cut without a soft edge.
        return 1e9f;
    });
}

void Painter::roundedRect(Rect r, float rad, Color col) {
    // Beyond half the shorter side the inner box would turn negative; a 20 by 10 rectangle is
    // limited to 5 and becomes a pill.
    rad = std::clamp(rad, 0.0f, std::min(r.width, r.height) * 0.5f);
    coverage(int(r.x - 1), int(r.y - 1), int(r.xMax() + 2), int(r.yMax() + 2), col, [&](Vec2 p) { return sdRoundBox(p, r, rad); });
}

void Painter::roundedRectOutline(Rect r, float rad, float th, Color col) {
    rad = std::clamp(rad, 0.0f, std::min(r.width, r.height) * 0.5f);
    // Shifting by half the thickness keeps the outline inside the rectangle: with thickness 4 it
    // runs from the edge to 4 pixels in.
    coverage(int(r.x - 1), int(r.y - 1), int(r.xMax() + 2), int(r.yMax() + 2), col,
             [&](Vec2 p) { return std::fabs(sdRoundBox(p, r, rad) + th * 0.5f) - th * 0.5f; });
}

void Painter::polygon(Vec2 c, float r, int sides, float rot, Color col) {
    sides = std::max(sides, 3);
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        // The added 90 degrees puts the first corner straight up when rot is 0.
        float a = (rot + 90.0f + 360.0f * i / sides) * kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
    }
    convex(pts, col);
}

void Painter::star(Vec2 c, float outer, float inner, int points, float rot, Color col) {
    points = std::max(points, 3);
    // A star is the union of triangles around a centre polygon.
    std::vector<Vec2> core;
    for (int i = 0; i < points; ++i) {
        // Core corners sit half a step off the tips, so each tip stands over the core edge between
        // corners i - 1 and i.
        float a = (rot + 90.0f + 360.0f * (i + 0.5f) / points) * kDeg2Rad;
        core.push_back({c.x + inner * std::cos(a), c.y - inner * std::sin(a)});
    }
    convex(core, col);
    for (int i = 0; i < points; ++i) {
        float a = (rot + 90.0f + 360.0f * i / points) * kDeg2Rad;
        Vec2 tip{c.x + outer * std::cos(a), c.y - outer * std::sin(a)};
        // Adding points before the modulo keeps the index from going negative at i = 0.
        convex({core[(i + points - 1) % points], tip, core[i]}, col);
    }
}

void Painter::convex(const std::vector<Vec2>& pts, Color col) {
    if (pts.size() < 3) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    coverage(int(x0 - 2), int(y0 - 2), int(x1 + 3), int(y1 + 3), col, [&](Vec2 p) { return sdConvex(p, pts); });
}

void Painter::line(Vec2 a, Vec2 b, float th, Color col) {
    float x0 = std::min(a.x, b.x) - th, y0 = std::min(a.y, b.y) - th, x1 = std::max(a.x, b.x) + th, y1 = std::max(a.y, b.y) + th;
    Vec2 ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; the line is then a dot of
    // diameter th.
    float l2 = std::max(ab.sqrLength(), 1e-6f);
    coverage(int(x0 - 1), int(y0 - 1), int(x1 + 2), int(y1 + 2), col, [&](Vec2 p) {
        // Clamping to the segment measures to the nearest end beyond it, which gives round caps.
        float t = std::clamp(Vec2::dot(p - a, ab) / l2, 0.0f, 1.0f);
        return Vec2::distance(p, a + ab * t) - th * 0.5f;
    });
}

void Painter::text(const std::string& utf8, Vec2 center, int size, Color col, bool bold) {
    auto run = Fonts::renderRun(utf8, size, FontStyle{bold, false});
    // Empty text or no usable font leaves the texture untouched.
    if (!run) return;
    int ox = static_cast<int>(std::lround(center.x - run->width() * 0.5f));
    int oy = static_cast<int>(std::lround(center.y - run->height() * 0.5f));
    for (int y = 0; y < run->height(); ++y)
        for (int x = 0; x < run->width(); ++x) {
            int tx = ox + x, ty = oy + y;
            // This path bypasses coverage(), so it has to clip each pixel itself before calling
            // blend().
            if (tx < 0 || ty < 0 || tx >= t_.width() || ty >= t_.height()) continue;
            float cov = (run->pixel(x, y) >> 24) / 255.0f;
            blend(tx, ty, col, cov);
        }
    t_.markChanged();
}

} // namespace engine
