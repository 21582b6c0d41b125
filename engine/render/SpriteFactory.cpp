/*
 * Draws shapes, icons and text into new textures with Painter, or loads a PNG, and wraps the
 * result as a sprite. Requests go through one shared cache: the parameters form a key, and the
 * drawing lambda runs only when that key is missing. Where sizes are clamped, this happens before
 * the key is built, so out-of-range requests share the sprite of the nearest allowed size. A
 * prefix per kind keeps, say, a circle and a ring of equal size apart.
 */
#include "engine/render/SpriteFactory.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

// Built on first use and shared by all makers below, so clearing it affects every kind of sprite
// at once.
SpriteCache& cache() {
    static SpriteCache c;
    return c;
}

// The packed colour in decimal; colours that pack to the same value share one sprite.
std::string colorKey(Color c) { return std::to_string(packColor(c)); }

} // namespace

SpritePtr SpriteFactory::white() {
    return cache().get("white", [] { return Sprite::create(std::make_shared<Texture>(4, 4, 0xFFFFFFFFu), "white"); });
}

SpritePtr SpriteFactory::roundedRect(int radius, Color c) {
    radius = std::clamp(radius, 1, 256);
    return cache().get("rr" + std::to_string(radius) + "_" + colorKey(c), [&] {
        // Leaves a small middle to stretch between the corners. Radius 10 gives a 24 pixel texture
        // with 11 pixel borders, so the centre is 2 pixels wide.
        int n = radius * 2 + 4;
        auto t = std::make_shared<Texture>(n, n);
        Painter(*t).roundedRect(Rect(0, 0, float(n), float(n)), float(radius), c);
        float b = radius + 1.0f;
        return Sprite::create(t, "RoundedRect", 100, SpriteBorder{b, b, b, b});
    });
}

SpritePtr SpriteFactory::roundedRectOutline(int radius, int th, Color c) {
    radius = std::clamp(radius, 1, 256);
    // Must follow the radius clamp: std::clamp needs its lower bound not to exceed the upper one,
    // and a raw radius of 0 would break that.
    th = std::clamp(th, 1, radius);
    return cache().get("ro" + std::to_string(radius) + "_" + std::to_string(th) + "_" + colorKey(c), [&] {
        int n = radius * 2 + 4;
        auto t = std::make_shared<Texture>(n, n);
        Painter(*t).roundedRectOutline(Rect(0, 0, float(n), float(n)), float(radius), float(th), c);
        float b = radius + 1.0f;
        return Sprite::create(t, "RoundedRectOutline", 100, SpriteBorder{b, b, b, b});
    });
}

SpritePtr SpriteFactory::circle(int d, Color c) {
    d = std::clamp(d, 2, 1024);
    return cache().get("ci" + std::to_string(d) + "_" + colorKey(c), [&] {
        auto t = std::make_shared<Texture>(d, d);
        // The radius stops half a pixel short of the texture edge: diameter 64 gives centre 32 and
        // radius 31.5.
        Painter(*t).circle({d * 0.5f, d * 0.5f}, d * 0.5f - 0.5f, c);
        return Sprite::create(t, "Circle");
    });
}

SpritePtr SpriteFactory::ring(int d, int th, Color c) {
    d = std::clamp(d, 4, 1024);
    // The diameter is at least 4 by now, so the upper bound is at least 2 and the range is valid.
    th = std::clamp(th, 1, d / 2);
    return cache().get("ri" + std::to_string(d) + "_" + std::to_string(th) + "_" + colorKey(c), [&] {
        auto t = std::make_shared<Texture>(d, d);
        // Half the thickness comes off the radius so the stroke stays inside the texture. Diameter
        // 64 with thickness 8 gives 27.5, and half the stroke on top reaches 31.5, as in circle().
        Painter(*t).ring({d * 0.5f, d * 0.5f}, d * 0.5f - th * 0.5f - 0.5f, float(th), c);
        return Sprite::create(t, "Ring");
    });
}

