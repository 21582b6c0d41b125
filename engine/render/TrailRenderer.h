#pragma once
// A trail behind a moving object: points dropped as it moves (at least minVertexDistance
// apart) that fade out after `time` seconds, narrowing from startWidth to endWidth.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    QV_CLONABLE(TrailRenderer)

    float time = 1.0f;
    float startWidth = 0.2f, endWidth = 0.0f;
    Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void update() override;
    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;

private:
    struct Point {
        Vec3 p;
        double t;
    };
    std::vector<Point> points_;
};

} // namespace engine
