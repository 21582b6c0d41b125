#pragma once
// One frame's drawing as a list of commands in target pixels (origin top-left, y down):
// clears, axis-aligned textured rectangles (the UI's common case) and triangle lists.
// Both backends (the software rasterizer and the SDL window renderer) consume it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode : uint8_t { Alpha, Additive, Multiply, Opaque };

struct DrawVertex {
    float x = 0, y = 0;  // target pixels, y down
    float u = 0, v = 0;  // 0..1, v = 0 at the texture's top row
    uint32_t color = 0xFFFFFFFF;
};

struct ClipRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open, target pixels
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    ClipRect intersect(const ClipRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    enum class Kind : uint8_t { Clear, Rect, Triangles };
    Kind kind = Kind::Triangles;
    BlendMode blend = BlendMode::Alpha;
    bool hasExclude = false;
    const Texture* texture = nullptr;
    ClipRect clip;
    ClipRect exclude;  // pixels inside are skipped (inverse masks)
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t clearColor = 0;
};

class DrawList {
public:
    void reset(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    void setClip(const ClipRect& c) { clip_ = c.intersect(full()); }
    const ClipRect& clip() const { return clip_; }
    ClipRect full() const { return {0, 0, w_, h_}; }
    void setExclude(bool on, const ClipRect& r = {}) { hasExclude_ = on; exclude_ = r; }
    bool hasExclude() const { return hasExclude_; }
    const ClipRect& exclude() const { return exclude_; }

    // Fills the clip rectangle with a colour (no blending).
    void clear(uint32_t color);
    // v0: top-left corner, v1: bottom-right (uv and colour of v0 used for the whole rect).
    void addRect(const Texture* tex, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 uint32_t color, BlendMode blend = BlendMode::Alpha);
    void addTriangles(const Texture* tex, const DrawVertex* v, int nv, const uint32_t* idx, int ni,
                      BlendMode blend = BlendMode::Alpha);
    // A quad in order bottom-left, top-left, top-right, bottom-right (or any winding); drawn as a
    // rectangle when it is axis-aligned with one colour.
    void addQuad(const Texture* tex, const DrawVertex q[4], BlendMode blend = BlendMode::Alpha);

    const std::vector<DrawCommand>& commands() const { return cmds_; }
    const std::vector<DrawVertex>& vertices() const { return verts_; }
    const std::vector<uint32_t>& indices() const { return idx_; }
    size_t triangleCount() const { return idx_.size() / 3; }

private:
    DrawCommand& open(DrawCommand::Kind k, const Texture* tex, BlendMode b);
    int w_ = 0, h_ = 0;
    ClipRect clip_, exclude_;
    bool hasExclude_ = false;
    std::vector<DrawCommand> cmds_;
    std::vector<DrawVertex> verts_;
    std::vector<uint32_t> idx_;
};

} // namespace engine
