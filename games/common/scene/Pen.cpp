/*
 * Maps shapes from units with y up to pixels with y down, then fills them as convex polygons.
 * Sprites come from SceneKit's keyed paintedSprite.
 */
#include "games/common/scene/Pen.h"

#include <cmath>
#include <vector>

#include "games/common/scene/SceneKit.h"

namespace games::scene {

using namespace engine;

void Pen::ellipse(float x, float y, float rx, float ry, Color c, int n) const {
    constexpr float kPi = 3.14159265f;
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back(at(x + rx * std::cos(a), y + ry * std::sin(a)));
    }
    p.convex(pts, c);
}

void Pen::poly(std::initializer_list<Vec2> pts, Color c) const {
    std::vector<Vec2> px;
    for (Vec2 q : pts) px.push_back(at(q.x, q.y));
    p.convex(px, c);
}

SpritePtr penSprite(const std::string& key, float w, float h, Vec2 pivot, const std::function<void(const Pen&)>& draw, float ppu) {
    // Rounding up keeps a partial last pixel, while the Pen gets the unrounded height: 1.5 units
    // at 33 pixels make 50 rows, with y = 0 at 49.5.
    return paintedSprite(
        key, static_cast<int>(std::ceil(w * ppu)), static_cast<int>(std::ceil(h * ppu)),
        [&](Painter& painter, float, float) { draw(Pen{painter, ppu, h}); }, {}, ppu, pivot);
}

} // namespace games::scene