SpritePtr SpriteFactory::polygon(int d, int sides, float rot, Color c) {
    d = std::clamp(d, 4, 1024);
    return cache().get("po" + std::to_string(d) + "_" + std::to_string(sides) + "_" + std::to_string(int(rot)) + "_" + colorKey(c), [&] {
        auto t = std::make_shared<Texture>(d, d);
        Painter(*t).polygon({d * 0.5f, d * 0.5f}, d * 0.5f - 1, sides, rot, c);
        return Sprite::create(t, "Polygon");
    });
}

SpritePtr SpriteFactory::star(int d, int points, Color c) {
    d = std::clamp(d, 4, 1024);
    return cache().get("st" + std::to_string(d) + "_" + std::to_string(points) + "_" + colorKey(c), [&] {
        auto t = std::make_shared<Texture>(d, d);
        // Outer and inner radius both scale with the diameter: 100 gives 49 and 22.
        Painter(*t).star({d * 0.5f, d * 0.5f}, d * 0.5f - 1, d * 0.22f, points, 0, c);
        return Sprite::create(t, "Star");
    });
}

SpritePtr SpriteFactory::gradient(int w, int h, Color from, Color to, bool vertical) {
    w = std::clamp(w, 1, 2048);
    h = std::clamp(h, 1, 2048);
    return cache().get("gr" + std::to_string(w) + "x" + std::to_string(h) + colorKey(from) + colorKey(to) + (vertical ? "v" : "h"), [&] {
        auto t = std::make_shared<Texture>(w, h);
        Painter(*t).gradient(from, to, vertical);
        return Sprite::create(t, "Gradient");
    });
}

SpritePtr SpriteFactory::text(const std::string& utf8, int size, Color c, bool bold) {
    // The text goes last, after a separator, because it may hold any characters; the size, weight
    // and colour before it stay unambiguous.
    return cache().get("tx" + std::to_string(size) + (bold ? "b" : "n") + colorKey(c) + "|" + utf8, [&]() -> SpritePtr {
        FontStyle st{bold, false};
        // The margin is shared by both sides because the text is centred: size 32 adds 16 pixels,
        // 8 on each side. The minimum of 1 keeps the width positive for empty text.
        int w = std::max(Fonts::measure(utf8, size, st), 1) + size / 2;
        int h = Fonts::metrics(size, st).lineSkip + size / 4;
        auto t = std::make_shared<Texture>(w, std::max(h, 1));
        Painter(*t).text(utf8, {w * 0.5f, h * 0.5f}, size, c, bold);
        return Sprite::create(t, utf8);
    });
}

