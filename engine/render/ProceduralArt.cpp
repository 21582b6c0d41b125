/*
 * Turns a text key into a repeatable picture. hash() yields 64 bits, palette() takes colours from
 * them and composition() picks and places shapes, and the painted texture is then wrapped in a
 * sprite. cover(), icon() and badge() each clamp the size and ask one shared cache, handing it a
 * lambda that paints the picture. Since only the hash, the initials and the size steer the
 * drawing, changing a bit range or the hash changes the look of existing keys.
 */
#include "engine/render/ProceduralArt.h"

#include <cctype>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

// Built on first use, so it does not depend on the initialization order of other static objects.
SpriteCache& cache() {
    static SpriteCache c;
    return c;
}

Color hsv(float h, float s, float v) { return Color::HSVToRGB(h, s, v); }

struct Palette {
    Color base, dark, light, accent;
};

// Separate shifts feed hue, saturation and accent: h % 360 = 90 gives hue 0.25, and saturation
// runs from 0.55 to 0.84. The offsets can push a hue outside 0..1, from -0.03 to about 1.54,
// before it reaches HSVToRGB.
Palette palette(uint64_t h) {
    float hue = (h % 360) / 360.0f;
    float sat = 0.55f + ((h >> 9) % 30) / 100.0f;
    Palette p;
    p.base = hsv(hue, sat, 0.85f);
    p.dark = hsv(hue + 0.04f, std::min(1.0f, sat + 0.15f), 0.45f);
    p.light = hsv(hue - 0.03f, sat * 0.45f, 1.0f);
    p.accent = hsv(hue + 0.45f + ((h >> 17) % 10) / 100.0f, 0.7f, 0.95f);
    return p;
}

// One of several shape compositions inside a box, chosen by bits of the hash.
void composition(Painter& p, uint64_t h, Rect box, const Palette& pal) {
    // Lengths are fractions of the shorter side, so the shapes keep their proportions in any box.
    float s = std::min(box.width, box.height);
    Vec2 c = box.center();
    Color a = pal.accent, l = pal.light;
    l.a = 0.85f;
    Color soft = pal.light;
    soft.a = 0.35f;
    int kind = static_cast<int>((h >> 24) % 6);
    // From 3 to 6: the number of rings, polygon sides or circles, and two fewer than the points of
    // the star.
    int n = 3 + static_cast<int>((h >> 28) % 4);
    switch (kind) {
    case 0:  // concentric rings
        for (int i = 0; i < n; ++i) p.ring(c, s * (0.12f + 0.09f * i), s * 0.035f, i % 2 ? a : l);
        break;
    case 1:  // polygon with a circle inside
        p.polygon(c, s * 0.42f, n, static_cast<float>((h >> 33) % 60), soft);
        p.polygon(c, s * 0.3f, n, static_cast<float>((h >> 33) % 60), a);
        p.circle(c, s * 0.1f, l);
        break;
    case 2:  // grid of dots
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // Bits 36 to 44 serve as a 3 by 3 bitmap, one bit per dot.
                bool on = (h >> (36 + y * 3 + x)) & 1;
                p.circle({c.x + (x - 1) * s * 0.28f, c.y + (y - 1) * s * 0.28f}, s * 0.1f, on ? a : soft);
            }
        break;
    case 3:  // diagonal stripes
        for (int i = -3; i <= 3; ++i)
            p.line({c.x + i * s * 0.18f - s * 0.4f, c.y + s * 0.4f}, {c.x + i * s * 0.18f + s * 0.4f, c.y - s * 0.4f}, s * 0.06f,
                   i % 2 ? a : soft);
        break;
    case 4:  // star over a ring
        p.ring(c, s * 0.38f, s * 0.05f, soft);
        p.star(c, s * 0.34f, s * 0.15f, n + 2, static_cast<float>((h >> 40) % 36), a);
        break;
    default:  // overlapping circles
        // Circles are spaced 360 / n degrees apart and turned by up to 89 degrees. Their centres
        // lie 0.18 s from the middle with radius 0.2 s, so they all overlap there.
        for (int i = 0; i < n; ++i) {
            float ang = (i * 360.0f / n + (h >> 44) % 90) * kDeg2Rad;
            Color cc = i % 2 ? a : l;
            cc.a = 0.7f;
            p.circle({c.x + std::cos(ang) * s * 0.18f, c.y + std::sin(ang) * s * 0.18f}, s * 0.2f, cc);
        }
        break;
    }
}

} // namespace

