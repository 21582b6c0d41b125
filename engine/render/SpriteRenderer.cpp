/*
 * Turns a sprite into textured world-space quads for the render context. localRect() gives the
 * quad in local units, and both the bounds and the drawing build on it. Plain drawing emits one
 * quad; sliced drawing with a border emits up to nine.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Vec2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->size();
    Vec2 pv = sprite->pivot();
    // Puts the pivot at the local origin: a 2 by 1 sprite with a centred pivot starts at (-1,
    // -0.5).
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

bool SpriteRenderer::worldBounds(Vec3& center, float& radius) const {
    if (!sprite) return false;
    Rect r = localRect();
    const Transform* t = transform();
    Vec3 sc = t->lossyScale();
    center = t->transformPoint({r.center().x, r.center().y, 0});
    // Half the scaled diagonal, which holds at any rotation: 3 by 4 gives 2.5. The absolute values
    // allow for mirrored scales.
    radius = 0.5f * Vec2{r.width * std::fabs(sc.x), r.height * std::fabs(sc.y)}.length();
    return true;
}

void SpriteRenderer::draw(RenderContext& ctx, const Camera&) {
    if (!sprite) return;
    Color c{color.r * material.color.r, color.g * material.color.g, color.b * material.color.b, color.a * material.color.a};
    if (c.a <= 0) return;
    uint32_t col = packColor(c);
    const Transform* t = transform();
    Matrix4x4 m = Matrix4x4::trs(t->position(), t->rotation(), t->lossyScale());
    Rect r = localRect();
    float u0 = sprite->u0(), u1 = sprite->u1(), v0 = sprite->v0(), v1 = sprite->v1();
    // Flipping swaps texture coordinates only, so the corners and their order stay the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Texture* tex = sprite->texture().get();
    auto quad = [&](float x0, float y0, float x1, float y1, float a0, float b0, float a1, float b1) {
        // bottom-left, top-left, top-right, bottom-right (v grows downwards in the texture)
        Vec3 p[4] = {m.multiplyPoint3x4({x0, y0, 0}), m.multiplyPoint3x4({x0, y1, 0}), m.multiplyPoint3x4({x1, y1, 0}),
                     m.multiplyPoint3x4({x1, y0, 0})};
        Vec2 uv[4] = {{a0, b1}, {a0, b0}, {a1, b0}, {a1, b1}};
        uint32_t cols[4] = {col, col, col, col};
        ctx.addWorldPolygon(tex, p, uv, cols, 4, material.blend);
    };
    const SpriteBorder& b = sprite->border();
    if (drawMode == SpriteDrawMode::Sliced && b.any()) {
        float ppu = sprite->pixelsPerUnit();
        float tw = float(tex->width()), th = float(tex->height());
        // Borders keep their size while the middle stretches: width 2, centred pivot, 11 pixel
        // borders and 100 pixels per unit give -1, -0.89, 0.89, 1.
        float xs[4] = {r.x, r.x + b.left / ppu, r.xMax() - b.right / ppu, r.xMax()};
        float ys[4] = {r.y, r.y + b.bottom / ppu, r.yMax() - b.top / ppu, r.yMax()};
        // The sign follows the direction of u, so the border steps still go inwards after a flip.
        float us[4] = {u0, u0 + b.left / tw * (u1 > u0 ? 1 : -1), u1 - b.right / tw * (u1 > u0 ? 1 : -1), u1};
        float vs[4] = {v1, v1 - b.bottom / th * (v1 > v0 ? 1 : -1), v0 + b.top / th * (v1 > v0 ? 1 : -1), v0};
        // Rows run bottom to top. Cells without positive width or height are skipped, as with a
        // zero border.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]);
        return;
    }
    quad(r.x, r.y, r.xMax(), r.yMax(), u0, v0, u1, v1);
}

} // namespace engine
