#pragma once
// A sprite drawn in the world: colour (times the material tint), flips, and a draw mode
// (simple: the sprite's own size; sliced: nine-slice at `size` units).
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    QV_CLONABLE(SpriteRenderer)

    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // sliced draw size in local units

    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;
    // Local rectangle of the drawn sprite (pivot at the origin).
    Rect localRect() const;
};

} // namespace engine
