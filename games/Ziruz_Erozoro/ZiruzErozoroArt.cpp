/*
 * Paints the game's pictures in code, from shapes laid over one another by a pen that works in
 * world units with y upwards. The public functions, alien aside, hand a name, size, pivot and
 * drawing function to make, while orderPicture also reuses finished pictures at a smaller size.
 * Shapes are painted in call order, so later ones cover earlier ones, and many edges come from a
 * darker shape left showing around a lighter one. Pictures that belong together, such as the soda
 * tank and its window, match by their numbers alone, so a change to one has to be carried over to
 * the other.
 */
#include "games/Ziruz_Erozoro/ZiruzErozoroArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/models/EnumNames.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "games/common/booth/BoothAliens.h"
#include "games/common/scene/Pen.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;
// The default scale: a tray 2.0 wide is painted 200 pixels wide. Large scenery passes 40 or 50
// instead, which saves pixels: the sky's 16.0 by 6.4 become 800 by 320.
constexpr float kPixelsPerUnit = 100;

Color rgb(int r, int g, int b, int a = 255) {
    // The casts keep the low eight bits, so the arguments have to lie in 0..255; 256 would turn
    // into 0.
    return Color::rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a));
}
// A factor below 1 darkens and one above 1 brightens, as trashBody does with 1.15; alpha is kept.
// Nothing is clamped here.
Color shade(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }
Color tint(Color c, float f) { return Color::lerp(c, Color::white(), f); }

const Color kInk = rgb(44, 36, 52);
const Color kBun = rgb(226, 158, 74);
const Color kBunLight = rgb(246, 204, 130);
const Color kBeef = rgb(112, 62, 40);
const Color kChicken = rgb(232, 170, 66);
const Color kCheese = rgb(252, 204, 48);
const Color kLettuce = rgb(104, 192, 70);
const Color kTomato = rgb(226, 62, 52);
const Color kOnion = rgb(244, 236, 246);
const Color kOnionRing = rgb(176, 112, 190);
const Color kFries = rgb(250, 206, 84);
const Color kKetchup = rgb(212, 34, 36);
const Color kMustard = rgb(244, 192, 30);
const Color kSteel = rgb(196, 204, 214);
const Color kSteelDark = rgb(136, 146, 160);
const Color kBoxRed = rgb(222, 52, 56);

Color sodaColor(IngredientType t) {
    switch (t) {
    case IngredientType::Green_Soda: return rgb(74, 196, 92);
    case IngredientType::Blue_Soda: return rgb(64, 128, 236);
    // Red is the fallback as well: every type other than the green and blue sodas ends up here.
    default: return rgb(224, 52, 66);
    }
}
Color sauceColor(IngredientType t) { return t == IngredientType::Mustard ? kMustard : kKetchup; }

using games::scene::Pen;

SpritePtr make(const std::string& name, float w, float h, Vec2 pivot, const std::function<void(const Pen&)>& draw,
               float ppu = kPixelsPerUnit) {
    return games::scene::penSprite("Ziruz_" + name, w, h, pivot, draw, ppu);
}

// The same picture at another size (a smaller copy for the balloon).
SpritePtr resized(const std::string& name, const SpritePtr& of, float ppu) {
    // The cache is keyed by name alone, so a name must always come with the same source and ppu;
    // the first sprite made for it is returned from then on.
    static std::map<std::string, SpritePtr> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // The source's texture is used again, not repainted: the same pixels at more pixels per unit
    // give a smaller sprite. The pivot is copied so that the copy sits on its place like the
    // source.
    SpritePtr s = Sprite::create(of->texture(), "Ziruz_" + name, ppu, {}, of->pivot());
    cache.emplace(name, s);
    return s;
}

std::string nameOf(IngredientType t) { return std::string(enumName(t)); }

// --- small portions, drawn centred on (x, y) at scale k -------------------------------------

void bunPortion(const Pen& g, float x, float y, float k) {
    g.ellipse(x, y - 0.02f * k, 0.34f * k, 0.13f * k, shade(kBun, 0.85f));
    g.ellipse(x, y + 0.04f * k, 0.32f * k, 0.2f * k, kBun);
    g.ellipse(x - 0.08f * k, y + 0.1f * k, 0.12f * k, 0.06f * k, kBunLight);
    // The outer seeds sit lower to follow the dome: at k = 1 the one at -0.14 is raised by 0.12 -
    // 0.028 = 0.092, the one at 0.02 by 0.116.
    for (float sx : {-0.14f, 0.02f, 0.15f}) g.ellipse(x + sx * k, y + 0.12f * k + std::fabs(sx) * -0.2f * k, 0.03f * k, 0.018f * k, rgb(252, 244, 214));
}

void pattyPortion(const Pen& g, float x, float y, float k, Color c, bool grill) {
    g.ellipse(x, y - 0.03f * k, 0.33f * k, 0.14f * k, shade(c, 0.7f));
    g.ellipse(x, y, 0.33f * k, 0.14f * k, c);
    if (grill) {
        for (float sx : {-0.15f, 0.0f, 0.15f}) g.line(x + sx * k - 0.05f * k, y - 0.07f * k, x + sx * k + 0.05f * k, y + 0.07f * k, 0.035f * k, shade(c, 0.6f));
    } else {
        for (float sx : {-0.18f, -0.05f, 0.08f, 0.2f}) g.circle(x + sx * k, y + (sx > 0 ? 0.04f : -0.03f) * k, 0.03f * k, tint(c, 0.35f));
    }
}

void cheesePortion(const Pen& g, float x, float y, float k) {
    g.rect(x - 0.27f * k, y - 0.22f * k, x + 0.27f * k, y + 0.22f * k, shade(kCheese, 0.85f), 0.04f * k);
    g.rect(x - 0.25f * k, y - 0.19f * k, x + 0.25f * k, y + 0.2f * k, kCheese, 0.03f * k);
    // Only the first entry names std::tuple; the braced ones after it are built as the same type.
    // The same form is used for the lists further down.
    for (auto [hx, hy, r] : {std::tuple{-0.1f, 0.06f, 0.05f}, {0.1f, -0.07f, 0.04f}, {0.12f, 0.1f, 0.03f}})
        g.circle(x + hx * k, y + hy * k, r * k, shade(kCheese, 0.82f));
}