uint64_t ProceduralArt::hash(const std::string& key) {
    uint64_t h = 1469598103934665603ull;
    // Unsigned bytes matter: a negative char would sign-extend and flip the upper bits of h in the
    // xor.
    for (unsigned char ch : key) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    // Final mix so that close keys spread over every bit.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

Color ProceduralArt::keyColor(const std::string& key) { return palette(hash(key)).base; }

std::string ProceduralArt::initials(const std::string& key) {
    std::string out;
    bool start = true;
    for (char ch : key) {
        if (ch == '_' || ch == ' ' || ch == '-') {
            start = true;
            continue;
        }
        // Only a letter that opens a word counts: "a-b c" gives "AB", while a word that opens with
        // a digit adds nothing.
        if (start && std::isalpha(static_cast<unsigned char>(ch))) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (out.size() == 2) break;
        }
        start = false;
    }
    // Numbered keys ("Q31") keep their number.
    bool digits = false;
    for (char ch : key) digits |= std::isdigit(static_cast<unsigned char>(ch)) != 0;
    // This wins over the collected letters, but only for short keys: "Level10" has seven
    // characters and becomes "L".
    if (digits && key.size() <= 4) return key;
    // Without any usable letter the first byte stands in, so "12345" gives "1"; an empty key stays
    // empty.
    if (out.empty() && !key.empty()) out = key.substr(0, 1);
    return out;
}

SpritePtr ProceduralArt::cover(const std::string& key, int w, int hgt) {
    // Clamping before the cache key is built lets a width of 5000 and one of 2048 share an entry.
    w = std::clamp(w, 16, 2048);
    hgt = std::clamp(hgt, 16, 2048);
    // The leading letter and the size keep covers, icons and badges apart in the shared cache. The
    // lambda captures locals by reference, so it must run during this call and not be kept.
    return cache().get("c" + std::to_string(w) + "x" + std::to_string(hgt) + "|" + key, [&] {
        uint64_t h = hash(key);
        Palette pal = palette(h);
        auto t = std::make_shared<Texture>(w, hgt);
        Painter p(*t);
        p.gradient(pal.base, pal.dark, ((h >> 50) & 1) != 0);
        float s = std::min(w, hgt) * 0.9f;
        // The square for the shapes is centred at 62% of the width, leaving the left for the
        // initials. At 512 by 320 it is 288 pixels wide and starts near x = 173.
        composition(p, h, Rect(w * 0.62f - s * 0.5f, hgt * 0.5f - s * 0.5f, s, s), pal);
        p.text(initials(key), {w * 0.24f, hgt * 0.5f}, std::max(8, hgt / 3), Color(1, 1, 1, 0.95f));
        return Sprite::create(t, key);
    });
}

SpritePtr ProceduralArt::icon(const std::string& key, int size) {
    size = std::clamp(size, 16, 1024);
    return cache().get("i" + std::to_string(size) + "|" + key, [&] {
        uint64_t h = hash(key);
        Palette pal = palette(h);
        auto t = std::make_shared<Texture>(size, size);
        Painter p(*t);
        float s = float(size);
        // Painting goes from back to front: the tile, the shapes, then the initials so that they
        // stay readable.
        p.roundedRect({0, 0, s, s}, s * 0.22f, pal.base);
        composition(p, h, Rect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f), pal);
        p.text(initials(key), {s * 0.5f, s * 0.5f}, std::max(8, size / 3), Color(1, 1, 1, 1));
        return Sprite::create(t, key);
    });
}

SpritePtr ProceduralArt::badge(const std::string& key, int size) {
    size = std::clamp(size, 16, 1024);
    return cache().get("b" + std::to_string(size) + "|" + key, [&] {
        uint64_t h = hash(key);
        Palette pal = palette(h);
        auto t = std::make_shared<Texture>(size, size);
        Painter p(*t);
        float s = float(size), m = s * 0.5f;
        // The radius stops one pixel short of the edge, which leaves room for the anti-aliased
        // rim.
        p.circle({m, m}, m - 1, pal.dark);
        p.ring({m, m}, m * 0.86f, s * 0.05f, pal.accent);
        p.circle({m, m}, m * 0.7f, pal.base);
        // From 3 to 7 sides, or 5 to 9 points when the star is chosen.
        int sides = 3 + static_cast<int>((h >> 20) % 5);
        if ((h >> 30) & 1) p.star({m, m}, m * 0.55f, m * 0.24f, sides + 2, 0, pal.light);
        else p.polygon({m, m}, m * 0.5f, sides, static_cast<float>((h >> 35) % 45), pal.light);
        p.text(initials(key), {m, m}, std::max(8, size / 5), pal.dark);
        return Sprite::create(t, key);
    });
}

void ProceduralArt::clearCache() { cache().clear(); }

} // namespace engine
