/*
 * Draws each picture from circles, lines, rounded rectangles and text. Most functions hand
 * paintedSprite a name, a pixel size and a lambda that does the drawing, while heatTrack and spark
 * take plain shapes from SpriteFactory. In a lambda each shape covers what was drawn before it, so
 * the order of the calls is the layering, and moving one can hide another. spriteData runs
 * elementBadge and elementColor over the elements and packs the results into one SpriteData.
 */
#include "games/Zara_Vuzevovad/ZaraVuzevovadArt.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/SpriteFactory.h"
#include "games/Zara_Vuzevovad/Element.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;
using games::scene::paintedSprite;

namespace {

// Scales red, green and blue but leaves alpha alone, so a k below 1 darkens without making the
// colour more see-through.
Color shade(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }
// Blends all four channels, from a at t = 0 to b at t = 1. Nothing clamps t, so callers keep it in
// that range.
Color mix(Color a, Color b, float t) { return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}; }

// Shared by the nucleus, the loose particles and the intro's atom, so a proton in the cluster has
// the colour of one in flight.
const Color kProton = Color::rgba8(255, 92, 108);
const Color kNeutron = Color::rgba8(150, 160, 190);
const Color kElectron = Color::rgba8(110, 230, 255);

} // namespace

// Each element moves the hue on by 0.137 and fmod wraps it past a full turn: element 1 has 0.58,
// element 5 has 0.58 + 0.548 = 1.128, which becomes 0.128.
Color ZaraVuzevovadArt::elementColor(int n) {
    // A walk round the colour wheel, bright enough to read white symbols on.
    const float hue = std::fmod(0.58f + 0.137f * static_cast<float>(n - 1), 1.0f);
    return Color::HSVToRGB(hue, 0.62f, 0.92f);
}

// A number past kLastElement has no symbol to look up, so enumName is skipped for it and the badge
// is gold with a star.
SpritePtr ZaraVuzevovadArt::elementBadge(int n) {
    const bool beyond = n > kLastElement;
    const std::string symbol = beyond ? "" : std::string(enumName(static_cast<Element>(n)));
    const Color c = beyond ? Color::rgba8(255, 206, 84) : elementColor(n);
    // The lambda copies symbol, colour and number, so it doesn't lean on this function's locals.
    // The number in the name keeps the badges apart.
    return paintedSprite("Zara_Badge_" + std::to_string(n), 160, 160, [=](Painter& p, float w, float h) {
        const Vec2 centre{w / 2, h / 2};
        p.circle(centre, w / 2 - 2, shade(c, 0.55f));
        p.circle(centre, w / 2 - 10, c);
        // The light spot reaches about 60 pixels from the centre and the next disc covers 56, so
        // only a thin crescent at the upper left stays visible.
        p.circle({centre.x - 18, centre.y - 22}, w / 5, mix(c, Color::white(), 0.35f));
        p.circle(centre, w / 2 - 24, c);
        if (beyond) {
            p.star(centre, 50, 22, 5, -90, Color::white());
        } else {
            // Two-letter symbols get a smaller size so that they fit the disc as single letters
            // do.
            p.text(symbol, {centre.x, centre.y - 14}, symbol.size() > 1 ? 62 : 74, Color::white());
            p.text(std::to_string(n), {centre.x, centre.y + 42}, 28, Color{1, 1, 1, 0.85f});
        }
    });
}

std::shared_ptr<SpriteData> ZaraVuzevovadArt::spriteData() {
    auto data = std::make_shared<SpriteData>();
    // Element n lands at index n - kFirstElement in both lists. The pictures run one further than
    // the colours, so the last element still has a "next" picture, but that extra index must not
    // be used on ElementColors.
    for (int n = kFirstElement; n <= kLastElement + 1; ++n) data->ElementSprites.push_back(elementBadge(n));
    for (int n = kFirstElement; n <= kLastElement; ++n) data->ElementColors.push_back(elementColor(n));
    return data;
}

// The glow is twelve faint circles shrinking from 0.62 to 0.125 of the width; they overlap most in
// the middle, which makes it the brightest part. A fifteenth circle at this step would have a
// negative radius.
SpritePtr ZaraVuzevovadArt::backdrop() {
    return paintedSprite("Zara_Backdrop", 270, 480, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(10, 14, 40), Color::rgba8(30, 12, 52));
        // A faint glow behind the atom and a scatter of stars.
        for (int i = 0; i < 12; ++i)
            p.circle({w / 2, h * 0.45f}, w * (0.62f - 0.045f * static_cast<float>(i)), Color{0.35f, 0.5f, 1, 0.018f});
        // The fixed seed gives the same stars on every run, and the unsigned arithmetic wraps by
        // definition. The first step gives 87628868, so the first star's x is 0.868 * 270, about
        // 234. Each star takes two steps, x before y.
        uint32_t seed = 12345;
        for (int i = 0; i < 90; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float x = static_cast<float>(seed % 1000) / 1000.0f * w;
            seed = seed * 1664525u + 1013904223u;
            const float y = static_cast<float>(seed % 1000) / 1000.0f * h;
            // Size and brightness go up together in a cycle of three: radius 0.4, 0.75 or 1.1 with
            // alpha 0.25, 0.45 or 0.65.
            const float r = 0.4f + static_cast<float>(i % 3) * 0.35f;
            p.circle({x, y}, r, Color{1, 1, 1, 0.25f + 0.2f * static_cast<float>(i % 3)});
        }
    });
}