void lettucePortion(const Pen& g, float x, float y, float k) {
    // The shade depends on the height: the leaf at 0.1 gets 1.0 and the one at -0.08 gets 0.82, so
    // lower leaves look darker. The lowest is also painted last and lies in front.
    for (auto [lx, ly, r] : {std::tuple{-0.14f, 0.0f, 0.17f}, {0.12f, 0.02f, 0.18f}, {0.0f, 0.1f, 0.17f}, {0.0f, -0.08f, 0.15f}})
        g.circle(x + lx * k, y + ly * k, r * k, shade(kLettuce, 0.9f + ly));
    g.line(x - 0.2f * k, y - 0.05f * k, x + 0.18f * k, y + 0.08f * k, 0.03f * k, tint(kLettuce, 0.45f));
}

void tomatoPortion(const Pen& g, float x, float y, float k) {
    g.circle(x, y, 0.24f * k, kTomato);
    g.circle(x, y, 0.19f * k, rgb(240, 96, 80));
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5;
        g.ellipse(x + std::cos(a) * 0.1f * k, y + std::sin(a) * 0.1f * k, 0.04f * k, 0.03f * k, rgb(252, 214, 130));
    }
    g.circle(x, y, 0.04f * k, rgb(246, 150, 120));
}

void onionPortion(const Pen& g, float x, float y, float k) {
    g.ring(x, y, 0.2f * k, 0.07f * k, kOnionRing);
    g.ring(x, y, 0.2f * k, 0.035f * k, kOnion);
    g.ring(x, y, 0.11f * k, 0.05f * k, tint(kOnionRing, 0.3f));
}

void friesPortion(const Pen& g, float x, float y, float k) {
    for (int i = 0; i < 5; ++i) {
        // The feet stand at -0.16 to 0.16 in steps of 0.08, and the tops are 1.3 times as far out,
        // at -0.208 to 0.208, so the sticks fan out.
        const float sx = -0.16f + 0.08f * static_cast<float>(i);
        g.line(x + sx * k, y - 0.05f * k, x + sx * 1.3f * k, y + 0.32f * k, 0.07f * k, i % 2 ? kFries : shade(kFries, 0.9f));
    }
    // The box is painted after the sticks and reaches up to 0.05, which hides their feet at -0.05.
    g.poly({{x - 0.26f * k, y + 0.05f * k}, {x + 0.26f * k, y + 0.05f * k}, {x + 0.2f * k, y - 0.3f * k}, {x - 0.2f * k, y - 0.3f * k}},
           kBoxRed);
    g.circle(x, y - 0.12f * k, 0.06f * k, kMustard);
}

void bottlePortion(const Pen& g, float x, float y, float k, Color c) {
    g.rect(x - 0.13f * k, y - 0.36f * k, x + 0.13f * k, y + 0.2f * k, c, 0.08f * k);
    g.rect(x - 0.09f * k, y + 0.18f * k, x + 0.09f * k, y + 0.28f * k, rgb(250, 250, 250), 0.03f * k);
    g.poly({{x - 0.04f * k, y + 0.28f * k}, {x + 0.04f * k, y + 0.28f * k}, {x, y + 0.4f * k}}, rgb(250, 250, 250));
    g.rect(x - 0.07f * k, y - 0.2f * k, x + 0.07f * k, y + 0.04f * k, tint(c, 0.6f), 0.03f * k);
    g.line(x - 0.08f * k, y - 0.3f * k, x - 0.08f * k, y + 0.1f * k, 0.03f * k, tint(c, 0.35f));
}

// Picks the painter for a type: both bun halves share one picture, and types without a case, such
// as the sodas, become a plain dot in their colour.
void portion(const Pen& g, IngredientType t, float x, float y, float k) {
    switch (t) {
    case IngredientType::BreadBottom:
    case IngredientType::BreadTop: bunPortion(g, x, y, k); break;
    case IngredientType::Beef: pattyPortion(g, x, y, k, kBeef, true); break;
    case IngredientType::Chicken: pattyPortion(g, x, y, k, kChicken, false); break;
    case IngredientType::Cheddar: cheesePortion(g, x, y, k); break;
    case IngredientType::Lettuce: lettucePortion(g, x, y, k); break;
    case IngredientType::Tomato: tomatoPortion(g, x, y, k); break;
    case IngredientType::Onion: onionPortion(g, x, y, k); break;
    case IngredientType::Fries: friesPortion(g, x, y, k); break;
    case IngredientType::Ketchup:
    case IngredientType::Mustard: bottlePortion(g, x, y, k, sauceColor(t)); break;
    default: g.circle(x, y, 0.2f * k, sodaColor(t)); break;
    }
}

} // namespace

