#pragma once
// Draws its object's MeshFilter mesh: transformed, back faces culled, flat-shaded by the
// pipeline's light, each triangle sorted back to front with the rest of the world.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    QV_CLONABLE(MeshRenderer)
    bool shaded = true;
    // Added to each triangle's distance in the back-to-front order: a small negative bias
    // draws a detail (a window, a stripe) over the larger faces it lies on, while things
    // truly in front of it still cover it.
    float depthBias = 0;
    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;
};

} // namespace engine
