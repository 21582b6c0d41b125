/*
 * Draws the game's pictures in code from circles, ellipses, rectangles, polygons, lines and text.
 * The sprite functions give paint a name, a size and a lambda that draws with a Pen; the button
 * face comes from the shared scene code instead. Later shapes cover earlier ones, so the order of
 * calls matters, and y grows upwards from the bottom edge. Variants put their look, type, colour,
 * digit or diameter into the name, which keeps the names apart. A cake consists of two sprites,
 * body and cream, drawn in the same coordinates so that they fit when laid over each other.
 */
#include "games/Zeriz_Iridev/ZerizIridevArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/SpriteFactory.h"
#include "games/common/scene/Pen.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// Each component must lie in 0..255, since the cast to a byte would turn 256 into 0.
Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a));
}
// Scales the colour but not its alpha, so a darkened translucent colour stays as translucent as it
// was.
Color shade(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

using games::scene::Pen;

// The width and height are also the coordinate space of the drawing: a 240 x 240 sprite is drawn
// with x and y from 0 to 240.
SpritePtr paint(const std::string& name, float w, float h, float k, const std::function<void(const Pen&)>& draw) {
    return games::scene::penSprite("Zeriz_" + name, w, h, {0.5f, 0.5f}, draw, k);
}

const Color kSponge = rgb(236, 196, 132);
const Color kSpongeDark = rgb(196, 150, 92);
const Color kPlate = rgb(236, 240, 246);
const Color kPlateShadow = rgb(170, 178, 192);

// A flat cylinder tier from x0 to x1, bottom y0 to top y1 (elliptic ends of depth e).
void tier(const Pen& g, float x0, float x1, float y0, float y1, float e, Color side, Color top) {
    // A tier from 30 to 210 has its centre at 120 and a radius of 90. The side covers the upper
    // half of the darker bottom ellipse, so only its lower arc shows as the curved foot, and the
    // top ellipse goes on last to hide the straight upper edge.
    const float cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
    g.ellipse(cx, y0, rx, e, shade(side, 0.85f));
    g.rect(x0, y0, x1, y1, side);
    g.ellipse(cx, y1, rx, e, top);
}

// Cream on a tier: the top ellipse and drips down its side.
void creamTier(const Pen& g, float x0, float x1, float y1, float e, float drip) {
    const float cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
    // The cream reaches 2 units beyond the tier on each side, so no sponge shows at its edge.
    g.ellipse(cx, y1, rx + 2, e + 2, Color::white());
    // This band is 45 % of the drip length deep and the shortest drip 55 %, so each drip hangs out
    // below it. For a drip of 34 that is 15.3 against at least 18.7.
    g.rect(x0 - 2, y1 - drip * 0.45f, x1 + 2, y1, Color::white());
    const int drips = 7;
    for (int i = 0; i < drips; ++i) {
        // Spreads the centres evenly from 10 units inside the left edge to 10 inside the right. On
        // a tier from 30 to 210 they run from 40 to 200, and with a half width of 7 the outer
        // drips stay within the side.
        const float x = x0 + 10 + (x1 - x0 - 20) * static_cast<float>(i) / (drips - 1);
        // The sine of the drip's number gives uneven lengths between 55 % and 100 % that are the
        // same each time the cake is drawn.
        const float len = drip * (0.55f + 0.45f * std::fabs(std::sin(static_cast<float>(i) * 1.7f)));
        g.rect(x - 7, y1 - len, x + 7, y1, Color::white(), 7);
    }
}

void plate(const Pen& g, float cx, float w) {
    // The shadow is 6 units wider on each side and lies 4 lower, so it shows as a rim under the
    // plate. The widest plate here, 220, has a shadow from 4 to 236 and still fits the 240 units.
    g.ellipse(cx, 14, w / 2 + 6, 14, kPlateShadow);
    g.ellipse(cx, 18, w / 2, 12, kPlate);
}

// Cakes are 240 x 240 units, standing on the bottom edge.
void drawCake(const Pen& g, CakeType type, bool cream) {
    const float cx = 120;
    switch (type) {
    case CakeType::Donut:
        if (!cream) {
            g.circle(cx, 100, 96, kSpongeDark);
            g.circle(cx, 104, 90, kSponge);
            // The hole is a brown disc painted on the sponge, not an opening in the sprite.
            g.circle(cx, 104, 26, rgb(120, 80, 50));
        } else {
            g.ring(cx, 106, 52, 50, Color::white());
            for (int i = 0; i < 10; ++i) {
                // Ten blobs stand 36 degrees apart on a circle of radius 72. With their own radius
                // of 16 they reach 88 from the centre and so stay on the sponge.
                const float a = static_cast<float>(i) / 10 * 2 * kPi;
                g.circle(cx + 72 * std::cos(a), 106 + 72 * std::sin(a), 16, Color::white());
            }
        }
        break;
    case CakeType::Cupcake:
        if (!cream) {
            g.poly({{60, 22}, {180, 22}, {200, 110}, {40, 110}}, rgb(232, 110, 140));
            for (int i = 0; i < 6; ++i) {
                const float x = 60 + 24 * static_cast<float>(i);
                // The pleats fan out with the slanting cup: the first leans from x 60 to 46, the
                // last from 180 to 196.
                g.line(x, 24, x - 14 + 6 * static_cast<float>(i), 108, 4, rgb(250, 170, 190));
            }
        } else {
            // Three ellipses that narrow from 90 to 72 to 50, with a ball on top, overlap into a
            // swirl.
            g.ellipse(cx, 120, 90, 30, Color::white());
            g.ellipse(cx, 146, 72, 28, Color::white());
            g.ellipse(cx, 170, 50, 24, Color::white());
            g.circle(cx, 190, 20, Color::white());
        }
        break;
    case CakeType::Single:
        if (!cream) {
            plate(g, cx, 200);
            tier(g, 30, 210, 30, 110, 24, kSponge, kSponge);
            g.rect(30, 66, 210, 72, rgb(200, 90, 110));
        } else {
            creamTier(g, 30, 210, 110, 24, 34);
        }
        break;
    case CakeType::Heart:
        if (!cream) {
            plate(g, cx, 210);
            // Two circles and a triangle pointing down make the heart. The cream repeats the shape
            // smaller and about 8 units higher at the circles, which leaves a rim of sponge.
            g.circle(cx - 46, 112, 56, kSpongeDark);
            g.circle(cx + 46, 112, 56, kSpongeDark);
            g.poly({{cx - 100, 100}, {cx + 100, 100}, {cx, 24}}, kSpongeDark);
        } else {
            g.circle(cx - 44, 120, 50, Color::white());
            g.circle(cx + 44, 120, 50, Color::white());
            g.poly({{cx - 92, 108}, {cx + 92, 108}, {cx, 38}}, Color::white());
        }
        break;
    case CakeType::Sliced:
        if (!cream) {
            plate(g, cx, 210);
            // One slice: its cut face with the layers, and its top.
            g.rect(36, 28, 204, 104, kSponge);
            g.rect(36, 54, 204, 62, rgb(200, 90, 110));
            g.rect(36, 80, 204, 86, rgb(200, 90, 110));
            g.poly({{36, 104}, {204, 104}, {150, 150}}, kSpongeDark);
        } else {
            // The cream's top reaches 6 units beyond the slice on the left and right to cover its
            // edge.
            g.poly({{30, 100}, {210, 100}, {152, 156}}, Color::white());
            g.rect(30, 84, 210, 104, Color::white(), 6);
            for (float x : {48.0f, 92.0f, 136.0f, 180.0f}) g.rect(x - 7, 70, x + 7, 100, Color::white(), 7);
        }
        break;
    case CakeType::Double:
        if (!cream) {
            plate(g, cx, 220);
            // Tiers are drawn from the bottom up, each starting at the height where the one below
            // ends, so the foot of the upper tier covers part of the top of the lower.
            tier(g, 22, 218, 28, 96, 24, kSponge, kSponge);
            tier(g, 56, 184, 96, 158, 18, kSponge, kSponge);
        } else {
            // Each cream layer repeats the x range, top height and ellipse depth of its tier in
            // the body branch; a change to one needs the same change in the other. This holds for
            // the triple cake too.
            creamTier(g, 22, 218, 96, 24, 26);
            creamTier(g, 56, 184, 158, 18, 24);
        }
        break;
    case CakeType::Triple:
        if (!cream) {
            plate(g, cx, 220);
            tier(g, 20, 220, 26, 82, 22, kSponge, kSponge);
            tier(g, 48, 192, 82, 134, 18, kSponge, kSponge);
            tier(g, 76, 164, 134, 180, 14, kSponge, kSponge);
        } else {
            creamTier(g, 20, 220, 82, 22, 22);
            creamTier(g, 48, 192, 134, 18, 20);
            creamTier(g, 76, 164, 180, 14, 18);
        }
        break;
    case CakeType::None: break;
    }
}

} // namespace

