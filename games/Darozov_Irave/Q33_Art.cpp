/*
 * Paints each picture with vector shapes inside a callback handed to paintedSprite, along with a
 * name and a pixel size. Shapes laid down later cover earlier ones, so the order of calls is back
 * to front. Coordinates are canvas pixels, with y growing downward. Pictures that come in variants
 * put the index into the name, so that each has a name of its own.
 */
#include "games/Darozov_Irave/Q33_Art.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using games::scene::ellipsePoints;
using games::scene::paintedSprite;

namespace Q33_Art {

namespace {
void ellipse(Painter& p, Vec2 c, float rx, float ry, Color col, float rot = 0) { p.convex(ellipsePoints(c, rx, ry, 40, rot), col); }
// Scales the colour channels only; alpha stays as it was.
Color darker(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }
} // namespace

SpritePtr ship() {
    return paintedSprite("Q33_Ship", 200, 260, [](Painter& p, float w, float) {
        const Color hull = Color::rgba8(232, 236, 244), trim = Color::rgba8(222, 64, 70), dark = Color::rgba8(60, 66, 86);
        // Fins, body, nose cone, window; the nose to the top.
        p.convex({{w / 2 - 40, 150}, {14, 230}, {14, 250}, {w / 2 - 30, 220}}, trim);
        p.convex({{w / 2 + 40, 150}, {w - 14, 230}, {w - 14, 250}, {w / 2 + 30, 220}}, trim);
        // The dark ellipse is 5 pixels larger each way than the hull over it, which leaves an
        // outline. It also covers the fins' inner edges.
        ellipse(p, {w / 2, 140}, 46, 112, dark);
        ellipse(p, {w / 2, 140}, 41, 107, hull);
        p.convex({{w / 2, 24}, {w / 2 + 34, 74}, {w / 2 - 34, 74}}, trim);
        p.circle({w / 2, 120}, 22, dark);
        p.circle({w / 2, 120}, 16, Color::rgba8(110, 190, 250));
        p.roundedRect({w / 2 - 30, 232, 60, 20}, 6, dark);
        p.line({w / 2, 230}, {w / 2, 180}, 6, trim);
    });
}

SpritePtr flame() {
    return paintedSprite("Q33_Flame", 80, 140, [](Painter& p, float w, float h) {
        // The three layers shrink and move up, their centres at y = 63, 56 and 44.8, so the bright
        // core sits near the top and only orange reaches the tail.
        ellipse(p, {w / 2, h * 0.45f}, 30, 62, Color::rgba8(255, 120, 40, 220));
        ellipse(p, {w / 2, h * 0.4f}, 18, 42, Color::rgba8(255, 220, 90, 240));
        ellipse(p, {w / 2, h * 0.32f}, 8, 22, Color::rgba8(255, 255, 230));
    });
}

SpritePtr meteor(int variant) {
    return paintedSprite("Q33_Meteor" + std::to_string(variant), 128, 128, [variant](Painter& p, float w, float) {
        const Color rocks[] = {Color::rgba8(140, 130, 124), Color::rgba8(118, 112, 120), Color::rgba8(156, 138, 116)};
        // Adding 3 keeps the index in 0..2 for a negative variant as well: -1 gives -1, then 2,
        // then 2.
        const Color c = rocks[((variant % 3) + 3) % 3];
        std::vector<Vec2> outline;
        const int n = 9 + variant * 2;
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            const float r = 50 + 9 * std::sin(static_cast<float>(i * (variant + 3)) * 1.7f);
            outline.push_back({w / 2 + std::cos(a) * r, w / 2 + std::sin(a) * r});
        }
        std::vector<Vec2> rim;
        // The rim is the outline pushed out from the centre by 8 %. The outline's radius is at
        // most 59, so the rim reaches 63.7 pixels, just inside the canvas's half width of 64.
        for (Vec2 q : outline) rim.push_back(Vec2{w / 2, w / 2} + (q - Vec2{w / 2, w / 2}) * 1.08f);
        p.convex(rim, darker(c, 0.55f));
        p.convex(outline, c);
        p.circle({w * 0.38f, w * 0.4f}, 11, darker(c, 0.75f));
        p.circle({w * 0.62f, w * 0.62f}, 15, darker(c, 0.78f));
        p.circle({w * 0.6f, w * 0.3f}, 7, darker(c, 0.8f));
    });
}

SpritePtr snowflake() {
    return paintedSprite("Q33_Snowflake", 128, 128, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        p.circle(c, 60, Color::rgba8(40, 110, 200, 200));
        for (int i = 0; i < 6; ++i) {
            const float a = 1.0471976f * static_cast<float>(i);
            const Vec2 d{std::cos(a), std::sin(a)};
            p.line(c, c + d * 44, 7, Color::white());
            // n is d turned by a right angle, so d + n and d - n point 45 degrees to either side
            // of the arm. The twigs start 28 along it and end at 38, short of the tip at 44.
            const Vec2 m = c + d * 28, n{-d.y, d.x};
            p.line(m, m + (d + n) * 10, 5, Color::white());
            p.line(m, m + (d - n) * 10, 5, Color::white());
        }
    });
}

