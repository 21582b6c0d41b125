#pragma once
// What a renderer draws into during a frame: the target's size, the camera of the pass
// (none for screen-overlay UI) and the geometry sink. World passes buffer their geometry as
// sortable items (sorting layer, order, depth; back to front); overlay passes draw in order.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class RenderContext {
public:
    RenderContext(DrawList& list, const Camera* camera, bool buffered);

    DrawList& list() { return list_; }
    const Camera* camera() const { return camera_; }
    int width() const { return list_.width(); }
    int height() const { return list_.height(); }
    bool buffered() const { return buffered_; }

    // Sort key of what follows (world passes).
    void setKey(int sortingLayer, int order, float depth) {
        layer_ = sortingLayer;
        order_ = order;
        depth_ = depth;
    }
    // Screen point (pixels, y up) to target pixels (y down).
    Vec2 screenToTarget(Vec2 s) const { return {s.x, static_cast<float>(list_.height()) - s.y}; }
    // World point to target pixels through the pass camera (overlay: world = screen pixels).
    // False when the point is behind the camera.
    bool worldToTarget(Vec3 w, Vec2& out, float* viewDepth = nullptr) const;

    // Geometry in target pixels.
    void addQuad(const Texture* tex, const DrawVertex q[4], BlendMode blend = BlendMode::Alpha);
    void addTriangles(const Texture* tex, const DrawVertex* v, int nv, const uint32_t* idx, int ni,
                      BlendMode blend = BlendMode::Alpha);
    // A convex world-space polygon (fan), clipped at the near plane and projected.
    void addWorldPolygon(const Texture* tex, const Vec3* pts, const Vec2* uvs, const uint32_t* colors, int n,
                         BlendMode blend = BlendMode::Alpha);

    // World passes: sorts the buffered items back to front and moves them into the list.
    void flush();
    size_t itemCount() const { return items_.size(); }

private:
    struct Item {
        int layer, order;
        float depth;
        uint32_t seq;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        const Texture* texture;
        BlendMode blend;
        ClipRect clip, exclude;
        bool hasExclude, quad;
    };
    DrawList& list_;
    const Camera* camera_;
    bool buffered_;
    int layer_ = 0, order_ = 0;
    float depth_ = 0;
    std::vector<Item> items_;
    std::vector<DrawVertex> verts_;
    std::vector<uint32_t> idx_;
};

} // namespace engine