Color ZerizIridevArt::flavorColor(CakeFlavor f) {
    switch (f) {
    case CakeFlavor::Chocolate: return rgb(120, 72, 44);
    case CakeFlavor::WhiteChocolate: return rgb(250, 242, 226);
    case CakeFlavor::Strawberry: return rgb(246, 150, 178);
    case CakeFlavor::Banana: return rgb(250, 226, 110);
    case CakeFlavor::Cherry: return rgb(196, 30, 64);
    case CakeFlavor::Blueberry: return rgb(120, 120, 220);
    case CakeFlavor::None: break;
    }
    // White, the answer for None, leaves a picture as it is when used as a multiplying tint.
    return Color::white();
}

SpritePtr ZerizIridevArt::street() {
    return paint("Street", 660, 720, 2, [](const Pen& g) {
        // Night sky, houses across the road with lit windows, the road, the kerb, the pavement.
        for (int i = 0; i < 24; ++i) {
            const float t = static_cast<float>(i) / 24;
            // 24 bands of 30 units fill the height of 720 from the top down. They go from dark
            // blue to purple, and the lower ones disappear behind the houses and the road.
            g.rect(0, 720 - 30 * static_cast<float>(i + 1), 660, 720 - 30 * static_cast<float>(i), Color::lerp(rgb(22, 20, 58), rgb(70, 52, 110), t));
        }
        g.circle(540, 640, 34, rgb(250, 244, 210));
        // A dark disc laid over the bright one, 16 units to the right and 10 up, leaves a
        // crescent.
        g.circle(556, 650, 30, rgb(60, 48, 104));
        // Each entry holds left edge, right edge and roof height. Neighbours share an edge, so the
        // row covers the full width from 0 to 660 without a gap.
        const float houses[][3] = {{0, 150, 520}, {150, 330, 600}, {330, 470, 480}, {470, 660, 560}};
        const Color walls[] = {rgb(92, 62, 98), rgb(70, 58, 104), rgb(104, 70, 88), rgb(64, 72, 110)};
        for (int h = 0; h < 4; ++h) {
            g.rect(houses[h][0], 250, houses[h][1], houses[h][2], walls[h]);
            g.rect(houses[h][0], houses[h][2] - 14, houses[h][1], houses[h][2], shade(walls[h], 0.7f));
            // The limits leave room for a window of 34 x 46: its top stays below the roof band of
            // 14 units and its right side more than 6 units from the wall's edge. The first house,
            // 150 wide and 520 high, gets columns at 22 and 78 and rows at 300 and 380.
            for (float y = 300; y < houses[h][2] - 60; y += 80)
                for (float x = houses[h][0] + 22; x < houses[h][1] - 40; x += 56) {
                    // Whether a window is lit follows from its position alone, so the picture is
                    // the same each time. At x 22, y 300 the sum is 1054 with remainder 1, lit; at
                    // x 78, y 300 it is 1446 with remainder 0, dark.
                    const bool lit = static_cast<int>(x * 7 + y * 3) % 3 != 0;
                    g.rect(x, y, x + 34, y + 46, lit ? rgb(252, 214, 120) : rgb(40, 36, 70), 4);
                }
        }
        // Road with its lane marks, the kerb and the pavement tiles.
        g.rect(0, 150, 660, 250, rgb(48, 48, 60));
        // The last dash starts at 640 and runs past the right edge at 660, so the lane marks don't
        // stop short of it.
        for (float x = 10; x < 660; x += 90) g.rect(x, 196, x + 50, 204, rgb(220, 220, 200));
        g.rect(0, 138, 660, 150, rgb(150, 150, 160));
        g.rect(0, 0, 660, 138, rgb(112, 104, 120));
        for (float x = 0; x < 660; x += 66) g.line(x, 0, x + 20, 138, 2, rgb(90, 84, 98));
        g.line(0, 70, 660, 70, 2, rgb(90, 84, 98));
        // Street lamps.
        for (float x : {60.0f, 600.0f}) {
            g.rect(x - 4, 130, x + 4, 380, rgb(40, 40, 50));
            g.circle(x, 384, 16, rgb(255, 236, 170));
            // The halo is translucent and drawn last, so the lamp, its pole and the house behind
            // shine through.
            g.circle(x, 384, 30, rgb(255, 236, 170, 60));
        }
    });
}

