#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and an optional
// nine-slice border (left, bottom, right, top, in texture pixels).
#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
public:
    static std::shared_ptr<Sprite> create(TexturePtr tex, std::string name = {}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {}, Vec2 pivot = {0.5f, 0.5f});
    // A sub-rectangle of a texture (pixels, y from the top row).
    static std::shared_ptr<Sprite> create(TexturePtr tex, Rect pixelRect, std::string name, float pixelsPerUnit = 100,
                                          SpriteBorder border = {}, Vec2 pivot = {0.5f, 0.5f});

    const TexturePtr& texture() const { return tex_; }
    const Rect& rect() const { return rect_; }  // texture pixels
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    const SpriteBorder& border() const { return border_; }
    const std::string& name() const { return name_; }
    // World size in units.
    Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // Texture coordinates of the rectangle (v = 0 at the top row).
    float u0() const { return rect_.x / tex_->width(); }
    float u1() const { return (rect_.x + rect_.width) / tex_->width(); }
    float v0() const { return rect_.y / tex_->height(); }
    float v1() const { return (rect_.y + rect_.height) / tex_->height(); }

private:
    TexturePtr tex_;
    Rect rect_;
    Vec2 pivot_;
    float ppu_ = 100;
    SpriteBorder border_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
