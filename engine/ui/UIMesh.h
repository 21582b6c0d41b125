#pragma once
// Geometry of one UI graphic in its rect's local space, in sections that share a texture.
// Quads (four vertices: bottom-left, top-left, top-right, bottom-right) stay quads so that
// unrotated elements draw as fast rectangles.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

struct UIVertex {
    Vec2 pos;
    Vec2 uv;
    Color color = Color::white();
    // Colour replaces the graphic's colour (keeps its alpha) instead of multiplying it.
    bool ownColor = false;
};

class UIMesh {
public:
    struct Section {
        TexturePtr texture;  // null: untextured
        bool quads = true;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
    };

    void clear() {
        verts.clear();
        idx.clear();
        sections.clear();
    }
    bool empty() const { return verts.empty(); }
    // uv rectangle: u0 (left), v0 (top row), u1, v1 (bottom row).
    void addQuad(const TexturePtr& tex, Rect r, float u0, float v0, float u1, float v1, Color c = Color::white());
    void addQuad(const TexturePtr& tex, const UIVertex q[4]);
    void addTriangles(const TexturePtr& tex, const std::vector<UIVertex>& v, const std::vector<uint32_t>& i);

    std::vector<UIVertex> verts;
    std::vector<uint32_t> idx;
    std::vector<Section> sections;

private:
    Section& section(const TexturePtr& tex, bool quads);
};

} // namespace engine