SpritePtr ZerizIridevArt::neon() {
    return paint("Neon", 240, 90, 2, [](const Pen& g) {
        g.rect(0, 0, 240, 90, rgb(30, 16, 40, 220), 14);
        // The pink field is set 4 units in, so the darker panel remains as a frame around it.
        g.rect(4, 4, 236, 86, rgb(255, 90, 190, 90), 12);
        g.text("CAKES", 120, 45, 54, rgb(255, 120, 210));
    });
}

SpritePtr ZerizIridevArt::walker(int look) {
    return paint("Walker" + std::to_string(look), 80, 190, 2, [look](const Pen& g) {
        // Look 0 has its own coat and accent; any other value gets the second pair.
        const Color coat = look == 0 ? rgb(20, 18, 30) : rgb(36, 24, 44);
        const Color accent = look == 0 ? rgb(220, 60, 90) : rgb(80, 160, 220);
        // Umbrella, head, coat, legs and heels.
        g.poly({{0, 168}, {80, 168}, {40, 190}}, accent);
        g.line(40, 168, 40, 118, 3, coat);
        g.circle(40, 146, 13, coat);
        g.poly({{26, 132}, {54, 132}, {64, 54}, {16, 54}}, coat);
        g.line(32, 56, 30, 10, 7, coat);
        g.line(48, 56, 52, 10, 7, coat);
        g.poly({{24, 10}, {38, 10}, {36, 2}, {22, 4}}, accent);
        g.poly({{46, 10}, {60, 10}, {60, 4}, {46, 2}}, accent);
    });
}