// --- pieces --------------------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::burgerPiece(IngredientType type) {
    // The pivot's y marks the line a piece is placed by. Buns and patties have it on their bottom
    // edge; the cheese, lettuce, tomato and onion have it a little higher, at the lower edge of
    // the flat part, so that what hangs down reaches below the origin.
    switch (type) {
    case IngredientType::BreadBottom:
        return make("BreadBottom", 1.56f, 0.32f, {0.5f, 0}, [](const Pen& g) {
            g.rect(0.02f, 0.0f, 1.54f, 0.3f, shade(kBun, 0.85f), 0.12f);
            g.rect(0.03f, 0.04f, 1.53f, 0.3f, kBun, 0.12f);
            g.rect(0.06f, 0.2f, 1.5f, 0.3f, kBunLight, 0.05f);
        });
    case IngredientType::BreadTop:
        return make("BreadTop", 1.62f, 0.66f, {0.5f, 0}, [](const Pen& g) {
            g.rect(0.02f, 0.0f, 1.6f, 0.2f, kBunLight, 0.06f);
            // The ellipses reach below the picture's bottom edge, 0.16 - 0.48 = -0.32, so only the
            // upper part shows as a dome; the strip painted after them forms the flat underside.
            g.ellipse(0.81f, 0.16f, 0.79f, 0.48f, shade(kBun, 0.9f));
            g.ellipse(0.81f, 0.18f, 0.76f, 0.45f, kBun);
            g.rect(0.03f, 0.0f, 1.59f, 0.16f, kBunLight, 0.06f);
            g.ellipse(0.55f, 0.44f, 0.26f, 0.09f, tint(kBun, 0.35f));
            for (auto [x, y] : {std::pair{0.4f, 0.35f}, {0.62f, 0.5f}, {0.85f, 0.56f}, {1.05f, 0.48f}, {1.25f, 0.36f}, {0.75f, 0.33f},
                                {1.0f, 0.3f}})
                g.ellipse(x, y, 0.04f, 0.022f, rgb(252, 246, 220));
        });
    case IngredientType::Beef:
        return make("Beef", 1.5f, 0.27f, {0.5f, 0}, [](const Pen& g) {
            g.rect(0.02f, 0.0f, 1.48f, 0.26f, shade(kBeef, 0.8f), 0.11f);
            g.rect(0.03f, 0.03f, 1.47f, 0.26f, kBeef, 0.11f);
            for (float x = 0.2f; x < 1.4f; x += 0.22f) g.line(x, 0.08f, x + 0.08f, 0.2f, 0.035f, shade(kBeef, 0.6f));
            g.line(0.15f, 0.21f, 1.3f, 0.21f, 0.025f, tint(kBeef, 0.2f));
        });
    case IngredientType::Chicken:
        return make("Chicken", 1.54f, 0.27f, {0.5f, 0}, [](const Pen& g) {
            g.rect(0.02f, 0.0f, 1.52f, 0.26f, shade(kChicken, 0.82f), 0.12f);
            g.rect(0.03f, 0.03f, 1.51f, 0.26f, kChicken, 0.12f);
            for (int i = 0; i < 14; ++i) {
                const float x = 0.12f + 0.095f * static_cast<float>(i);
                g.circle(x, 0.1f + 0.07f * static_cast<float>(i % 3), 0.025f, i % 2 ? tint(kChicken, 0.4f) : shade(kChicken, 0.75f));
            }
        });
    case IngredientType::Cheddar:
        // The pivot lies at 0.4 * 0.2 = 0.08, the lower edge of the slice, so the melted corners
        // painted below it hang under the piece's origin.
        return make("Cheddar", 1.6f, 0.2f, {0.5f, 0.4f}, [](const Pen& g) {
            g.rect(0.0f, 0.08f, 1.6f, 0.18f, kCheese, 0.03f);
            for (float x : {0.2f, 0.62f, 1.05f, 1.42f}) g.poly({{x - 0.09f, 0.1f}, {x + 0.09f, 0.1f}, {x, 0.0f}}, kCheese);
            g.line(0.08f, 0.16f, 1.5f, 0.16f, 0.02f, tint(kCheese, 0.5f));
        });
    case IngredientType::Lettuce:
        // Here 0.22 * 0.18 is about 0.04, the lower edge of the flat strip; the curls below it
        // hang under the origin.
        return make("Lettuce", 1.68f, 0.18f, {0.5f, 0.22f}, [](const Pen& g) {
            g.rect(0.04f, 0.04f, 1.64f, 0.12f, kLettuce, 0.04f);
            for (float x = 0.06f; x < 1.66f; x += 0.16f) {
                g.circle(x, 0.12f, 0.06f, kLettuce);
                g.circle(x + 0.08f, 0.045f, 0.045f, shade(kLettuce, 0.82f));
            }
            g.line(0.1f, 0.1f, 1.58f, 0.1f, 0.018f, tint(kLettuce, 0.45f));
        });
    case IngredientType::Tomato:
        return make("Tomato", 1.5f, 0.14f, {0.5f, 0.14f}, [](const Pen& g) {
            for (float x0 : {0.02f, 0.77f}) {
                g.rect(x0, 0.02f, x0 + 0.71f, 0.13f, kTomato, 0.05f);
                g.rect(x0 + 0.05f, 0.05f, x0 + 0.66f, 0.1f, rgb(240, 98, 82), 0.02f);
                for (float sx : {0.18f, 0.36f, 0.54f}) g.ellipse(x0 + sx, 0.075f, 0.035f, 0.02f, rgb(252, 214, 130));
            }
        });
    case IngredientType::Onion:
        return make("Onion", 1.46f, 0.13f, {0.5f, 0.15f}, [](const Pen& g) {
            for (float x0 : {0.02f, 0.5f, 0.98f}) {
                g.rect(x0, 0.02f, x0 + 0.46f, 0.12f, kOnionRing, 0.05f);
                g.rect(x0 + 0.04f, 0.045f, x0 + 0.42f, 0.095f, kOnion, 0.025f);
            }
        });
    default:
        // Types without a case come here, the fries and sauces included, and get a cup.
        // orderPicture therefore handles those three itself before it falls back to this function.
        return sodaCup(type);
    }
}

SpritePtr ZiruzErozoroArt::friesStick(int variant) {
    // There are two pictures: variants 0, 2 and 4 take the light one, 1 and 3 the dark one. A
    // negative variant is light, as % keeps the sign and cannot give 1.
    const bool dark = variant % 2 == 1;
    return make(dark ? "FriesStickDark" : "FriesStick", 0.13f, 0.78f, {0.5f, 0.5f}, [dark](const Pen& g) {
        const Color c = dark ? shade(kFries, 0.9f) : kFries;
        g.rect(0.01f, 0.0f, 0.12f, 0.78f, shade(c, 0.82f), 0.04f);
        g.rect(0.02f, 0.02f, 0.1f, 0.76f, c, 0.035f);
        g.line(0.045f, 0.1f, 0.045f, 0.68f, 0.02f, tint(c, 0.45f));
    });
}

