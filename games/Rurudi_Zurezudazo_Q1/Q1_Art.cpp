/*
 * Paints the sprites of Q1's scene from plain shapes: the public functions hand kit::paintedSprite
 * a key, a size in pixels and a lambda that draws into that size, and some add a pixels-per-unit
 * value and a pivot. Shapes are laid down back to front, so the order of calls in a lambda decides
 * what covers what. Coordinates mix fractions of w and h with fixed pixels, with y growing
 * downwards. The helpers in the unnamed namespace hold the boats' shapes, shared colours and the
 * number sequence behind the ripples.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_Art.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "games/common/harbour/HarbourServiceIcons.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

const Color kWhite = Color::white();
const Color kShadow = Color::rgba8(8, 22, 44, 90);

// A small repeatable pseudo-random sequence for scattering strokes.
struct Scatter {
    uint32_t s;
    float next() {
        // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus.
        s = s * 1664525u + 1013904223u;
        // Bits 8 to 23 give 0..65535, so the result runs from 0 to 1 with both ends possible. The
        // lowest bits are dropped because they repeat after a few steps in this kind of generator.
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    }
};

// Scales the colour channels and keeps alpha; nothing is clamped, so k above 1 could leave the
// 0..1 range.
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A cargo ship seen from above, bow to the right.
void paintShip(Painter& p, float w, float h, Color hull, const std::vector<Color>& boxes) {
    const float m = 6, cy = h * 0.5f;
    // Shadow on the water, hull, then the deck inset.
    auto drawHull = [&](float inset, float dy, Color c) {
        // dy moves the whole shape, while inset pulls in the sides, stern and bow tip but not
        // bowStart. At 440 x 180 with both zero, the hull spans 6 to 434 in x and 6 to 174 in y.
        const float top = m + inset + dy, bottom = h - m - inset + dy;
        const float sternX = m + inset, bowStart = w * 0.7f, bowTip = w - m - inset;
        p.roundedRect({sternX, top, bowStart - sternX + 4, bottom - top}, (bottom - top) * 0.26f, c);
        p.convex({{bowStart, top}, {bowStart + (bowTip - bowStart) * 0.55f, top + (bottom - top) * 0.08f},
                  {bowTip, cy + dy}, {bowStart + (bowTip - bowStart) * 0.55f, bottom - (bottom - top) * 0.08f}, {bowStart, bottom}},
                 c);
    };
    drawHull(0, 5, kShadow);
    drawHull(0, 0, hull);
    drawHull(12, 0, Color::rgba8(226, 222, 210));
    // The bridge at the stern with its windows.
    p.roundedRect({m + 18, cy - h * 0.3f, w * 0.14f, h * 0.6f}, 8, Color::rgba8(248, 248, 250));
    p.roundedRect({m + 18 + w * 0.14f - 10, cy - h * 0.26f, 6, h * 0.52f}, 3, Color::rgba8(60, 90, 130));
    p.circle({m + 30, cy}, 7, Color::rgba8(60, 66, 80));
    // Containers in rows.
    const float x0 = m + 22 + w * 0.14f, x1 = w * 0.76f, gap = 5;
    const int columns = 4;
    // Four columns share what three gaps leave: at w = 440 they lie between x = 89.6 and 334.4, so
    // each box is (244.8 - 15) / 4 = 57.45 wide.
    const float cw = (x1 - x0 - gap * (columns - 1)) / columns, ch = h * 0.26f;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < 2; ++r) {
            // Colours are dealt out column by column: with three, the columns get 0 and 1, 2 and
            // 0, 1 and 2, 0 and 1. boxes must not be empty, since its size is the divisor.
            const Color col = boxes[static_cast<size_t>((c * 2 + r) % static_cast<int>(boxes.size()))];
            const float x = x0 + static_cast<float>(c) * (cw + gap), y = r == 0 ? cy - ch - 2 : cy + 2;
            p.roundedRect({x, y, cw, ch}, 3, col);
            for (int k = 1; k < 4; ++k) {
                const float lx = x + cw * static_cast<float>(k) / 4;
                p.line({lx, y + 3}, {lx, y + ch - 3}, 2, shade(col, 0.78f));
            }
        }
    // A winch at the bow.
    p.circle({w * 0.84f, cy}, 9, Color::rgba8(90, 96, 110));
}

void paintSailboat(Painter& p, float w, float h, Color sail) {
    const float cy = h * 0.5f;
    auto hull = [&](float dy, Color c) {
        // The ellipse ends at 0.85w, and the triangle from 0.6w carries the hull on to a pointed
        // bow at 0.97w.
        p.convex(kit::ellipsePoints({w * 0.45f, cy + dy}, w * 0.4f, h * 0.36f, 28), c);
        p.convex({{w * 0.6f, cy - h * 0.3f + dy}, {w * 0.97f, cy + dy}, {w * 0.6f, cy + h * 0.3f + dy}}, c);
    };
    hull(4, kShadow);
    hull(0, Color::rgba8(250, 250, 252));
    p.convex(kit::ellipsePoints({w * 0.45f, cy}, w * 0.3f, h * 0.22f, 24), Color::rgba8(214, 196, 160));
    // The sail, swung out to one side of the mast, and the boom.
    p.convex({{w * 0.52f, cy}, {w * 0.18f, cy - h * 0.02f}, {w * 0.3f, cy - h * 0.46f}}, sail);
    // Drawn after the sail so that the boom covers its lower edge; the mast's dot then covers the
    // boom's end.
    p.line({w * 0.52f, cy}, {w * 0.18f, cy}, 4, Color::rgba8(90, 70, 50));
    p.circle({w * 0.52f, cy}, 5, Color::rgba8(70, 60, 50));
}

void paintSpeedboat(Painter& p, float w, float h, Color hull) {
    const float cy = h * 0.5f;
    auto body = [&](float dy, Color c) {
        p.roundedRect({w * 0.06f, cy - h * 0.36f + dy, w * 0.6f, h * 0.72f}, h * 0.2f, c);
        p.convex({{w * 0.6f, cy - h * 0.36f + dy}, {w * 0.96f, cy + dy}, {w * 0.6f, cy + h * 0.36f + dy}}, c);
    };
    body(4, kShadow);
    body(0, hull);
    p.roundedRect({w * 0.14f, cy - h * 0.22f, w * 0.42f, h * 0.44f}, h * 0.1f, Color::rgba8(245, 245, 245));
    p.convex({{w * 0.56f, cy - h * 0.24f}, {w * 0.68f, cy}, {w * 0.56f, cy + h * 0.24f}}, Color::rgba8(120, 190, 230));
    // Straddles the body's rear edge at 0.06w, so half of it sticks out behind the boat.
    p.roundedRect({w * 0.03f, cy - h * 0.14f, w * 0.06f, h * 0.28f}, 3, Color::rgba8(50, 54, 64));
}

} // namespace

namespace Q1_Art {

std::vector<SpritePtr> shipSprites() {
    struct Look {
        const char* key;
        Color hull;
        std::vector<Color> boxes;
    };
    const std::vector<Look> looks{
        {"Q1_ShipRed", Color::rgba8(196, 58, 52), {Color::rgba8(44, 112, 190), Color::rgba8(236, 178, 46), Color::rgba8(60, 160, 96)}},
        {"Q1_ShipNavy", Color::rgba8(38, 62, 112), {Color::rgba8(220, 88, 60), Color::rgba8(240, 200, 70), Color::rgba8(90, 170, 200)}},
        {"Q1_ShipGreen", Color::rgba8(40, 128, 88), {Color::rgba8(236, 140, 50), Color::rgba8(200, 70, 70), Color::rgba8(230, 226, 200)}},
        {"Q1_ShipBlack", Color::rgba8(52, 56, 64), {Color::rgba8(240, 190, 60), Color::rgba8(70, 130, 210), Color::rgba8(200, 90, 150)}},
    };
    std::vector<SpritePtr> out;
    // The lambda refers to l in place, so it has to run while looks is still alive, that is before
    // this function returns.
    for (const Look& l : looks)
        out.push_back(kit::paintedSprite(l.key, 440, 180, [&](Painter& p, float w, float h) { paintShip(p, w, h, l.hull, l.boxes); }));
    return out;
}

std::vector<SpritePtr> decoySprites() {
    return {
        kit::paintedSprite("Q1_Sailboat", 260, 110, [](Painter& p, float w, float h) { paintSailboat(p, w, h, Color::rgba8(240, 110, 90)); }),
        kit::paintedSprite("Q1_SailboatBlue", 260, 110, [](Painter& p, float w, float h) { paintSailboat(p, w, h, Color::rgba8(90, 150, 240)); }),
        kit::paintedSprite("Q1_Speedboat", 260, 110, [](Painter& p, float w, float h) { paintSpeedboat(p, w, h, Color::rgba8(246, 196, 54)); }),
    };
}

std::vector<SpritePtr> needIcons() {
    using games::harbour::ShipService;
    constexpr int px = games::harbour::kServiceIconPixels;
    // Dividing by 1.1 keeps the icon 1.1 units wide whatever kServiceIconPixels is: 220 pixels,
    // say, would give 200 pixels to the unit.
    constexpr float ppu = static_cast<float>(px) / 1.1f;  // 1.1 world units
    auto icon = [&](const char* key, ShipService service) {
        return kit::paintedSprite(key, px, px, [service](Painter& p, float, float) { games::harbour::paintServiceIcon(p, service); }, {},
                                  ppu);
    };
    // The index is the need id, so slots 0 to 5 stay empty and the list needs nine entries for id
    // 8 to fit.
    std::vector<SpritePtr> icons(9);
    icons[6] = icon("Q1_Wrench", ShipService::Repair);
    icons[7] = icon("Q1_Battery", ShipService::Battery);
    icons[8] = icon("Q1_OilDrop", ShipService::Oil);
    return icons;
}

SpritePtr pontoon() {
    return kit::paintedSprite("Q1_Pontoon", 180, 640, [](Painter& p, float w, float h) {
        p.roundedRect({4, 10, w - 8, h - 10}, 18, kShadow);
        p.roundedRect({4, 4, w - 8, h - 12}, 18, Color::rgba8(120, 84, 52));
        p.roundedRect({14, 14, w - 28, h - 32}, 10, Color::rgba8(176, 128, 80));
        // Plank seams every 34 pixels: 17 lines from y = 40 to 584, inside the planked area that
        // ends at 622.
        for (float y = 40; y < h - 30; y += 34) p.line({16, y}, {w - 16, y}, 3, Color::rgba8(140, 98, 60));
        for (float y : {34.0f, h * 0.5f, h - 44}) {
            p.circle({24, y}, 11, Color::rgba8(60, 64, 72));
            p.circle({w - 24, y}, 11, Color::rgba8(60, 64, 72));
        }
    });
}

SpritePtr craneArm() {
    // The pivot at 0.04 of the width lies 12 pixels in from the left end on the centre line, so
    // turning the sprite swings the far end round that point.
    return kit::paintedSprite(
        "Q1_CraneArm", 300, 56,
        [](Painter& p, float w, float h) {
            const Color yellow = Color::rgba8(246, 190, 40), dark = Color::rgba8(150, 108, 20);
            p.roundedRect({0, h * 0.22f, w - 26, h * 0.56f}, 8, yellow);
            // One pass draws a stroke down and a stroke up, 13 pixels wide each; the next pass
            // starts where this one ended, so they join into a zigzag.
            for (float x = 18; x < w - 40; x += 26) {
                p.line({x, h * 0.26f}, {x + 13, h * 0.74f}, 3, dark);
                p.line({x + 13, h * 0.74f}, {x + 26, h * 0.26f}, 3, dark);
            }
            p.line({w - 26, h * 0.5f}, {w - 8, h * 0.5f}, 4, Color::rgba8(60, 60, 60));
            p.circle({w - 12, h * 0.5f}, 11, Color::rgba8(60, 64, 72));
        },
        {}, 100, {0.04f, 0.5f});
}

SpritePtr craneBase() {
    return kit::paintedSprite("Q1_CraneBase", 100, 100, [](Painter& p, float w, float h) {
        p.roundedRect({6, 6, w - 12, h - 12}, 14, Color::rgba8(70, 76, 88));
        p.circle({w * 0.5f, h * 0.5f}, w * 0.28f, Color::rgba8(246, 190, 40));
        p.circle({w * 0.5f, h * 0.5f}, w * 0.12f, Color::rgba8(70, 76, 88));
    });
}

SpritePtr ripples() {
    return kit::paintedSprite("Q1_Ripples", 512, 512, [](Painter& p, float w, float h) {
        // The fixed seed gives the same picture at each painting. Each stroke takes four numbers
        // in the order x, y, radius, alpha, so adding or reordering a call reshapes the whole
        // tile.
        Scatter r{12345u};
        for (int i = 0; i < 70; ++i) {
            const float x = r.next() * w, y = r.next() * h, radius = 18 + r.next() * 30;
            const float alpha = 0.10f + r.next() * 0.12f;
            p.arc({x, y}, radius, 3, 200, 340, Color(1, 1, 1, alpha));
        }
    });
}

SpritePtr cloud() {
    return kit::paintedSprite("Q1_Cloud", 400, 200, [](Painter& p, float w, float h) {
        const Color c(1, 1, 1, 0.55f);
        p.circle({w * 0.3f, h * 0.6f}, h * 0.28f, c);
        p.circle({w * 0.5f, h * 0.42f}, h * 0.36f, c);
        p.circle({w * 0.7f, h * 0.58f}, h * 0.3f, c);
        p.roundedRect({w * 0.2f, h * 0.55f, w * 0.6f, h * 0.3f}, h * 0.15f, c);
    });
}

SpritePtr barFill() {
    // The pivot sits in the middle of the bottom edge, so scaling in y lengthens the bar from its
    // foot instead of both ways.
    return kit::paintedSprite(
        "Q1_BarFill", 12, 50, [](Painter& p, float w, float h) { p.roundedRect({0, 0, w, h}, 3, kWhite); }, {}, 100, {0.5f, 0});
}

SpritePtr barFrame() {
    return kit::paintedSprite("Q1_BarFrame", 44, 164, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 10, Color::rgba8(20, 30, 48, 220));
        p.roundedRectOutline({0, 0, w, h}, 10, 3, Color::rgba8(255, 255, 255, 200));
    });
}

SpritePtr iconBubble() {
    return kit::paintedSprite("Q1_IconBubble", 180, 180, [](Painter& p, float w, float h) {
        // Centred 0.03h lower than the disc, about 5 pixels, so the shadow shows as a crescent
        // along the lower edge.
        p.circle({w * 0.5f, h * 0.53f}, w * 0.46f, kShadow);
        p.circle({w * 0.5f, h * 0.5f}, w * 0.46f, kWhite);
        p.ring({w * 0.5f, h * 0.5f}, w * 0.43f, 6, Color::rgba8(250, 170, 40));
    });
}

SpritePtr selectionOutline() {
    return kit::paintedSprite("Q1_Selection", 520, 260, [](Painter& p, float w, float h) {
        // The faint wide stroke goes first and the brighter narrow one over it, which gives the
        // glow. The picture is 80 pixels larger each way than a ship's 440 x 180, so the line fits
        // round one.
        p.roundedRectOutline({6, 6, w - 12, h - 12}, h * 0.45f, 18, Color::rgba8(255, 226, 60, 110));
        p.roundedRectOutline({14, 14, w - 28, h - 28}, h * 0.42f, 8, Color::rgba8(255, 236, 90));
    });
}

SpritePtr buttonDisc() {
    return kit::paintedSprite("Q1_ButtonDisc", 340, 340, [](Painter& p, float w, float h) {
        // Black stays black under a tint, so colouring the button leaves its shadow dark.
        p.circle({w * 0.5f, h * 0.53f}, w * 0.47f, Color(0, 0, 0, 0.35f));
        p.circle({w * 0.5f, h * 0.5f}, w * 0.47f, kWhite);
    });
}

SpritePtr buttonRim() {
    return kit::paintedSprite("Q1_ButtonRim", 340, 340,
                              [](Painter& p, float w, float h) { p.ring({w * 0.5f, h * 0.5f}, w * 0.44f, w * 0.06f, kWhite); });
}

SpritePtr halfDisc(bool right) {
    return kit::paintedSprite(right ? "Q1_HalfRight" : "Q1_HalfLeft", 340, 340, [right](Painter& p, float w, float h) {
        // The radius of 0.36w is below the 0.47w of buttonDisc(), so halves laid on that disc
        // leave a band of its colour visible.
        const float cx = w * 0.5f, cy = h * 0.5f, r = w * 0.36f;
        std::vector<Vec2> pts;
        for (int i = 0; i <= 24; ++i) {
            // The right half sweeps -90 to 90 degrees and the left 90 to 270, in steps of 7.5: at
            // i = 12 the point lies at 0 degrees, the rightmost, or at 180, the leftmost.
            const float a = (right ? -90.0f : 90.0f) + 180.0f * static_cast<float>(i) / 24.0f;
            pts.push_back({cx + std::cos(a * kDeg2Rad) * r, cy - std::sin(a * kDeg2Rad) * r});
        }
        pts.push_back({cx + (right ? 3.0f : -3.0f), cy});
        p.convex(pts, kWhite);
    });
}

SpritePtr switchArrows() {
    return kit::paintedSprite("Q1_SwitchArrows", 200, 200, [](Painter& p, float w, float h) {
        const float t = w * 0.08f;
        // The shaft runs on to 0.72w while the head starts at 0.7w, so no gap shows; the lower
        // arrow mirrors this.
        p.line({w * 0.2f, h * 0.36f}, {w * 0.72f, h * 0.36f}, t, kWhite);
        p.convex({{w * 0.7f, h * 0.2f}, {w * 0.88f, h * 0.36f}, {w * 0.7f, h * 0.52f}}, kWhite);
        p.line({w * 0.8f, h * 0.66f}, {w * 0.28f, h * 0.66f}, t, kWhite);
        p.convex({{w * 0.3f, h * 0.5f}, {w * 0.12f, h * 0.66f}, {w * 0.3f, h * 0.82f}}, kWhite);
    });
}

SpritePtr serviceRing() {
    return kit::paintedSprite("Q1_ServiceRing", 200, 200, [](Painter& p, float w, float h) {
        for (int i = 0; i < 8; ++i) {
            // Dashes of 24 degrees start every 45, leaving gaps of 21; without the gaps a turn of
            // the ring could not be seen.
            const float a = 45.0f * static_cast<float>(i);
            p.arc({w * 0.5f, h * 0.5f}, w * 0.45f, w * 0.06f, a, a + 24, Color::rgba8(80, 200, 255, 230));
        }
    });
}

} // namespace Q1_Art
