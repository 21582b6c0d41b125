#pragma once
// Painting in world units from the bottom-left corner, y up, onto a painted sprite (see
// paintedSprite in SceneKit.h): u pixels to the unit on a texture h units high.
//
//   SpritePtr s = games::scene::penSprite("Q99_Flag", 2, 1, {0.5f, 0}, [](const Pen& g) {
//       g.rect(0, 0, 2, 1, Color::white(), 0.1f);
//       g.circle(1, 0.5f, 0.3f, Color::rgba8(220, 40, 40));
//   });
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace games::scene {

struct Pen {
    engine::Painter& p;
    float u;
    float h;
    engine::Vec2 at(float x, float y) const { return {x * u, (h - y) * u}; }
    void circle(float x, float y, float r, engine::Color c) const { p.circle(at(x, y), r * u, c); }
    void ring(float x, float y, float r, float th, engine::Color c) const { p.ring(at(x, y), r * u, th * u, c); }
    void arc(float x, float y, float r, float th, float a0, float a1, engine::Color c) const {
        p.arc(at(x, y), r * u, th * u, a0, a1, c);
    }
    void ellipse(float x, float y, float rx, float ry, engine::Color c, int n = 48) const;
    void rect(float x0, float y0, float x1, float y1, engine::Color c, float radius = 0) const {
        p.roundedRect(engine::Rect::minMax(x0 * u, (h - y1) * u, x1 * u, (h - y0) * u), radius * u, c);
    }
    void poly(std::initializer_list<engine::Vec2> pts, engine::Color c) const;
    void line(float x0, float y0, float x1, float y1, float th, engine::Color c) const {
        p.line(at(x0, y0), at(x1, y1), th * u, c);
    }
    void text(const std::string& s, float x, float y, float size, engine::Color c) const {
        p.text(s, at(x, y), static_cast<int>(size * u), c, true);
    }
};

// A painted sprite of w x h world units at ppu pixels to the unit, drawn with a Pen, cached
// under key (which names the game and the picture).
engine::SpritePtr penSprite(const std::string& key, float w, float h, engine::Vec2 pivot, const std::function<void(const Pen&)>& draw,
                            float ppu = 100);

} // namespace games::scene