SpritePtr ZiruzErozoroArt::sauceBlob(IngredientType type) {
    const Color c = sauceColor(type);
    return make("Blob" + nameOf(type), 0.56f, 0.32f, {0.5f, 0.5f}, [c](const Pen& g) {
        g.ellipse(0.28f, 0.12f, 0.26f, 0.1f, shade(c, 0.85f));
        g.ellipse(0.28f, 0.14f, 0.25f, 0.09f, c);
        g.ellipse(0.3f, 0.2f, 0.16f, 0.07f, c);
        g.ellipse(0.3f, 0.26f, 0.07f, 0.05f, c);
        g.ellipse(0.22f, 0.17f, 0.07f, 0.025f, tint(c, 0.45f));
    });
}

SpritePtr ZiruzErozoroArt::sauceBottle(IngredientType type) {
    const Color c = sauceColor(type);
    // Upside down: the nozzle at the bottom.
    return make("Bottle" + nameOf(type), 0.46f, 1.0f, {0.5f, 0.5f}, [c](const Pen& g) {
        g.rect(0.03f, 0.28f, 0.43f, 0.98f, shade(c, 0.85f), 0.14f);
        g.rect(0.05f, 0.3f, 0.41f, 0.96f, c, 0.13f);
        g.rect(0.1f, 0.5f, 0.36f, 0.78f, tint(c, 0.65f), 0.04f);
        g.line(0.1f, 0.4f, 0.1f, 0.88f, 0.04f, tint(c, 0.35f));
        g.rect(0.11f, 0.16f, 0.35f, 0.3f, rgb(248, 248, 248), 0.04f);
        // The nozzle's tip is at x = 0.23, half the width, and at the picture's bottom edge, so it
        // lies 0.5 straight below the central pivot.
        g.poly({{0.18f, 0.17f}, {0.28f, 0.17f}, {0.23f, 0.0f}}, rgb(248, 248, 248));
    });
}

SpritePtr ZiruzErozoroArt::sodaCup(IngredientType type) {
    const Color c = sodaColor(type);
    return make("Cup" + nameOf(type), 0.9f, 1.5f, {0.5f, 0}, [c](const Pen& g) {
        // The straw comes first so that the lid, from 0.98 to 1.12, covers its foot at 1.0.
        g.line(0.52f, 1.0f, 0.66f, 1.48f, 0.07f, rgb(250, 250, 250));
        g.line(0.52f, 1.0f, 0.66f, 1.48f, 0.03f, c);
        g.poly({{0.1f, 1.02f}, {0.8f, 1.02f}, {0.7f, 0.0f}, {0.2f, 0.0f}}, rgb(246, 246, 250));
        g.poly({{0.14f, 0.7f}, {0.76f, 0.7f}, {0.73f, 0.3f}, {0.17f, 0.3f}}, c);
        g.circle(0.45f, 0.5f, 0.12f, tint(c, 0.55f));
        g.rect(0.05f, 0.98f, 0.85f, 1.12f, rgb(210, 214, 224), 0.05f);
        g.line(0.22f, 0.1f, 0.16f, 0.9f, 0.03f, Color{1, 1, 1, 0.7f});
    });
}

// --- the balloon's pictures ------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::orderPicture(IngredientType type) {
    switch (type) {
    case IngredientType::Fries:
        return make("PictureFries", 0.9f, 1.0f, {0.5f, 0.5f}, [](const Pen& g) {
            for (int i = 0; i < 7; ++i) {
                const float x = 0.2f + 0.085f * static_cast<float>(i);
                // The sine makes the sticks uneven yet the same on every run: with the 0.14 added
                // below, stick 0 ends at 0.92 and stick 3 at about 0.81.
                const float top = 0.78f + 0.12f * std::sin(static_cast<float>(i) * 1.7f);
                g.rect(x - 0.04f, 0.45f, x + 0.04f, top + 0.14f, i % 2 ? shade(kFries, 0.9f) : kFries, 0.03f);
            }
            g.poly({{0.08f, 0.62f}, {0.82f, 0.62f}, {0.7f, 0.02f}, {0.2f, 0.02f}}, kBoxRed);
            g.poly({{0.12f, 0.62f}, {0.78f, 0.62f}, {0.76f, 0.55f}, {0.14f, 0.55f}}, shade(kBoxRed, 0.8f));
            g.circle(0.45f, 0.3f, 0.1f, kMustard);
        });
    case IngredientType::Ketchup:
    // The braces give c a scope of its own; without them the later cases would jump past its
    // initialisation, which C++ rejects.
    case IngredientType::Mustard: {
        const Color c = sauceColor(type);
        return make("Picture" + nameOf(type), 0.5f, 0.42f, {0.5f, 0.5f}, [c](const Pen& g) {
            g.ellipse(0.25f, 0.18f, 0.23f, 0.14f, rgb(250, 250, 250));
            g.poly({{0.02f, 0.2f}, {0.48f, 0.2f}, {0.4f, 0.02f}, {0.1f, 0.02f}}, rgb(250, 250, 250));
            g.ellipse(0.25f, 0.2f, 0.2f, 0.1f, c);
            g.ellipse(0.25f, 0.27f, 0.12f, 0.08f, c);
            g.ellipse(0.25f, 0.33f, 0.05f, 0.05f, c);
            g.ellipse(0.2f, 0.23f, 0.06f, 0.025f, tint(c, 0.45f));
        });
    }
    case IngredientType::Red_Soda:
    case IngredientType::Green_Soda:
    case IngredientType::Blue_Soda:
        // The cup is painted at 100 pixels per unit, so at 170 its 0.9 by 1.5 shrink to about 0.53
        // by 0.88.
        return resized("Picture" + nameOf(type), sodaCup(type), 170);
    default:
        return resized("Picture" + nameOf(type), burgerPiece(type), 140);
    }
}

