#pragma once
// A polyline drawn as a camera-facing strip: positions (world or local space), start and end
// width and colour along its length, optional loop.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    QV_CLONABLE(LineRenderer)

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(n, 0))); }
    Vec3 getPosition(int i) const { return (i >= 0 && i < positionCount()) ? positions_[static_cast<size_t>(i)] : Vec3{}; }
    void setPosition(int i, Vec3 p) {
        if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
    }
    void setPositions(const std::vector<Vec3>& p) { positions_ = p; }
    const std::vector<Vec3>& positions() const { return positions_; }

    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;

    // A strip through world points with a width and colour per point, facing the camera.
    static void drawStrip(RenderContext& ctx, const Camera& cam, const std::vector<Vec3>& pts, const std::vector<float>& widths,
                          const std::vector<Color>& colors, const Material& mat);

private:
    std::vector<Vec3> worldPoints() const;
    std::vector<Vec3> positions_;
};

} // namespace engine