SpritePtr ZaraVuzevovadArt::nucleus() {
    return paintedSprite("Zara_Nucleus", 220, 220, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w / 2 - 2, Color{1, 0.6f, 0.4f, 0.18f});
        // A cluster of protons and neutrons.
        const struct { float x, y; bool proton; } balls[] = {
            {0, 0, true},    {-34, -20, false}, {34, -20, true},  {0, 40, false},   {-36, 26, true},
            {36, 26, false}, {0, -44, true},    {-56, 0, false},  {56, 0, true},    {-20, -58, false},
            {22, 58, true},  {-52, -40, true},  {52, -40, false}, {-46, 50, false}, {48, 50, true},
        };
        // Walks the list backwards so that its first entries, the ones near the middle, are
        // painted last and lie on top of the outer balls.
        for (auto it = std::rbegin(balls); it != std::rend(balls); ++it) {
            const Color col = it->proton ? kProton : kNeutron;
            const Vec2 at{c.x + it->x, c.y + it->y};
            p.circle(at, 26, shade(col, 0.6f));
            p.circle(at, 23, col);
            p.circle({at.x - 7, at.y - 8}, 9, mix(col, Color::white(), 0.45f));
        }
    });
}

SpritePtr ZaraVuzevovadArt::electron() {
    return paintedSprite("Zara_Electron", 96, 96, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w / 2 - 1, Color{kElectron.r, kElectron.g, kElectron.b, 0.25f});
        p.circle(c, w / 2 - 12, kElectron);
        p.circle({c.x - 8, c.y - 9}, 10, Color{1, 1, 1, 0.8f});
        p.line({c.x - 12, c.y + 4}, {c.x + 12, c.y + 4}, 6, shade(kElectron, 0.35f));
    });
}

SpritePtr ZaraVuzevovadArt::proton() {
    return paintedSprite("Zara_Proton", 96, 96, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w / 2 - 1, Color{1, 0.4f, 0.4f, 0.3f});
        p.circle(c, w / 2 - 10, kProton);
        p.line({c.x - 16, c.y}, {c.x + 16, c.y}, 7, Color::white());
        p.line({c.x, c.y - 16}, {c.x, c.y + 16}, 7, Color::white());
    });
}

SpritePtr ZaraVuzevovadArt::halo(float radiusUnits) {
    // Turns the radius into a diameter at 100 pixels to a unit, so 1.6 gives 320. The picture is 8
    // pixels larger to leave a margin for the ring's soft edge, and the scene adds the matching
    // 0.08 units to the sprite's size.
    const int d = static_cast<int>(radiusUnits * 200);
    return paintedSprite("Zara_Halo_" + std::to_string(d), d + 8, d + 8, [d](Painter& p, float w, float h) {
        p.ring({w / 2, h / 2}, static_cast<float>(d) / 2, 10, Color{1, 1, 1, 0.18f});
        p.ring({w / 2, h / 2}, static_cast<float>(d) / 2, 4, Color{1, 1, 1, 0.75f});
    }, {}, 100);
}

SpritePtr ZaraVuzevovadArt::gunBody() {
    return paintedSprite("Zara_Gun", 240, 300, [](Painter& p, float w, float) {
        const Color metal = Color::rgba8(200, 212, 232);
        const Color dark = Color::rgba8(70, 82, 110);
        // Barrel, coils and base.
        p.roundedRect({w / 2 - 30, 0, 60, 170}, 14, dark);
        p.roundedRect({w / 2 - 22, 4, 44, 162}, 10, metal);
        for (int i = 0; i < 4; ++i) p.roundedRect({w / 2 - 40, 30.0f + 32.0f * static_cast<float>(i), 80, 16}, 8, Color::rgba8(255, 170, 70));
        p.roundedRect({20, 150, w - 40, 120}, 36, dark);
        p.roundedRect({28, 158, w - 56, 104}, 30, metal);
        p.circle({w / 2, 210}, 34, dark);
        p.circle({w / 2, 210}, 24, Color::rgba8(255, 92, 108));
        p.roundedRect({0, 260, w, 40}, 18, dark);
    });
}

SpritePtr ZaraVuzevovadArt::heatTrack() { return SpriteFactory::roundedRect(12, Color{0, 0, 0, 0.55f}); }

SpritePtr ZaraVuzevovadArt::heatFill() {
    return paintedSprite("Zara_HeatFill", 200, 24, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 10, Color::rgba8(255, 130, 60));
        p.roundedRect({0, 0, w, h / 2.5f}, 8, Color{1, 1, 1, 0.35f});
    }, {}, 100, {0, 0.5f});
}

SpritePtr ZaraVuzevovadArt::spark() { return SpriteFactory::circle(32); }

SpritePtr ZaraVuzevovadArt::introAtom() {
    return paintedSprite("Zara_IntroAtom", 400, 400, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        for (int i = 0; i < 3; ++i) {
            // Three tilted orbits as thin ellipses.
            const auto pts = games::scene::ellipsePoints(c, 180, 60, 64, 60.0f * static_cast<float>(i));
            // The modulo joins the last point back to the first and closes the orbit. With no
            // points the loop doesn't run, so there is no division by zero.
            for (size_t k = 0; k < pts.size(); ++k) p.line(pts[k], pts[(k + 1) % pts.size()], 6, Color{0.6f, 0.9f, 1, 0.9f});
        }
        p.circle(c, 44, kProton);
        p.circle({c.x - 12, c.y - 14}, 14, Color{1, 1, 1, 0.6f});
        p.circle({c.x + 156, c.y - 90}, 16, kElectron);
        p.circle({c.x - 100, c.y + 140}, 16, kElectron);
        p.circle({c.x - 60, c.y - 170}, 16, kElectron);
    });
}

} // namespace Quorvel_ZaraVuzevovad
