/*
 * Appends quads and triangle lists to shared vertex and index arrays, and records which range of
 * those arrays each run of equal texture and kind covers.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

// Only the last section is compared, so textures A, B, A give three sections and the order of
// insertion is kept.
UIMesh::Section& UIMesh::section(const TexturePtr& tex, bool quads) {
    if (sections.empty() || sections.back().texture != tex || sections.back().quads != quads) {
        Section s;
        s.texture = tex;
        s.quads = quads;
        s.firstVertex = static_cast<uint32_t>(verts.size());
        s.firstIndex = static_cast<uint32_t>(idx.size());
        sections.push_back(s);
    }
    return sections.back();
}

void UIMesh::addQuad(const TexturePtr& tex, Rect r, float u0, float v0, float u1, float v1, Color c) {
    UIVertex q[4] = {{{r.xMin(), r.yMin()}, {u0, v1}, c},
                     {{r.xMin(), r.yMax()}, {u0, v0}, c},
                     {{r.xMax(), r.yMax()}, {u1, v0}, c},
                     {{r.xMax(), r.yMin()}, {u1, v1}, c}};
    addQuad(tex, q);
}

void UIMesh::addQuad(const TexturePtr& tex, const UIVertex q[4]) {
    Section& s = section(tex, true);
    // Taken before the insert, so indices count from the start of the whole mesh: with 4 vertices
    // stored, the next quad gets 4, 5, 6, 4, 6, 7.
    uint32_t base = static_cast<uint32_t>(verts.size());
    verts.insert(verts.end(), q, q + 4);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
    s.vertexCount += 4;
    s.indexCount += 6;
}

void UIMesh::addTriangles(const TexturePtr& tex, const std::vector<UIVertex>& v, const std::vector<uint32_t>& i) {
    if (v.empty()) return;
    Section& s = section(tex, false);
    uint32_t base = static_cast<uint32_t>(verts.size());
    verts.insert(verts.end(), v.begin(), v.end());
    for (uint32_t k : i) idx.push_back(base + k);
    s.vertexCount += static_cast<uint32_t>(v.size());
    s.indexCount += static_cast<uint32_t>(i.size());
}

} // namespace engine
