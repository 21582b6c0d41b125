/*
 * Paints a texture through a callback and wraps it in a new sprite on each call, without a cache.
 * The ellipse is a polygon handed to the painter's convex fill.
 */
#include "games/common/scene/PaintKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace games::scene {

SpritePtr paintedSprite(int width, int height, const std::string& name, const std::function<void(Painter&)>& draw,
                        float pixelsPerUnit) {
    auto t = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
    Painter p(*t);
    if (draw) draw(p);
    t->markChanged();
    return Sprite::create(t, name, pixelsPerUnit);
}

void ellipse(Painter& p, Vec2 center, float rx, float ry, Color c, float rotationDeg) {
    // Enough corners that the outline reads as a curve at any size.
    const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f), 24, 96);
    const float rot = rotationDeg * kDeg2Rad, cr = std::cos(rot), sr = std::sin(rot);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        // The radii apply before the turn, so they lie along the ellipse's own axes.
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({center.x + x * cr - y * sr, center.y + x * sr + y * cr});
    }
    p.convex(pts, c);
}

} // namespace games::scene