SpritePtr ZerizIridevArt::car(int look) {
    return paint("Car" + std::to_string(look), 240, 100, 2, [look](const Pen& g) {
        const Color bodies[] = {rgb(210, 60, 60), rgb(60, 140, 210), rgb(240, 190, 60)};
        // The remainder keeps a large look inside the table. The look must not be negative, and
        // kCarLooks must not exceed the three colours listed.
        const Color body = bodies[look % kCarLooks];
        if (look == 2) {
            g.rect(10, 24, 230, 86, body, 10);  // a van
            g.rect(150, 50, 214, 80, rgb(150, 200, 230), 6);
            g.rect(24, 50, 134, 80, shade(body, 0.85f), 4);
        } else {
            g.rect(6, 22, 234, 62, body, 14);
            g.poly({{54, 62}, {186, 62}, {160, 94}, {80, 94}}, body);
            g.poly({{66, 62}, {116, 62}, {116, 88}, {84, 88}}, rgb(150, 200, 230));
            g.poly({{124, 62}, {174, 62}, {156, 88}, {124, 88}}, rgb(150, 200, 230));
        }
        // The pale lamp on the right and the red one on the left make the vehicle face right.
        g.rect(224, 38, 236, 50, rgb(255, 240, 160), 4);
        g.rect(4, 38, 14, 50, rgb(230, 40, 40), 4);
        for (float x : {56.0f, 184.0f}) {
            g.circle(x, 22, 20, rgb(28, 28, 32));
            g.circle(x, 22, 9, rgb(160, 160, 170));
        }
    });
}