// --- containers ------------------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::tray() {
    return make("Tray", 2.0f, 1.45f, {0.5f, 0.5f}, [](const Pen& g) {
        g.rect(0.0f, 0.0f, 2.0f, 1.45f, kSteelDark, 0.16f);
        g.rect(0.04f, 0.05f, 1.96f, 1.42f, kSteel, 0.14f);
        g.rect(0.14f, 0.14f, 1.86f, 1.3f, rgb(150, 160, 174), 0.1f);
        g.rect(0.18f, 0.18f, 1.82f, 1.26f, rgb(176, 186, 198), 0.08f);
        g.line(0.2f, 1.36f, 1.8f, 1.36f, 0.03f, Color{1, 1, 1, 0.7f});
    });
}

SpritePtr ZiruzErozoroArt::stock(IngredientType type, int count) {
    return make("Stock" + nameOf(type) + std::to_string(count), 1.7f, 1.1f, {0.5f, 0.5f}, [type, count](const Pen& g) {
        const bool tall = type == IngredientType::Fries || type == IngredientType::Ketchup || type == IngredientType::Mustard;
        // Tall portions stand 0.38 apart, the fourth at 0.28 + 0.38 * 3 = 1.42, inside the width
        // of 1.7. A fifth would be centred at 1.80, outside the picture, so these types rely on a
        // count of at most 4.
        if (tall) {
            // Up to four standing in a row.
            for (int i = 0; i < count; ++i) portion(g, type, 0.28f + 0.38f * static_cast<float>(i), 0.5f, 1.05f);
            return;
        }
        // Up to five portions: three at the back, two in front.
        const Vec2 at[] = {{0.4f, 0.72f}, {0.85f, 0.72f}, {1.3f, 0.72f}, {0.62f, 0.36f}, {1.08f, 0.36f}};
        // The front two are painted last and overlap the back row. The check against 5 keeps the
        // index inside the five places when the count is higher.
        for (int i = 0; i < count && i < 5; ++i) portion(g, type, at[i].x, at[i].y, 1.0f);
    });
}

SpritePtr ZiruzErozoroArt::dispenserBody(IngredientType soda) {
    const Color c = sodaColor(soda);
    return make("Dispenser" + nameOf(soda), 2.3f, 2.9f, {0.5f, 0.5f}, [c](const Pen& g) {
        g.rect(0.05f, 0.0f, 2.25f, 2.9f, kSteelDark, 0.2f);
        g.rect(0.09f, 0.05f, 2.21f, 2.86f, kSteel, 0.18f);
        // The tank window.
        g.rect(0.35f, 1.55f, 1.95f, 2.7f, rgb(90, 98, 112), 0.14f);
        // This pane measures 1.5 by 1.05, the size of the picture that tank paints, so the drink
        // fills the window from side to side. Change the two together.
        g.rect(0.4f, 1.6f, 1.9f, 2.65f, rgb(214, 232, 244), 0.12f);
        // The flavour band and the nozzle.
        g.rect(0.25f, 1.22f, 2.05f, 1.46f, c, 0.06f);
        g.rect(0.95f, 0.98f, 1.35f, 1.22f, rgb(70, 76, 88), 0.05f);
        g.rect(1.06f, 0.88f, 1.24f, 1.0f, rgb(50, 54, 64), 0.03f);
        // The drip tray.
        g.rect(0.45f, 0.12f, 1.85f, 0.3f, rgb(90, 98, 112), 0.05f);
        for (float x = 0.55f; x < 1.8f; x += 0.16f) g.line(x, 0.16f, x, 0.26f, 0.03f, rgb(150, 160, 172));
    });
}

SpritePtr ZiruzErozoroArt::tank(IngredientType soda, int count, int max) {
    const Color c = sodaColor(soda);
    return make("Tank" + nameOf(soda) + std::to_string(count), 1.5f, 1.05f, {0.5f, 0.5f}, [c, count, max](const Pen& g) {
        // The level is the filled share of a height of 1.0: 3 of 4 gives 0.75. Taking at least 1
        // for max avoids a division by zero.
        const float level = 1.0f * static_cast<float>(count) / static_cast<float>(std::max(max, 1));
        g.rect(0.0f, 0.0f, 1.5f, level, c, 0.1f);
        g.rect(0.0f, std::max(0.0f, level - 0.06f), 1.5f, level, tint(c, 0.35f), 0.03f);
        // A bubble shows once its top is more than 0.05 below the surface: at level 0.5 the limit
        // is 0.45, so the ones topping out at 0.35 and 0.26 appear and those at 0.54 and 0.735 do
        // not.
        for (auto [x, y, r] : {std::tuple{0.3f, 0.3f, 0.05f}, {0.8f, 0.5f, 0.04f}, {1.2f, 0.2f, 0.06f}, {0.55f, 0.7f, 0.035f}})
            if (y + r < level - 0.05f) g.ring(x, y, r, 0.015f, tint(c, 0.55f));
    });
}

SpritePtr ZiruzErozoroArt::pourGlass() {
    return make("PourGlass", 0.7f, 0.75f, {0.5f, 0}, [](const Pen& g) {
        g.poly({{0.02f, 0.74f}, {0.68f, 0.74f}, {0.6f, 0.0f}, {0.1f, 0.0f}}, Color{0.86f, 0.93f, 1, 0.55f});
        g.line(0.08f, 0.66f, 0.14f, 0.06f, 0.03f, Color{1, 1, 1, 0.8f});
        g.line(0.02f, 0.74f, 0.68f, 0.74f, 0.025f, Color{1, 1, 1, 0.9f});
    });
}

SpritePtr ZiruzErozoroArt::pourFill(IngredientType soda) {
    const Color c = sodaColor(soda);
    return make("PourFill" + nameOf(soda), 0.6f, 0.66f, {0.5f, 0}, [c](const Pen& g) {
        // The drink tapers like pourGlass and is narrower, 0.44 against 0.5 at the foot, so it
        // fits inside. Its pivot is at the bottom centre as well, so stretching it vertically
        // raises the surface and leaves the foot in place.
        g.poly({{0.02f, 0.66f}, {0.58f, 0.66f}, {0.52f, 0.0f}, {0.08f, 0.0f}}, Color{c.r, c.g, c.b, 0.9f});
        g.rect(0.27f, 0.0f, 0.33f, 0.66f, tint(c, 0.3f));
    });
}