SpritePtr shieldItem() {
    return paintedSprite("Q33_ShieldItem", 128, 128, [](Painter& p, float w, float) {
        p.circle({w / 2, w / 2}, 60, Color::rgba8(30, 160, 120, 210));
        p.convex({{w / 2, 22}, {w - 30, 38}, {w - 34, 74}, {w / 2, 106}, {34, 74}, {30, 38}}, Color::white());
        p.convex({{w / 2, 34}, {w - 42, 46}, {w - 45, 72}, {w / 2, 94}, {45, 72}, {42, 46}}, Color::rgba8(60, 200, 150));
    });
}

SpritePtr shieldRing() {
    return paintedSprite("Q33_ShieldRing", 256, 256, [](Painter& p, float w, float) {
        p.circle({w / 2, w / 2}, 124, Color(0.4f, 0.9f, 1.0f, 0.18f));
        p.ring({w / 2, w / 2}, 120, 8, Color(0.5f, 0.95f, 1.0f, 0.9f));
    });
}

SpritePtr iceRing() {
    return paintedSprite("Q33_IceRing", 160, 160, [](Painter& p, float w, float) {
        p.circle({w / 2, w / 2}, 76, Color(0.6f, 0.85f, 1.0f, 0.35f));
        p.ring({w / 2, w / 2}, 72, 6, Color(0.8f, 0.95f, 1.0f, 0.95f));
    });
}

SpritePtr star() {
    return paintedSprite("Q33_Star", 32, 32, [](Painter& p, float w, float) {
        p.circle({w / 2, w / 2}, 14, Color(1, 1, 1, 0.25f));
        p.circle({w / 2, w / 2}, 6, Color::white());
    });
}

std::vector<SpritePtr> planets() {
    const Color colours[][2] = {{Color::rgba8(214, 120, 70), Color::rgba8(240, 180, 120)},
                                {Color::rgba8(90, 120, 210), Color::rgba8(150, 200, 250)},
                                {Color::rgba8(150, 90, 190), Color::rgba8(220, 170, 240)}};
    std::vector<SpritePtr> out;
    for (int i = 0; i < 3; ++i) {
        const Color a = colours[i][0], b = colours[i][1];
        out.push_back(paintedSprite("Q33_Planet" + std::to_string(i), 256, 256, [a, b, i](Painter& p, float w, float) {
            const Vec2 c{w / 2, w / 2};
            p.circle(c, 100, a);
            // The light patch lies about 34 pixels off the centre and reaches at most 60 further,
            // so it stays within the body's radius of 100.
            ellipse(p, c + Vec2{-22, -26}, 60, 50, b);
            p.circle(c + Vec2{30, 34}, 16, darker(a, 0.8f));
            // Only the first planet gets this tilted band, whose half length of 126 just fits the
            // half width of 128.
            if (i == 0) p.convex(ellipsePoints(c, 126, 26, 48, -18), Color(1, 0.9f, 0.75f, 0.55f));
        }));
    }
    return out;
}

std::vector<SpritePtr> fogs() {
    std::vector<SpritePtr> out;
    for (int i = 0; i < 2; ++i)
        out.push_back(paintedSprite("Q33_Fog" + std::to_string(i), 256, 214, [i](Painter& p, float w, float h) {
            const Color c = i == 0 ? Color(0.55f, 0.45f, 0.85f, 0.18f) : Color(0.4f, 0.6f, 0.85f, 0.18f);
            // Five faint blobs overlap, and the veil is denser where they do. k % 3 sets the
            // heights to 0.35, 0.42, 0.49, 0.35 and 0.42 of h.
            for (int k = 0; k < 5; ++k)
                ellipse(p, {w * (0.25f + 0.12f * static_cast<float>(k)), h * (0.35f + 0.07f * static_cast<float>(k % 3))},
                        70 - 6.0f * static_cast<float>(k), 50, c);
        }));
    return out;
}

SpritePtr vortex() {
    return paintedSprite("Q33_Vortex", 512, 128, [](Painter& p, float w, float h) {
        for (int k = 0; k < 6; ++k) {
            // f runs from 0 to 5/6, so the nested ellipses shrink from 256 to 230.4 pixels in half
            // width while their alpha rises from 0.07 to 0.095.
            const float f = static_cast<float>(k) / 6;
            p.convex(ellipsePoints({w / 2, h / 2}, w * (0.5f - f * 0.06f), h * (0.46f - f * 0.06f), 64),
                     Color(0.55f, 0.3f, 0.9f, 0.07f + 0.03f * f));
        }
        for (float x = 30; x < w; x += 70) p.arc({x, h / 2}, 26, 5, 20, 230, Color(0.85f, 0.7f, 1, 0.5f));
    });
}

SpritePtr arrow() {
    return paintedSprite("Q33_Arrow", 128, 128, [](Painter& p, float w, float h) {
        // Pointing left: a head and a shaft.
        p.convex({{20, h / 2}, {72, 18}, {72, 110}}, Color::white());
        // The shaft spans x = 66 to 110 and starts 6 pixels inside the head, so no gap shows
        // between them.
        p.roundedRect({66, 46, w - 84, 36}, 6, Color::white());
    });
}

} // namespace Q33_Art