SpritePtr ZerizIridevArt::rain() {
    return paint("Rain", 660, 720, 1, [](const Pen& g) {
        // The fixed start value gives the same drops on every run.
        uint32_t s = 12345;
        auto next = [&s] {
            // The unsigned arithmetic wraps around at 32 bits by definition, and the generator
            // relies on that.
            s = s * 1664525u + 1013904223u;
            // Uses bits 8 to 23, since the lowest bits of such a generator repeat after few steps,
            // and scales them to 0..1 with both ends included.
            return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
        };
        g.rect(0, 0, 660, 720, rgb(120, 140, 190, 40));
        for (int i = 0; i < 170; ++i) {
            // The three draws happen in this order, so swapping them changes the picture. Starting
            // points go up to 680 and 740, beyond the sprite's 660 x 720, because drops slant down
            // to the left and some have to enter over the top and right edges. Lengths run from 24
            // to 54.
            const float x = next() * 680, y = next() * 740, len = 24 + next() * 30;
            g.line(x, y, x - len * 0.25f, y - len, 2, rgb(210, 225, 255, 150));
        }
    });
}

SpritePtr ZerizIridevArt::wall() {
    return paint("Wall", 400, 600, 1, [](const Pen& g) {
        g.rect(0, 0, 400, 600, rgb(176, 92, 74));
        for (int row = 0; row < 30; ++row) {
            const float y = static_cast<float>(row) * 20;
            g.line(0, y, 400, y, 2, rgb(140, 70, 60));
            // Odd rows start 20 units in, half a brick of 40, so the upright joints are staggered.
            // 30 rows of 20 fill the height of 600.
            for (float x = (row % 2) * 20.0f; x < 400; x += 40) g.line(x, y, x, y + 20, 2, rgb(140, 70, 60));
        }
    });
}

SpritePtr ZerizIridevArt::windowFrame() {
    return paint("WindowFrame", 700, 780, 1, [](const Pen& g) {
        g.rect(0, 0, 700, 780, rgb(70, 44, 40), 18);
        g.rect(16, 16, 684, 764, rgb(236, 226, 206), 12);
        // Drawn last, so the sill covers the lower end of both frame colours.
        g.rect(0, 0, 700, 40, rgb(120, 90, 70), 8);  // the sill
    });
}

SpritePtr ZerizIridevArt::awning() {
    return paint("Awning", 760, 150, 1, [](const Pen& g) {
        for (int i = 0; i < 10; ++i) {
            // Ten strips of 76 units fill the width of 760 exactly; a change of count or width
            // needs the other adjusted.
            const float x = 76 * static_cast<float>(i);
            const Color c = i % 2 ? rgb(250, 246, 236) : rgb(226, 64, 100);
            g.poly({{x, 150}, {x + 76, 150}, {x + 76, 40}, {x, 40}}, c);
            // The ellipse is centred on the strip's lower edge and as wide as the strip, so its
            // lower half forms a scallop down to y 14.
            g.ellipse(x + 38, 40, 38, 26, c);
        }
        // The bar goes on last to cover the upper ends of the strips.
        g.rect(0, 130, 760, 150, rgb(150, 40, 70));
    });
}

SpritePtr ZerizIridevArt::door() {
    return paint("Door", 190, 420, 1, [](const Pen& g) {
        g.rect(0, 0, 190, 420, rgb(70, 44, 40), 10);
        // The leaf starts at y 0, so the frame shows at the sides and the top but not at the foot.
        g.rect(14, 0, 176, 404, rgb(74, 120, 108), 8);
        g.rect(34, 220, 156, 380, rgb(190, 220, 230), 6);
        g.rect(34, 30, 156, 190, shade(rgb(74, 120, 108), 0.8f), 6);
        g.circle(150, 200, 9, rgb(240, 200, 90));
        g.text("OPEN", 95, 300, 30, rgb(220, 60, 90));
    });
}

SpritePtr ZerizIridevArt::cartBody() {
    return paint("CartBody", 340, 170, 2, [](const Pen& g) {
        // The handle, the counter top and the striped box.
        g.line(320, 60, 340, 150, 8, rgb(90, 70, 60));
        g.rect(0, 130, 320, 150, rgb(220, 210, 196), 8);
        g.rect(10, 10, 310, 132, rgb(250, 240, 222), 12);
        for (int i = 0; i < 6; ++i) {
            // Stripes of 26 units repeat every 50. The first starts at 22 and the last ends at
            // 298, which leaves 12 units to the box edge on both sides.
            const float x = 22 + 50 * static_cast<float>(i);
            g.rect(x, 20, x + 26, 122, rgb(238, 120, 150), 6);
        }
        // Drawn after the stripes, so the bottom rail covers their lowest 10 units.
        g.rect(10, 10, 310, 30, rgb(200, 90, 120), 8);
    });
}

