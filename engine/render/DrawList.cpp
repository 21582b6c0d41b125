/*
 * Records a frame's clears, rectangles and triangles as commands that point into shared vertex and
 * index arrays. Each add method drops what cannot show, then calls open, which stamps the current
 * clip and exclusion on a command and notes where its data starts. Commands keep the order of the
 * calls, and consecutive triangle batches with equal state are merged. addQuad passes upright,
 * single-coloured quads to addRect, which may in turn replace a texture by a plain colour.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawList::reset(int width, int height) {
    w_ = width;
    h_ = height;
    clip_ = full();
    hasExclude_ = false;
    cmds_.clear();
    verts_.clear();
    idx_.clear();
}

// Merging looks at the last command alone, so drawing order is kept and a command's vertices stay
// contiguous. The exclusion rectangle is compared only while one is set. The returned reference
// lasts until the next command is pushed, so callers finish with it before opening another.
DrawCommand& DrawList::open(DrawCommand::Kind k, const Texture* tex, BlendMode b) {
    if (k == DrawCommand::Kind::Triangles && !cmds_.empty()) {
        DrawCommand& last = cmds_.back();
        if (last.kind == k && last.texture == tex && last.blend == b && last.clip == clip_ && last.hasExclude == hasExclude_ &&
            (!hasExclude_ || last.exclude == exclude_))
            return last;
    }
    DrawCommand c;
    c.kind = k;
    c.texture = tex;
    c.blend = b;
    c.clip = clip_;
    c.hasExclude = hasExclude_;
    c.exclude = exclude_;
    c.firstVertex = static_cast<uint32_t>(verts_.size());
    c.firstIndex = static_cast<uint32_t>(idx_.size());
    cmds_.push_back(c);
    return cmds_.back();
}

void DrawList::clear(uint32_t color) {
    if (clip_.empty()) return;
    DrawCommand& c = open(DrawCommand::Kind::Clear, nullptr, BlendMode::Opaque);
    c.clearColor = color;
}

void DrawList::addRect(const Texture* tex, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       uint32_t color, BlendMode blend) {
    if (clip_.empty() || (color >> 24) == 0) return;
    // Texture coordinates swap along with the corners, so a mirrored rectangle still shows a
    // mirrored image.
    if (x1 < x0) { std::swap(x0, x1); std::swap(u0, u1); }
    if (y1 < y0) { std::swap(y0, y1); std::swap(v0, v1); }
    if (x1 <= clip_.x0 || x0 >= clip_.x1 || y1 <= clip_.y0 || y0 >= clip_.y1) return;
    // A rectangle that samples one uniform patch of its texture (the middle of a nine-slice)
    // is drawn as a plain colour.
    if (tex) {
        int tw = tex->width(), th = tex->height();
        // The 0.001 keeps an end on a texel border from taking in the next texel: at width 64, u
        // from 0.25 to 0.5 covers texels 16 to 31. Clamping keeps the reads inside the texture.
        int tx0 = std::clamp(static_cast<int>(std::min(u0, u1) * tw), 0, tw - 1), tx1 = std::clamp(static_cast<int>(std::max(u0, u1) * tw - 0.001f), 0, tw - 1);
        int ty0 = std::clamp(static_cast<int>(std::min(v0, v1) * th), 0, th - 1), ty1 = std::clamp(static_cast<int>(std::max(v0, v1) * th - 0.001f), 0, th - 1);
        // The limit of 16 texels bounds the cost of this check for each rectangle.
        if ((tx1 - tx0 + 1) * (ty1 - ty0 + 1) <= 16) {
            uint32_t p = tex->pixel(tx0, ty0);
            bool uniform = true;
            for (int y = ty0; y <= ty1 && uniform; ++y)
                for (int x = tx0; x <= tx1 && uniform; ++x) uniform = tex->pixel(x, y) == p;
            if (uniform) {
                // Multiplies one 8-bit channel with rounding: 128 and 128 give (16384 + 127) / 255
                // = 64, and 255 leaves the other value unchanged.
                auto mul = [](uint32_t a, uint32_t b, int s) { return (((a >> s) & 255) * ((b >> s) & 255) + 127) / 255; };
                color = (mul(p, color, 24) << 24) | (mul(p, color, 16) << 16) | (mul(p, color, 8) << 8) | mul(p, color, 0);
                if ((color >> 24) == 0) return;
                tex = nullptr;
            }
        }
    }
    DrawCommand& c = open(DrawCommand::Kind::Rect, tex, blend);
    // Two opposite corners describe the whole rectangle, so no indices are written.
    verts_.push_back({x0, y0, u0, v0, color});
    verts_.push_back({x1, y1, u1, v1, color});
    c.vertexCount = 2;
}

void DrawList::addTriangles(const Texture* tex, const DrawVertex* v, int nv, const uint32_t* idx, int ni, BlendMode blend) {
    if (clip_.empty() || nv <= 0) return;
    DrawCommand& c = open(DrawCommand::Kind::Triangles, tex, blend);
    // Counts the vertices a merged command already holds, so that stored indices are positions in
    // the whole vertex array: if the command starts at 10 and holds 4, incoming index 2 becomes
    // 16.
    uint32_t base = static_cast<uint32_t>(verts_.size()) - c.firstVertex;
    verts_.insert(verts_.end(), v, v + nv);
    c.vertexCount += static_cast<uint32_t>(nv);
    if (idx) {
        for (int i = 0; i < ni; ++i) idx_.push_back(c.firstVertex + base + idx[i]);
        c.indexCount += static_cast<uint32_t>(ni);
    } else {
        // Without an index list the vertices are used in the order given.
        for (int i = 0; i < nv; ++i) idx_.push_back(c.firstVertex + base + static_cast<uint32_t>(i));
        c.indexCount += static_cast<uint32_t>(nv);
    }
}

void DrawList::addQuad(const Texture* tex, const DrawVertex q[4], BlendMode blend) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    bool oneColor = q[0].color == q[1].color && q[1].color == q[2].color && q[2].color == q[3].color;
    // A rectangle carries a single colour, so quads with differing corner colours must stay
    // triangles.
    if (oneColor) {
        // Either edge order: (0-1 vertical, 1-2 horizontal) or (0-1 horizontal, 1-2 vertical).
        bool a = same(q[0].x, q[1].x) && same(q[2].x, q[3].x) && same(q[1].y, q[2].y) && same(q[0].y, q[3].y) &&
                 same(q[0].u, q[1].u) && same(q[2].u, q[3].u) && same(q[1].v, q[2].v) && same(q[0].v, q[3].v);
        bool b = same(q[0].y, q[1].y) && same(q[2].y, q[3].y) && same(q[1].x, q[2].x) && same(q[0].x, q[3].x) &&
                 same(q[0].v, q[1].v) && same(q[2].v, q[3].v) && same(q[1].u, q[2].u) && same(q[0].u, q[3].u);
        // Positions and texture coordinates had to line up on the same edges; a quad with a turned
        // image fails both tests, since corners 0 and 2 alone could not express the turn.
        if (a || b) {
            addRect(tex, q[0].x, q[0].y, q[2].x, q[2].y, q[0].u, q[0].v, q[2].u, q[2].v, q[0].color, blend);
            return;
        }
    }
    // Splits the quad along the diagonal from corner 0 to corner 2.
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(tex, q, 4, idx, 6, blend);
}

} // namespace engine