SpritePtr ZiruzErozoroArt::refillSign() {
    return make("RefillSign", 1.5f, 0.78f, {0.5f, 0.5f}, [](const Pen& g) {
        g.rect(0.0f, 0.0f, 1.5f, 0.78f, rgb(255, 150, 40), 0.3f);
        // The two arcs leave gaps of 30 degrees, at 170 to 200 and at 350 to 20, and the two
        // triangles sit there as arrowheads, which makes a sign of turning arrows.
        g.arc(0.38f, 0.39f, 0.2f, 0.06f, 20, 170, Color::white());
        g.arc(0.38f, 0.39f, 0.2f, 0.06f, 200, 350, Color::white());
        g.poly({{0.52f, 0.52f}, {0.66f, 0.4f}, {0.5f, 0.34f}}, Color::white());
        g.poly({{0.24f, 0.26f}, {0.1f, 0.38f}, {0.26f, 0.44f}}, Color::white());
        g.text("REFILL", 1.02f, 0.39f, 0.28f, Color::white());
    });
}

// --- the foods' places -----------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::plate() {
    return make("Plate", 2.1f, 0.4f, {0.5f, 0.5f}, [](const Pen& g) {
        g.ellipse(1.05f, 0.18f, 1.03f, 0.18f, rgb(180, 188, 204));
        g.ellipse(1.05f, 0.22f, 1.0f, 0.16f, rgb(250, 250, 252));
        g.ellipse(1.05f, 0.23f, 0.72f, 0.1f, rgb(232, 236, 242));
    });
}

SpritePtr ZiruzErozoroArt::friesBoxBack() {
    return make("FriesBoxBack", 1.24f, 1.2f, {0.5f, 0}, [](const Pen& g) {
        // Back and front share the width of 1.24, the bottom-centre pivot and a base from 0.22 to
        // 1.02, so they line up when placed at one point. The back's upper edge at 1.18 stands
        // above the front's at 0.9 and stays visible behind it.
        g.poly({{0.02f, 1.18f}, {1.22f, 1.18f}, {1.02f, 0.0f}, {0.22f, 0.0f}}, shade(kBoxRed, 0.62f));
    });
}

SpritePtr ZiruzErozoroArt::friesBoxFront() {
    return make("FriesBoxFront", 1.24f, 0.92f, {0.5f, 0}, [](const Pen& g) {
        g.poly({{0.04f, 0.9f}, {1.2f, 0.9f}, {1.02f, 0.0f}, {0.22f, 0.0f}}, kBoxRed);
        g.poly({{0.04f, 0.9f}, {1.2f, 0.9f}, {1.18f, 0.8f}, {0.06f, 0.8f}}, tint(kBoxRed, 0.2f));
        // The star goes straight to the painter under the pen, which does no unit conversion, so
        // the centre is converted with g.at and the radii with g.u.
        g.p.star(g.at(0.62f, 0.42f), 0.22f * g.u, 0.1f * g.u, 5, 0, kMustard);
    });
}

SpritePtr ZiruzErozoroArt::coaster() {
    return make("Coaster", 1.4f, 0.3f, {0.5f, 0.5f}, [](const Pen& g) {
        g.ellipse(0.7f, 0.13f, 0.68f, 0.13f, rgb(120, 84, 60));
        g.ellipse(0.7f, 0.16f, 0.64f, 0.11f, rgb(168, 120, 84));
    });
}

SpritePtr ZiruzErozoroArt::placeMark(float width) {
    return make("PlaceMark" + std::to_string(static_cast<int>(width * 100)), width, 0.36f, {0.5f, 0.5f}, [width](const Pen& g) {
        g.ellipse(width / 2, 0.18f, width / 2 - 0.02f, 0.16f, Color{0, 0, 0, 0.18f});
    });
}

// --- customers -------------------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::alien(int look) { return games::booth::alienLook(look); }

SpritePtr ZiruzErozoroArt::mood(int index) {
    // The index is held within the table, since faces[index] would otherwise read outside it: -1
    // becomes 0, the angriest face.
    index = std::max(0, std::min(kMoods - 1, index));
    static const Color faces[kMoods] = {rgb(232, 72, 60), rgb(246, 140, 56), rgb(248, 210, 64), rgb(176, 220, 76), rgb(92, 204, 96)};
    const Color c = faces[index];
    return make("Mood" + std::to_string(index), 1.0f, 1.0f, {0.5f, 0.5f}, [index, c](const Pen& g) {
        g.circle(0.5f, 0.5f, 0.48f, Color::white());
        g.circle(0.5f, 0.5f, 0.43f, c);
        g.circle(0.34f, 0.58f, 0.06f, kInk);
        g.circle(0.66f, 0.58f, 0.06f, kInk);
        if (index == 0) {
            g.line(0.22f, 0.74f, 0.42f, 0.66f, 0.05f, kInk);
            g.line(0.78f, 0.74f, 0.58f, 0.66f, 0.05f, kInk);
        }
        // Arcs around 90 degrees are the top of a circle and turn the mouth's corners down; arcs
        // around 270 are its bottom and turn them up. The middle mood gets a straight line.
        switch (index) {
        case 0: g.arc(0.5f, 0.2f, 0.2f, 0.06f, 35, 145, kInk); break;
        case 1: g.arc(0.5f, 0.25f, 0.16f, 0.05f, 40, 140, kInk); break;
        case 2: g.line(0.36f, 0.32f, 0.64f, 0.32f, 0.05f, kInk); break;
        case 3: g.arc(0.5f, 0.42f, 0.16f, 0.05f, 220, 320, kInk); break;
        default:
            g.arc(0.5f, 0.42f, 0.2f, 0.06f, 200, 340, kInk);
            g.ellipse(0.5f, 0.27f, 0.09f, 0.04f, rgb(240, 110, 110));
            break;
        }
    });
}