SpritePtr ZerizIridevArt::wheel(int diameter) {
    return paint("Wheel" + std::to_string(diameter), static_cast<float>(diameter), static_cast<float>(diameter), 2, [diameter](const Pen& g) {
        // Every measure below is a share of the radius, so the wheel looks alike at any size. A
        // diameter of 100 gives a radius of 50, spokes 35 long and 6 thick, and a hub of radius 9.
        const float r = static_cast<float>(diameter) / 2;
        g.circle(r, r, r, rgb(44, 40, 48));
        g.circle(r, r, r * 0.72f, rgb(200, 196, 210));
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) / 6 * 2 * kPi;
            g.line(r, r, r + r * 0.7f * std::cos(a), r + r * 0.7f * std::sin(a), r * 0.12f, rgb(110, 104, 120));
        }
        g.rect(r - r * 0.1f, r, r + r * 0.1f, r * 1.7f, rgb(230, 80, 100));  // a mark that shows the turn
        // The hub comes last and hides the point where the spokes and the mark meet.
        g.circle(r, r, r * 0.18f, rgb(90, 84, 100));
    });
}

SpritePtr ZerizIridevArt::cover() {
    return paint("Cover", 270, 250, 2, [](const Pen& g) {
        g.ellipse(135, 14, 135, 14, rgb(150, 156, 170));
        g.poly({{0, 14}, {270, 14}, {270, 20}, {0, 20}}, rgb(150, 156, 170));
        // The ellipse is centred at y 20 with a half height of 210, so its lower half falls mostly
        // below the sprite and only the dome up to 230 remains. The knob at 232 overlaps its top.
        g.ellipse(135, 20, 130, 210, rgb(196, 202, 216));
        g.ellipse(95, 130, 28, 70, rgb(236, 240, 250));
        // Drawn over the dome to give it a straight rim at the foot.
        g.rect(0, 8, 270, 22, rgb(160, 166, 180), 8);
        g.circle(135, 232, 16, rgb(150, 156, 170));
    });
}

SpritePtr ZerizIridevArt::priceTag() {
    return paint("PriceTag", 150, 90, 2, [](const Pen& g) {
        g.poly({{30, 0}, {150, 0}, {150, 90}, {30, 90}, {0, 45}}, rgb(250, 214, 90));
        g.circle(26, 45, 8, rgb(120, 90, 40));
        // The lighter field begins at x 34, just where the hole around 26 with radius 8 ends, so
        // it doesn't cover the hole although it is drawn later.
        g.rect(34, 6, 146, 84, rgb(255, 230, 130), 8);
    });
}

SpritePtr ZerizIridevArt::cakeBody(CakeType type) {
    return paint("CakeBody" + std::to_string(index(type)), 240, 240, 2, [type](const Pen& g) { drawCake(g, type, false); });
}

SpritePtr ZerizIridevArt::cakeCream(CakeType type) {
    return paint("CakeCream" + std::to_string(index(type)), 240, 240, 2, [type](const Pen& g) { drawCake(g, type, true); });
}

