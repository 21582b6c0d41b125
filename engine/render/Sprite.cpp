#include "engine/render/Sprite.h"

namespace engine {

// Wraps a texture and a rectangle of it as a shared sprite; the shorter overload measures the
// whole texture, then hands over to the other. A null texture gives a null sprite.
std::shared_ptr<Sprite> Sprite::create(TexturePtr tex, std::string name, float ppu, SpriteBorder border, Vec2 pivot) {
    if (!tex) return nullptr;
    Rect r{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    return create(std::move(tex), r, std::move(name), ppu, border, pivot);
}

std::shared_ptr<Sprite> Sprite::create(TexturePtr tex, Rect rect, std::string name, float ppu, SpriteBorder border, Vec2 pivot) {
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->tex_ = std::move(tex);
    s->rect_ = rect;
    s->name_ = std::move(name);
    // Keeps the divisor in size() above zero.
    s->ppu_ = ppu > 0 ? ppu : 100;
    s->border_ = border;
    s->pivot_ = pivot;
    return s;
}

} // namespace engine