SpritePtr ZiruzErozoroArt::balloon() {
    return make("Balloon", 5.4f, 2.7f, {0.5f, 0.5f}, [](const Pen& g) {
        const Color edge = rgb(120, 110, 140);
        // The outline is the whole shape in the edge colour with a smaller white copy on top. The
        // white tail comes last, because it has to cover the outline between body and tail for the
        // two to join.
        g.poly({{0.5f, 0.6f}, {1.25f, 0.6f}, {0.05f, 0.0f}}, edge);
        g.rect(0.1f, 0.42f, 5.35f, 2.68f, edge, 0.5f);
        g.rect(0.15f, 0.47f, 5.3f, 2.63f, Color::white(), 0.46f);
        g.poly({{0.58f, 0.62f}, {1.18f, 0.62f}, {0.16f, 0.1f}}, Color::white());
    });
}

// --- the booth -------------------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::sky() {
    return make("Sky", 16.0f, 6.4f, {0.5f, 0.5f}, [](const Pen& g) {
        g.p.gradient(rgb(58, 40, 110), rgb(236, 130, 150));
        for (int i = 0; i < 60; ++i) {
            // The remainders scatter the stars without random numbers, so the sky is the same each
            // time: star 7 gets x = 16.59 - 16 = 0.59 and y = 2.8 + 0.91 = 3.71. With y at 2.8 or
            // more they stay above the hills, which end at 1.6.
            const float x = std::fmod(static_cast<float>(i) * 2.37f, 16.0f);
            const float y = 2.8f + std::fmod(static_cast<float>(i) * 1.13f, 3.5f);
            g.circle(x, y, 0.02f + 0.02f * static_cast<float>(i % 3), Color{1, 1, 1, 0.7f});
        }
        // A ringed planet and a small moon.
        g.circle(10.6f, 4.6f, 0.9f, rgb(250, 190, 110));
        g.circle(10.35f, 4.85f, 0.3f, rgb(252, 214, 150));
        g.ellipse(10.6f, 4.55f, 1.6f, 0.22f, Color{1, 0.92f, 0.8f, 0.7f});
        g.circle(5.2f, 5.2f, 0.35f, rgb(200, 220, 255));
        // Far hills of the alien town.
        for (int i = 0; i < 9; ++i) g.circle(0.9f + 1.8f * static_cast<float>(i), 0.3f, 1.3f, rgb(120, 70, 140));
        for (auto [x, h] : {std::pair{3.0f, 1.9f}, {6.4f, 2.5f}, {8.8f, 1.7f}, {12.4f, 2.2f}}) {
            g.rect(x - 0.3f, 0.0f, x + 0.3f, h, rgb(96, 56, 120), 0.12f);
            g.circle(x, h, 0.42f, rgb(110, 66, 136));
            g.circle(x, h, 0.16f, rgb(250, 226, 130));
        }
    }, 50);
}

SpritePtr ZiruzErozoroArt::wallTiles() {
    return make("WallTiles", 9.6f, 11.8f, {0.5f, 0.5f}, [](const Pen& g) {
        // This fill is the colour of the joints: tiles of 0.72 on a pitch of 0.8 leave 0.08 of it
        // between them.
        g.rect(0.0f, 0.0f, 9.6f, 11.8f, rgb(64, 156, 164));
        // Odd rows start 0.4, half a pitch, further right, as in brickwork. Rows begin one pitch
        // before the usual start, at -0.75 or -0.35, so the shift leaves no hole at the left edge;
        // what sticks out lies beyond the picture.
        for (float y = 0.05f; y < 11.8f; y += 0.8f)
            for (float x = ((static_cast<int>(y / 0.8f) % 2) ? 0.45f : 0.05f) - 0.8f; x < 9.6f; x += 0.8f)
                g.rect(x, y, x + 0.72f, y + 0.72f, rgb(82, 178, 186), 0.06f);
    }, 40);
}

SpritePtr ZiruzErozoroArt::awning() {
    return make("Awning", 9.6f, 1.6f, {0.5f, 0.5f}, [](const Pen& g) {
        const int stripes = 12;
        const float w = 9.6f / stripes;
        for (int i = 0; i < stripes; ++i) {
            const Color c = i % 2 ? rgb(250, 246, 236) : rgb(222, 52, 60);
            const float x = w * static_cast<float>(i);
            g.rect(x, 0.35f, x + w, 1.6f, c);
            // A circle as wide as the stripe rounds off its lower end, which gives the awning its
            // scalloped edge.
            g.circle(x + w / 2, 0.38f, w / 2, c);
        }
        g.rect(0.0f, 1.35f, 9.6f, 1.6f, rgb(150, 30, 40));
    }, 50);
}

SpritePtr ZiruzErozoroArt::counter() {
    return make("Counter", 9.6f, 1.3f, {0.5f, 0.5f}, [](const Pen& g) {
        g.rect(0.0f, 0.0f, 9.6f, 0.5f, rgb(150, 96, 62));
        for (float x = 0.3f; x < 9.6f; x += 1.2f) g.line(x, 0.06f, x, 0.44f, 0.04f, rgb(128, 80, 52));
        g.rect(0.0f, 0.5f, 9.6f, 1.3f, rgb(236, 222, 200));
        g.rect(0.0f, 1.18f, 9.6f, 1.3f, rgb(250, 244, 232));
        g.rect(0.0f, 0.5f, 9.6f, 0.58f, rgb(200, 184, 160));
    }, 50);
}

SpritePtr ZiruzErozoroArt::shelf(float width) {
    // The name holds the width in tenths, cut off: 3.0 and 3.05 would both be Shelf30, so shelves
    // that differ need widths at least a tenth apart.
    return make("Shelf" + std::to_string(static_cast<int>(width * 10)), width, 0.34f, {0.5f, 0.5f}, [width](const Pen& g) {
        g.rect(0.0f, 0.0f, width, 0.12f, Color{0, 0, 0, 0.2f}, 0.05f);
        g.rect(0.0f, 0.1f, width, 0.3f, kSteelDark, 0.06f);
        g.rect(0.0f, 0.2f, width, 0.32f, kSteel, 0.06f);
    }, 50);
}