SpritePtr ZerizIridevArt::topping(ToppingType type) {
    return paint("Topping" + std::to_string(index(type)), 100, 70, 2, [type](const Pen& g) {
        switch (type) {
        case ToppingType::Blueberry:
            // The first pair is spelled out because it fixes the element type for the bare braces
            // after it. The two upper berries come last and lie over the lower three.
            for (auto [x, y] : {std::pair{30.0f, 24.0f}, {54.0f, 22.0f}, {76.0f, 26.0f}, {42.0f, 44.0f}, {66.0f, 44.0f}}) {
                g.circle(x, y, 15, rgb(50, 60, 150));
                g.circle(x - 4, y + 5, 4, rgb(150, 160, 230));
            }
            break;
        case ToppingType::Cherry:
            for (float x : {34.0f, 68.0f}) {
                // Both stalks meet at (52, 66). Each is drawn before its cherry, so the fruit
                // hides the lower end.
                g.line(x, 30, 52, 66, 4, rgb(70, 120, 40));
                g.circle(x, 24, 19, rgb(200, 20, 40));
                g.circle(x - 6, 30, 5, rgb(255, 150, 160));
            }
            break;
        case ToppingType::Strawberry:
            g.poly({{20, 50}, {80, 50}, {70, 22}, {50, 4}, {30, 22}}, rgb(226, 40, 60));
            g.circle(50, 44, 30, rgb(226, 40, 60));
            for (auto [x, y] : {std::pair{40.0f, 40.0f}, {60.0f, 40.0f}, {50.0f, 26.0f}, {36.0f, 56.0f}, {64.0f, 56.0f}, {50.0f, 50.0f}})
                g.circle(x, y, 2.5f, rgb(255, 230, 120));
            // The leaf goes on after the fruit and lies over its upper edge.
            g.poly({{30, 66}, {70, 66}, {50, 56}}, rgb(70, 150, 50));
            break;
        case ToppingType::Kiwi:
            g.ellipse(50, 35, 44, 32, rgb(120, 90, 50));
            g.ellipse(50, 35, 38, 27, rgb(130, 200, 60));
            g.ellipse(50, 35, 12, 9, rgb(230, 240, 200));
            for (int i = 0; i < 10; ++i) {
                const float a = static_cast<float>(i) / 10 * 2 * kPi;
                // The seeds sit on an ellipse of 22 x 16, between the pale core of 12 x 9 and the
                // edge of the flesh at 38 x 27.
                g.circle(50 + 22 * std::cos(a), 35 + 16 * std::sin(a), 2.5f, rgb(30, 30, 20));
            }
            break;
        case ToppingType::Lemon:
            g.circle(50, 35, 32, rgb(240, 210, 40));
            g.circle(50, 35, 27, rgb(255, 244, 150));
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) / 8 * 2 * kPi;
                g.line(50, 35, 50 + 25 * std::cos(a), 35 + 25 * std::sin(a), 2, rgb(240, 210, 40));
            }
            break;
        // Nothing is drawn for None, which still yields a sprite of the usual size.
        case ToppingType::None: break;
        }
    });
}

SpritePtr ZerizIridevArt::candle(CandleColor color) {
    return paint("Candle" + std::to_string(index(color)), 24, 80, 3, [color](const Pen& g) {
        // Red and yellow are tested by name; any other value, None included, comes out blue.
        const Color c = color == CandleColor::Red ? rgb(226, 50, 60) : color == CandleColor::Yellow ? rgb(250, 206, 40) : rgb(60, 110, 230);
        g.rect(6, 0, 18, 54, c, 3);
        // Three slanted stripes start at y 8, 22 and 36; the last ends at 42, below the candle's
        // top at 54.
        for (float y = 8; y < 50; y += 14) g.line(6, y, 18, y + 6, 2, rgb(255, 255, 255, 150));
        g.line(12, 54, 12, 60, 1.5f, rgb(40, 40, 40));
        // The flame reaches from 57 to 79 and so covers the tip of the wick, which ends at 60.
        g.ellipse(12, 68, 7, 11, rgb(255, 170, 40));
        g.ellipse(12, 66, 3.5f, 6, rgb(255, 240, 160));
    });
}

SpritePtr ZerizIridevArt::digit(int d) {
    // A digit-shaped candle: the number on a wax block with its wick and flame.
    return paint("Digit" + std::to_string(d), 60, 110, 2, [d](const Pen& g) {
        g.rect(4, 0, 56, 78, rgb(120, 40, 90), 10);
        // Set 4 units in from the dark block, so that the block remains as a border.
        g.rect(8, 4, 52, 74, rgb(255, 250, 244), 8);
        g.text(std::to_string(d), 30, 40, 62, rgb(214, 40, 110));
        g.line(30, 78, 30, 86, 2, rgb(40, 40, 40));
        g.ellipse(30, 96, 8, 13, rgb(255, 170, 40));
        g.ellipse(30, 94, 4, 7, rgb(255, 240, 160));
    });
}

SpritePtr ZerizIridevArt::buttonFace(bool truthful) { return games::scene::markSprite(truthful, 96); }

} // namespace Quorvel_ZerizIridev