SpritePtr SpriteFactory::icon(const std::string& name, int size, Color c) {
    size = std::clamp(size, 8, 1024);
    return cache().get("ic" + name + std::to_string(size) + colorKey(c), [&] {
        auto t = std::make_shared<Texture>(size, size);
        Painter p(*t);
        // Icon coordinates are fractions of the size, so shapes scale together. Strokes are 11% of
        // it but at least 2 pixels, which takes effect at sizes 8 to 18.
        float s = float(size), m = s * 0.5f, th = std::max(2.0f, s * 0.11f);
        Vec2 ctr{m, m};
        if (name == "check") {
            // y grows downwards here: the short stroke descends to the shared corner at (0.42,
            // 0.74), and the long one rises from it.
            p.line({s * 0.2f, s * 0.52f}, {s * 0.42f, s * 0.74f}, th, c);
            p.line({s * 0.42f, s * 0.74f}, {s * 0.8f, s * 0.3f}, th, c);
        } else if (name == "cross") {
            p.line({s * 0.25f, s * 0.25f}, {s * 0.75f, s * 0.75f}, th, c);
            p.line({s * 0.75f, s * 0.25f}, {s * 0.25f, s * 0.75f}, th, c);
        } else if (name == "arrow") {
            p.line({s * 0.2f, m}, {s * 0.78f, m}, th, c);
            p.convex({{s * 0.55f, s * 0.25f}, {s * 0.85f, m}, {s * 0.55f, s * 0.75f}}, c);
        } else if (name == "chevron") {
            p.line({s * 0.38f, s * 0.22f}, {s * 0.65f, m}, th, c);
            p.line({s * 0.65f, m}, {s * 0.38f, s * 0.78f}, th, c);
        } else if (name == "play") {
            p.convex({{s * 0.3f, s * 0.2f}, {s * 0.82f, m}, {s * 0.3f, s * 0.8f}}, c);
        } else if (name == "pause") {
            p.roundedRect({s * 0.25f, s * 0.2f, s * 0.17f, s * 0.6f}, s * 0.04f, c);
            p.roundedRect({s * 0.58f, s * 0.2f, s * 0.17f, s * 0.6f}, s * 0.04f, c);
        } else if (name == "home") {
            p.convex({{m, s * 0.12f}, {s * 0.88f, s * 0.48f}, {s * 0.12f, s * 0.48f}}, c);
            p.roundedRect({s * 0.22f, s * 0.45f, s * 0.56f, s * 0.42f}, s * 0.04f, c);
        } else if (name == "gear") {
            p.ring(ctr, s * 0.27f, s * 0.16f, c);
            // Eight teeth, 45 degrees apart. Each starts at 0.3 of the size, inside the ring's
            // outer edge at 0.35, so no gap shows between tooth and ring.
            for (int i = 0; i < 8; ++i) {
                float a = i * kPi / 4;
                Vec2 d{std::cos(a), std::sin(a)};
                p.line(ctr + d * (s * 0.3f), ctr + d * (s * 0.44f), s * 0.12f, c);
            }
        } else if (name == "star") {
            p.star(ctr, s * 0.46f, s * 0.2f, 5, 0, c);
        } else if (name == "heart") {
            p.circle({s * 0.34f, s * 0.38f}, s * 0.19f, c);
            p.circle({s * 0.66f, s * 0.38f}, s * 0.19f, c);
            p.convex({{s * 0.16f, s * 0.44f}, {s * 0.84f, s * 0.44f}, {m, s * 0.85f}}, c);
        } else if (name == "lock") {
            p.ring({m, s * 0.4f}, s * 0.18f, s * 0.08f, c);
            // The body starts just below the ring's centre and covers its lower half, leaving the
            // upper arc as the shackle.
            p.roundedRect({s * 0.22f, s * 0.42f, s * 0.56f, s * 0.44f}, s * 0.06f, c);
        } else if (name == "bell") {
            p.circle({m, s * 0.45f}, s * 0.26f, c);
            p.roundedRect({s * 0.24f, s * 0.45f, s * 0.52f, s * 0.25f}, 0, c);
            p.roundedRect({s * 0.15f, s * 0.66f, s * 0.7f, s * 0.08f}, s * 0.04f, c);
            p.circle({m, s * 0.8f}, s * 0.07f, c);
        } else if (name == "plus" || name == "minus") {
            p.line({s * 0.22f, m}, {s * 0.78f, m}, th, c);
            if (name == "plus") p.line({m, s * 0.22f}, {m, s * 0.78f}, th, c);
        } else if (name == "dot") {
            p.circle(ctr, s * 0.2f, c);
        } else {
            // The requested name is still part of the key and becomes the sprite's name, so each
            // unknown name gets a circle of its own.
            p.circle(ctr, s * 0.4f, c);
        }
        return Sprite::create(t, name);
    });
}

SpritePtr SpriteFactory::fromFile(const std::string& rel, float ppu, SpriteBorder border) {
    auto path = Assets::resolveUnder(Assets::dataRoot(), rel);
    if (!path) return nullptr;
    return cache().get("file|" + path->string(), [&]() -> SpritePtr {
        std::error_code ec;
        // The error_code overload reports a failed lookup as false instead of throwing. Since null
        // is not cached, a file that appears later is found by the next call.
        if (!std::filesystem::exists(*path, ec)) return nullptr;
        auto tex = Texture::loadPng(*path);
        if (!tex) return nullptr;
        return Sprite::create(tex, std::filesystem::path(rel).stem().string(), ppu, border);
    });
}

// Sprites already handed out stay alive through their shared pointers; later requests build new
// objects, so old and new pointers differ.
void SpriteFactory::clearCache() { cache().clear(); }

} // namespace engine
