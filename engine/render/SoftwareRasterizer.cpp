/*
 * Draws a draw list into a texture on the CPU, one row at a time. render() sizes the target,
 * bounds each command's clip to it and passes rectangles to drawRect() and index triples to
 * drawTriangle(). Both cover the pixels whose centres lie inside the shape and let clipSpans() cut
 * each row around the exclude rectangle. Pixels are 0xAARRGGBB with colour not premultiplied by
 * alpha. The row loops write without bounds checks and rely on the clip set by render(). Textured
 * rectangles run through templates specialised by blend mode, tint and opacity, while triangles
 * use one general loop.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Divides by 255 without a division, rounding down, for products of two bytes: 255 * 255 = 65025
// gives (65025 + 1 + 254) >> 8 = 255, so full times full stays full.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Half-open: x0 is drawn, x1 is not.
struct Span {
    int x0, x1;
};

// Up to two spans of row y inside the clip and outside the exclude rectangle.
inline int clipSpans(const DrawCommand& c, int y, int x0, int x1, Span out[2]) {
    // Only x is clipped here; the callers have already limited y to the clip.
    x0 = std::max(x0, c.clip.x0);
    x1 = std::min(x1, c.clip.x1);
    if (x0 >= x1) return 0;
    if (!c.hasExclude || y < c.exclude.y0 || y >= c.exclude.y1 || c.exclude.x1 <= x0 || c.exclude.x0 >= x1) {
        out[0] = {x0, x1};
        return 1;
    }
    int n = 0;
    // A row 0..100 with an exclude of 20..60 yields {0,20} and {60,100}. An exclude that covers
    // the whole row yields none.
    if (c.exclude.x0 > x0) out[n++] = {x0, c.exclude.x0};
    if (c.exclude.x1 < x1) out[n++] = {c.exclude.x1, x1};
    return n;
}

inline void blendPixel(uint32_t& d, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t sa, BlendMode mode) {
    uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    switch (mode) {
    case BlendMode::Opaque:
        // The source alpha is ignored and the pixel becomes fully opaque.
        d = (255u << 24) | (sr << 16) | (sg << 8) | sb;
        return;
    case BlendMode::Alpha: {
        if (sa == 255) {
            d = (255u << 24) | (sr << 16) | (sg << 8) | sb;
            return;
        }
        uint32_t ia = 255 - sa;
        dr = div255(sr * sa + dr * ia);
        dg = div255(sg * sa + dg * ia);
        db = div255(sb * sa + db * ia);
        // Coverage accumulates: alpha 128 over an empty pixel gives 128, over an opaque one 128 +
        // 127 = 255.
        da = sa + div255(da * ia);
        break;
    }
    case BlendMode::Additive:
        // Light is added in proportion to the source alpha and stops at 255. The destination's
        // alpha stays as it was.
        dr = std::min(255u, dr + div255(sr * sa));
        dg = std::min(255u, dg + div255(sg * sa));
        db = std::min(255u, db + div255(sb * sa));
        break;
    case BlendMode::Multiply: {
        uint32_t ia = 255 - sa;
        // The source is first faded towards white by its alpha, so alpha 0 multiplies by 255 and
        // changes nothing. A black source at alpha 128 gives the factor 127, which turns 200 into
        // 99.
        dr = div255(dr * div255(sr * sa + 255 * ia));
        dg = div255(dg * div255(sg * sa + 255 * ia));
        db = div255(db * div255(sb * sa + 255 * ia));
        break;
    }
    }
    d = (da << 24) | (dr << 16) | (dg << 8) | db;
}

// One row of a textured rectangle: nearest sampling in 16.16 fixed point.
template <BlendMode Mode, bool Tinted, bool Opaque>
inline void texRow(uint32_t* __restrict row, const uint32_t* __restrict srow, int x0, int x1, int64_t uf, int64_t duf, int TW,
                   uint32_t ca, uint32_t cr, uint32_t cg, uint32_t cb) {
    // row and srow are declared __restrict, so the texture being sampled must not be the target
    // itself.
    for (int x = x0; x < x1; ++x, uf += duf) {
        int sx = static_cast<int>(uf >> 16);
        // Coordinates outside the texture, whether from the vertices or from rounding, repeat the
        // edge texel.
        sx = sx < 0 ? 0 : (sx >= TW ? TW - 1 : sx);
        uint32_t p = srow[sx];
        // With no tint and no transparency a texel simply replaces the pixel, so blending is
        // compiled out.
        if constexpr (Opaque && !Tinted && (Mode == BlendMode::Alpha || Mode == BlendMode::Opaque)) {
            row[x] = p | 0xFF000000u;
            continue;
        }
        uint32_t pa = p >> 24;
        // Fully transparent texels leave the pixel alone, in Opaque mode too.
        if (pa == 0) continue;
        uint32_t pr = (p >> 16) & 255, pg = (p >> 8) & 255, pb = p & 255;
        if constexpr (Tinted) {
            // The tint's alpha scales the texel's, which can round down to nothing.
            pa = div255(pa * ca);
            if (pa == 0) continue;
            pr = div255(pr * cr);
            pg = div255(pg * cg);
            pb = div255(pb * cb);
        }
        if constexpr (Mode == BlendMode::Alpha) {
            if (pa == 255) {
                row[x] = 0xFF000000u | (pr << 16) | (pg << 8) | pb;
                continue;
            }
            // The Alpha formula of blendPixel(), written out to avoid the mode switch; the two
            // must stay in step.
            uint32_t d = row[x], ia = 255 - pa;
            uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
            row[x] = ((pa + div255(da * ia)) << 24) | (div255(pr * pa + dr * ia) << 16) | (div255(pg * pa + dg * ia) << 8) |
                     div255(pb * pa + db * ia);
        } else {
            blendPixel(row[x], pr, pg, pb, pa, Mode);
        }
    }
}

template <BlendMode Mode, bool Tinted, bool Opaque>
void texRect(const DrawCommand& c, const DrawVertex& a, const DrawVertex& b, Texture& t, int px0, int px1, int py0, int py1) {
    const uint32_t col = a.color;
    const uint32_t ca = col >> 24, cr = (col >> 16) & 255, cg = (col >> 8) & 255, cb = col & 255;
    uint32_t* dst = t.pixels();
    const int W = t.width();
    const Texture* tex = c.texture;
    const int TW = tex->width(), TH = tex->height();
    const uint32_t* src = tex->pixels();
    float w = b.x - a.x, h = b.y - a.y;
    // Texels per pixel; drawRect() has made sure that w and h are positive. A texture 4 texels
    // wide over 8 pixels gives du = 0.5: pixel 0 samples at 0.25 (texel 0) and pixel 2 at 1.25
    // (texel 1).
    float du = (b.u - a.u) / w * TW, dv = (b.v - a.v) / h * TH;
    float u0 = a.u * TW, v0 = a.v * TH;
    int64_t duf = static_cast<int64_t>(du * 65536.0f);
    Span spans[2];
    for (int y = py0; y < py1; ++y) {
        // Sampling is at the pixel's centre, hence the half.
        int sy = static_cast<int>(std::floor(v0 + (y + 0.5f - a.y) * dv));
        sy = std::clamp(sy, 0, TH - 1);
        const uint32_t* srow = src + static_cast<size_t>(sy) * TW;
        uint32_t* row = dst + static_cast<size_t>(y) * W;
        int n = clipSpans(c, y, px0, px1, spans);
        for (int s = 0; s < n; ++s) {
            // Computed from the span's own start, so clipping or an exclude rectangle hides part
            // of the image without shifting the rest.
            float uStart = u0 + (spans[s].x0 + 0.5f - a.x) * du;
            texRow<Mode, Tinted, Opaque>(row, srow, spans[s].x0, spans[s].x1, static_cast<int64_t>(uStart * 65536.0f), duf, TW, ca, cr, cg,
                                         cb);
        }
    }
}

// Settles tint and opacity once per rectangle, so the inner loop of texRow() does not have to test
// them for each pixel.
template <BlendMode Mode>
void texRectDispatch(const DrawCommand& c, const DrawVertex& a, const DrawVertex& b, Texture& t, int px0, int px1, int py0, int py1) {
    bool tinted = a.color != 0xFFFFFFFFu;
    bool opaque = c.texture->opaque();
    if (tinted) {
        if ((a.color >> 24) == 255 && opaque) texRect<Mode, true, true>(c, a, b, t, px0, px1, py0, py1);
        else texRect<Mode, true, false>(c, a, b, t, px0, px1, py0, py1);
    } else {
        if (opaque) texRect<Mode, false, true>(c, a, b, t, px0, px1, py0, py1);
        else texRect<Mode, false, false>(c, a, b, t, px0, px1, py0, py1);
    }
}

// Takes a as the top left corner and b as the bottom right; the colour comes from a alone. Edges
// at x 10.5 and 12.5 cover pixels 10 and 11: a centre on the left edge counts and one on the right
// edge does not, so rectangles that share an edge do not both paint the same pixel.
void drawRect(const DrawCommand& c, const DrawVertex& a, const DrawVertex& b, Texture& t) {
    // Pixels whose centres fall inside [x0, x1) x [y0, y1).
    int px0 = static_cast<int>(std::ceil(a.x - 0.5f)), px1 = static_cast<int>(std::ceil(b.x - 0.5f));
    int py0 = static_cast<int>(std::ceil(a.y - 0.5f)), py1 = static_cast<int>(std::ceil(b.y - 0.5f));
    // Rows are limited here, columns later by clipSpans().
    py0 = std::max(py0, c.clip.y0);
    py1 = std::min(py1, c.clip.y1);
    if (py0 >= py1 || px0 >= px1) return;
    // texRect() divides by the width and height.
    if (b.x - a.x <= 0 || b.y - a.y <= 0) return;
    const uint32_t col = a.color;
    const uint32_t ca = col >> 24, cr = (col >> 16) & 255, cg = (col >> 8) & 255, cb = col & 255;
    uint32_t* dst = t.pixels();
    const int W = t.width();
    Span spans[2];
    if (!c.texture) {
        // Nothing of the destination would remain, so whole spans can be filled.
        const bool solid = ca == 255 && (c.blend == BlendMode::Alpha || c.blend == BlendMode::Opaque);
        // The source's share is the same for all pixels, so it is multiplied out once.
        const uint32_t sr = cr * ca, sg = cg * ca, sb = cb * ca, ia = 255 - ca;
        for (int y = py0; y < py1; ++y) {
            int n = clipSpans(c, y, px0, px1, spans);
            uint32_t* row = dst + static_cast<size_t>(y) * W;
            for (int s = 0; s < n; ++s) {
                if (solid) {
                    std::fill(row + spans[s].x0, row + spans[s].x1, col | 0xFF000000u);
                } else if (c.blend == BlendMode::Alpha) {
                    for (int x = spans[s].x0; x < spans[s].x1; ++x) {
                        uint32_t d = row[x];
                        row[x] = ((ca + div255((d >> 24) * ia)) << 24) | (div255(sr + ((d >> 16) & 255) * ia) << 16) |
                                 (div255(sg + ((d >> 8) & 255) * ia) << 8) | div255(sb + (d & 255) * ia);
                    }
                } else {
                    for (int x = spans[s].x0; x < spans[s].x1; ++x) blendPixel(row[x], cr, cg, cb, ca, c.blend);
                }
            }
        }
        return;
    }
    // Turns the runtime blend mode into a template argument.
    switch (c.blend) {
    case BlendMode::Alpha: texRectDispatch<BlendMode::Alpha>(c, a, b, t, px0, px1, py0, py1); break;
    case BlendMode::Additive: texRectDispatch<BlendMode::Additive>(c, a, b, t, px0, px1, py0, py1); break;
    case BlendMode::Multiply: texRectDispatch<BlendMode::Multiply>(c, a, b, t, px0, px1, py0, py1); break;
    case BlendMode::Opaque: texRectDispatch<BlendMode::Opaque>(c, a, b, t, px0, px1, py0, py1); break;
    }
}

struct Plane {
    float a, b, c;  // value = a*x + b*y + c
};

// Fits the linear function that takes the values v0, v1 and v2 at the three vertices. For 0 at
// (0,0), 10 at (10,0) and 0 at (0,10) invDet is 1/100, which gives a = 1, b = 0 and c = 0, so the
// value at x = 5 is 5.
inline Plane plane(float x0, float y0, float v0, float x1, float y1, float v1, float x2, float y2, float v2, float invDet) {
    // Solve for a, b from the two edges.
    float a = ((v1 - v0) * (y2 - y0) - (v2 - v0) * (y1 - y0)) * invDet;
    float b = ((v2 - v0) * (x1 - x0) - (v1 - v0) * (x2 - x0)) * invDet;
    return {a, b, v0 - a * x0 - b * y0};
}

void drawTriangle(const DrawCommand& c, const DrawVertex& p0, const DrawVertex& p1, const DrawVertex& p2, Texture& t) {
    // Twice the signed area. The sign cancels out in plane(), so both windings are drawn.
    float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    // A triangle with almost no area would make invDet huge or infinite.
    if (std::fabs(det) < 1e-6f) return;
    float invDet = 1.0f / det;
    float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    int y0 = std::max(static_cast<int>(std::ceil(minY - 0.5f)), c.clip.y0);
    int y1 = std::min(static_cast<int>(std::ceil(maxY - 0.5f)), c.clip.y1);
    if (y0 >= y1) return;
    // With one colour the four colour planes are neither built nor evaluated.
    const bool oneColor = p0.color == p1.color && p1.color == p2.color;
    auto ch = [](uint32_t col, int s) { return static_cast<float>((col >> s) & 255); };
    Plane pr{}, pg{}, pb{}, pa{}, pu{}, pv{};
    if (!oneColor) {
        pr = plane(p0.x, p0.y, ch(p0.color, 16), p1.x, p1.y, ch(p1.color, 16), p2.x, p2.y, ch(p2.color, 16), invDet);
        pg = plane(p0.x, p0.y, ch(p0.color, 8), p1.x, p1.y, ch(p1.color, 8), p2.x, p2.y, ch(p2.color, 8), invDet);
        pb = plane(p0.x, p0.y, ch(p0.color, 0), p1.x, p1.y, ch(p1.color, 0), p2.x, p2.y, ch(p2.color, 0), invDet);
        pa = plane(p0.x, p0.y, ch(p0.color, 24), p1.x, p1.y, ch(p1.color, 24), p2.x, p2.y, ch(p2.color, 24), invDet);
    }
    const Texture* tex = c.texture;
    int TW = 1, TH = 1;
    const uint32_t* src = nullptr;
    if (tex) {
        TW = tex->width();
        TH = tex->height();
        src = tex->pixels();
        // Scaled to texels beforehand. The interpolation is linear on screen, without perspective
        // correction.
        pu = plane(p0.x, p0.y, p0.u * TW, p1.x, p1.y, p1.u * TW, p2.x, p2.y, p2.u * TW, invDet);
        pv = plane(p0.x, p0.y, p0.v * TH, p1.x, p1.y, p1.v * TH, p2.x, p2.y, p2.v * TH, invDet);
    }
    const uint32_t col = p0.color;
    const uint32_t ca = col >> 24, cr = (col >> 16) & 255, cg = (col >> 8) & 255, cb = col & 255;
    const DrawVertex* v[3] = {&p0, &p1, &p2};
    uint32_t* dst = t.pixels();
    const int W = t.width();
    Span spans[2];
    for (int y = y0; y < y1; ++y) {
        float yc = y + 0.5f;
        // Start values in reversed order: if no edge crosses this row, xl stays above xr and the
        // row is skipped.
        float xl = 1e30f, xr = -1e30f;
        for (int e = 0; e < 3; ++e) {
            const DrawVertex* a = v[e];
            const DrawVertex* b = v[(e + 1) % 3];
            // One end counts as inside and the other as outside, so a vertex exactly on the centre
            // line is not taken twice by the edges passing through it. Horizontal edges never
            // qualify, which keeps the division below from dividing by zero.
            if ((a->y <= yc && b->y > yc) || (b->y <= yc && a->y > yc)) {
                float x = a->x + (yc - a->y) * (b->x - a->x) / (b->y - a->y);
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (xl > xr) continue;
        // The same centre rule as for rectangles: a row from 3.2 to 6.5 covers pixels 3, 4 and 5.
        int xs = static_cast<int>(std::ceil(xl - 0.5f)), xe = static_cast<int>(std::ceil(xr - 0.5f));
        int n = clipSpans(c, y, xs, xe, spans);
        uint32_t* row = dst + static_cast<size_t>(y) * W;
        for (int s = 0; s < n; ++s) {
            for (int x = spans[s].x0; x < spans[s].x1; ++x) {
                float xc = x + 0.5f;
                uint32_t r = cr, g = cg, b = cb, a = ca;
                if (!oneColor) {
                    // Rounding can carry a value slightly past 0 or 255, and converting a negative
                    // float to unsigned is undefined, so the clamp comes before the cast.
                    r = static_cast<uint32_t>(std::clamp(pr.a * xc + pr.b * yc + pr.c, 0.0f, 255.0f));
                    g = static_cast<uint32_t>(std::clamp(pg.a * xc + pg.b * yc + pg.c, 0.0f, 255.0f));
                    b = static_cast<uint32_t>(std::clamp(pb.a * xc + pb.b * yc + pb.c, 0.0f, 255.0f));
                    a = static_cast<uint32_t>(std::clamp(pa.a * xc + pa.b * yc + pa.c, 0.0f, 255.0f));
                }
                if (src) {
                    int sx = std::clamp(static_cast<int>(std::floor(pu.a * xc + pu.b * yc + pu.c)), 0, TW - 1);
                    int sy = std::clamp(static_cast<int>(std::floor(pv.a * xc + pv.b * yc + pv.c)), 0, TH - 1);
                    uint32_t p = src[static_cast<size_t>(sy) * TW + sx];
                    // The texel is multiplied by the vertex colour, channel by channel; white
                    // leaves it unchanged.
                    a = div255(a * (p >> 24));
                    r = div255(r * ((p >> 16) & 255));
                    g = div255(g * ((p >> 8) & 255));
                    b = div255(b * (p & 255));
                }
                // Needed beyond speed: in Opaque mode blendPixel() would paint a fully transparent
                // texel as solid.
                if (a == 0) continue;
                blendPixel(row[x], r, g, b, a, c.blend);
            }
        }
    }
}

} // namespace

void SoftwareRasterizer::render(const DrawList& list, Texture& target) {
    // The target takes the list's size, whatever it had before.
    target.resize(list.width(), list.height());
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    for (const DrawCommand& c : list.commands()) {
        // Clips may reach past the image, and the drawing code indexes rows directly, so the
        // bounded clip is what keeps writes inside the pixel buffer. The helpers receive it
        // through a copy, as the list is const.
        ClipRect clip = c.clip.intersect({0, 0, target.width(), target.height()});
        if (clip.empty()) continue;
        DrawCommand cc = c;
        cc.clip = clip;
        switch (c.kind) {
        case DrawCommand::Kind::Clear:
            for (int y = clip.y0; y < clip.y1; ++y) {
                uint32_t* row = target.pixels() + static_cast<size_t>(y) * target.width();
                std::fill(row + clip.x0, row + clip.x1, c.clearColor);
            }
            break;
        case DrawCommand::Kind::Rect:
            drawRect(cc, verts[c.firstVertex], verts[c.firstVertex + 1], target);
            break;
        case DrawCommand::Kind::Triangles:
            // Indices count from the start of the list's vertices, not the command's. A leftover
            // that does not fill a triple is ignored: 7 indices draw two triangles.
            for (uint32_t i = 0; i + 2 < c.indexCount; i += 3)
                drawTriangle(cc, verts[idx[c.firstIndex + i]], verts[idx[c.firstIndex + i + 1]], verts[idx[c.firstIndex + i + 2]],
                             target);
            break;
        }
    }
    // The pixels were written directly through pixels(), so the texture has to be told once
    // drawing is complete.
    target.markChanged();
}

} // namespace engine