SpritePtr ZiruzErozoroArt::pillar() {
    return make("Pillar", 0.5f, 5.6f, {0.5f, 0.5f}, [](const Pen& g) {
        g.rect(0.0f, 0.0f, 0.5f, 5.6f, rgb(222, 52, 60));
        g.rect(0.08f, 0.0f, 0.42f, 5.6f, rgb(240, 80, 86));
    }, 50);
}

// --- trash can and serve button --------------------------------------------------------------

SpritePtr ZiruzErozoroArt::trashBody() {
    return make("TrashBody", 1.8f, 2.0f, {0.5f, 0.5f}, [](const Pen& g) {
        const Color body = rgb(96, 112, 126);
        g.poly({{0.1f, 1.95f}, {1.7f, 1.95f}, {1.55f, 0.02f}, {0.25f, 0.02f}}, shade(body, 0.8f));
        g.poly({{0.14f, 1.9f}, {1.66f, 1.9f}, {1.52f, 0.06f}, {0.28f, 0.06f}}, body);
        // The outer ribs lean with the tapered sides: the one at 0.55 moves by -0.035 towards its
        // top, the one at 1.25 by 0.035, and the middle one stays upright.
        for (float x : {0.55f, 0.9f, 1.25f}) g.line(x, 0.2f, x + (x - 0.9f) * 0.1f, 0.95f, 0.06f, shade(body, 0.82f));
        // The opening the lid halves close.
        g.rect(0.3f, 1.1f, 1.5f, 1.7f, rgb(30, 32, 38), 0.1f);
        g.rect(0.05f, 1.72f, 1.75f, 1.98f, shade(body, 1.15f), 0.08f);
        g.text("TRASH", 0.9f, 1.86f, 0.17f, Color::white());
    });
}

SpritePtr ZiruzErozoroArt::trashLid(bool top) {
    // A lid half measures 1.2 by 0.3, so two of them stacked cover the body's opening of 1.2 by
    // 0.6 exactly.
    return make(top ? "TrashLidTop" : "TrashLidBottom", 1.2f, 0.3f, {0.5f, 0.5f}, [top](const Pen& g) {
        const Color c = rgb(150, 170, 184);
        g.rect(0.0f, 0.0f, 1.2f, 0.3f, shade(c, 0.8f), 0.05f);
        g.rect(0.03f, top ? 0.05f : 0.03f, 1.17f, top ? 0.28f : 0.26f, c, 0.04f);
        g.line(0.15f, top ? 0.09f : 0.22f, 1.05f, top ? 0.09f : 0.22f, 0.03f, tint(c, 0.4f));
    });
}

SpritePtr ZiruzErozoroArt::serveButton(bool pressed) {
    return make(pressed ? "ServePressed" : "Serve", 2.2f, 1.2f, {0.5f, 0.5f}, [pressed](const Pen& g) {
        const Color face = pressed ? rgb(52, 160, 80) : rgb(70, 196, 100);
        // Pressed, the face sits 0.1 lower, the same distance as the label's default recoil in
        // ServeButton, so the two move together. The dark base keeps its place and shows less
        // below the face.
        const float lift = pressed ? 0.04f : 0.14f;
        g.rect(0.02f, 0.02f, 2.18f, 1.04f, rgb(30, 110, 56), 0.3f);
        g.rect(0.02f, lift, 2.18f, 1.04f + lift, face, 0.3f);
        g.rect(0.16f, 0.78f + lift, 2.04f, 0.94f + lift, tint(face, 0.35f), 0.08f);
    });
}

// --- the screen transition ---------------------------------------------------------------------

SpritePtr ZiruzErozoroArt::emblem() {
    return make("Emblem", 4.0f, 3.6f, {0.5f, 0.5f}, [](const Pen& g) {
        // A burger with antennae: the booth's sign. The top bun first; the layers below it
        // cover its lower half.
        for (float s : {-1.0f, 1.0f}) {
            g.line(2.0f + s * 0.6f, 2.3f, 2.0f + s * 1.0f, 3.2f, 0.12f, rgb(110, 200, 90));
            g.circle(2.0f + s * 1.0f, 3.22f, 0.2f, rgb(250, 230, 90));
        }
        g.ellipse(2.0f, 1.5f, 1.85f, 1.0f, shade(kBun, 0.9f));
        g.ellipse(2.0f, 1.52f, 1.8f, 0.96f, kBun);
        g.ellipse(1.45f, 2.1f, 0.5f, 0.15f, tint(kBun, 0.35f));
        for (auto [x, y] : {std::pair{1.2f, 1.85f}, {1.7f, 2.25f}, {2.3f, 2.3f}, {2.8f, 1.95f}, {2.1f, 1.8f}, {3.1f, 1.7f}})
            g.ellipse(x, y, 0.09f, 0.05f, rgb(252, 246, 220));
        for (float x = 0.3f; x < 3.75f; x += 0.3f) g.circle(x, 1.4f, 0.13f, kLettuce);
        // The layers overlap slightly so that no gap shows at the seams: the cheese reaches up to
        // 1.32 over the lettuce from 1.3, the beef up to 1.16 over the cheese from 1.14, and the
        // bottom bun up to 0.8 over the beef from 0.78.
        g.rect(0.2f, 1.3f, 3.8f, 1.45f, kLettuce, 0.06f);
        g.rect(0.15f, 1.14f, 3.85f, 1.32f, kCheese, 0.05f);
        for (float x : {0.6f, 1.5f, 2.6f, 3.3f}) g.poly({{x - 0.14f, 1.16f}, {x + 0.14f, 1.16f}, {x, 0.92f}}, kCheese);
        g.rect(0.25f, 0.78f, 3.75f, 1.16f, kBeef, 0.18f);
        g.rect(0.3f, 0.28f, 3.7f, 0.8f, shade(kBun, 0.9f), 0.24f);
        g.rect(0.34f, 0.6f, 3.66f, 0.8f, kBunLight, 0.08f);
    });
}

} // namespace Quorvel_ZiruzErozoro
