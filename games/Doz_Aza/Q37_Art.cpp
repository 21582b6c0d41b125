/*
 * Paints each picture from simple convex shapes, circles and stars, back to front, so that later
 * shapes cover the joins of earlier ones. The public functions keep their sprites in
 * function-local statics: the first call paints and later calls return the same sprites.
 * Coordinates are picture pixels with y growing downwards.
 */
#include "games/Doz_Aza/Q37_Art.h"

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using games::scene::paintedSprite;

namespace {

// A filled ellipse, turned by rotationDeg.
void ellipse(Painter& p, Vec2 c, float rx, float ry, Color col, float rotationDeg = 0) {
    p.convex(games::scene::ellipsePoints(c, rx, ry, 48, rotationDeg), col);
}

const Color kLine = Color::rgba8(70, 78, 92), kShade = Color::rgba8(214, 220, 228), kWhite = Color::white();

// A convex shape with a darker rim round it.
void outlined(Painter& p, const std::vector<Vec2>& pts, Color fill, float rim = 4) {
    // The rim comes from pushing every corner away from the average of the corners. It is
    // therefore narrower along the sides than at the corners: on a 10 by 10 square a rim of 4
    // moves each corner by about 2.8 on both axes, which leaves a band of 2.8.
    Vec2 c{};
    for (Vec2 q : pts) c += q;
    c = c / static_cast<float>(pts.size());
    std::vector<Vec2> grown;
    for (Vec2 q : pts) {
        const Vec2 d = (q - c).normalized();
        grown.push_back(q + d * rim);
    }
    p.convex(grown, kLine);
    p.convex(pts, fill);
}

// Wings and tail meet at the middle line x = 100 and are drawn first, so the fuselage hides their
// inner rims. The fuselage gets its own rim from two ellipses, 20 by 88 under 16 by 84, which
// leaves 4 at the ends of the axes, like the default of outlined.
void planeParts(Painter& p) {
    // Wings, tail, fuselage, cockpit; nose to the top.
    outlined(p, {{100, 78}, {190, 118}, {190, 134}, {100, 120}}, kWhite);
    outlined(p, {{100, 78}, {100, 120}, {10, 134}, {10, 118}}, kWhite);
    outlined(p, {{100, 158}, {140, 184}, {140, 194}, {100, 184}}, kShade);
    outlined(p, {{100, 158}, {100, 184}, {60, 194}, {60, 184}}, kShade);
    ellipse(p, {100, 104}, 20, 88, kLine);
    ellipse(p, {100, 104}, 16, 84, kWhite);
    ellipse(p, {100, 112}, 8, 60, kShade);
    ellipse(p, {100, 52}, 8, 16, Color::rgba8(48, 70, 104));
    ellipse(p, {98, 47}, 3, 6, Color::rgba8(150, 190, 230));
    for (float x : {18.0f, 182.0f}) ellipse(p, {x, 126}, 7, 5, Color::rgba8(226, 64, 64));
}

void starShape(Painter& p, float s, Color fill, Color rim) {
    // The rim is a larger star under the fill. At s = 140 the tips reach 61.6 against 53.2, a rim
    // of 8.4, and the notches 28 against 23.8.
    p.star({s / 2, s / 2 + 2}, s * 0.44f, s * 0.2f, 5, 0, rim);
    p.star({s / 2, s / 2 + 2}, s * 0.38f, s * 0.17f, 5, 0, fill);
}

void glow(Painter& p, float s, Color c) {
    // The two translucent discs overlap, so the light fades in steps: the outer ring has opacity
    // 0.28, and the middle about 0.53, from 1 - 0.72 * 0.65.
    p.circle({s / 2, s / 2}, s * 0.48f, Color(c.r, c.g, c.b, 0.28f));
    p.circle({s / 2, s / 2}, s * 0.40f, Color(c.r, c.g, c.b, 0.35f));
}

// Sizes are fractions of s, except the shield's rim, which keeps outlined's fixed 4 at any s. The
// glow comes first because the symbol lies on it.
void iconShape(Painter& p, Q37_Art::Icon which, float s) {
    using I = Q37_Art::Icon;
    const float m = s / 2;
    switch (which) {
    case I::STAR:
        glow(p, s, Color::rgba8(255, 232, 120));
        starShape(p, s, Color::rgba8(255, 210, 40), Color::rgba8(190, 120, 20));
        break;
    case I::SHIELD:
        glow(p, s, Color::rgba8(120, 200, 255));
        outlined(p, {{m - s * 0.26f, s * 0.24f}, {m + s * 0.26f, s * 0.24f}, {m + s * 0.24f, s * 0.52f}, {m, s * 0.8f},
                     {m - s * 0.24f, s * 0.52f}},
                 Color::rgba8(60, 140, 235));
        p.convex({{m - s * 0.05f, s * 0.3f}, {m + s * 0.05f, s * 0.3f}, {m + s * 0.05f, s * 0.62f}, {m - s * 0.05f, s * 0.62f}},
                 kWhite);
        p.convex({{m - s * 0.16f, s * 0.4f}, {m + s * 0.16f, s * 0.4f}, {m + s * 0.16f, s * 0.49f}, {m - s * 0.16f, s * 0.49f}},
                 kWhite);
        break;
    case I::SPEED:
        glow(p, s, Color::rgba8(255, 170, 60));
        p.circle({m, m}, s * 0.32f, Color::rgba8(240, 120, 30));
        // A lightning bolt is not convex, so it is put together from two triangles and a slanted
        // band across their join.
        p.convex({{m + s * 0.06f, s * 0.2f}, {m - s * 0.16f, s * 0.54f}, {m - s * 0.01f, s * 0.54f}}, kWhite);
        p.convex({{m + s * 0.01f, s * 0.46f}, {m + s * 0.16f, s * 0.46f}, {m - s * 0.06f, s * 0.8f}}, kWhite);
        p.convex({{m - s * 0.1f, s * 0.46f}, {m + s * 0.12f, s * 0.46f}, {m + s * 0.06f, s * 0.55f}, {m - s * 0.14f, s * 0.55f}},
                 kWhite);
        break;
    case I::FLARES:
        glow(p, s, Color::rgba8(255, 110, 90));
        p.star({m, m}, s * 0.36f, s * 0.14f, 8, 0, Color::rgba8(236, 64, 48));
        // Eight tips stand 45 degrees apart, so a turn of 22 sets the yellow tips about midway
        // between the red ones.
        p.star({m, m}, s * 0.24f, s * 0.1f, 8, 22, Color::rgba8(255, 200, 70));
        p.circle({m, m}, s * 0.07f, kWhite);
        break;
    }
}

} // namespace

SpritePtr Q37_Art::plane() {
    static const SpritePtr s = paintedSprite("Q37_Plane", 200, 200, [](Painter& p, float, float) { planeParts(p); });
    return s;
}

SpritePtr Q37_Art::missile() {
    static const SpritePtr s = paintedSprite("Q37_Missile", 120, 48, [](Painter& p, float, float) {
        // The fins mirror each other about y = 24, the body's middle line, and go first so that
        // the body covers their roots.
        outlined(p, {{88, 18}, {112, 4}, {118, 4}, {108, 22}}, kShade, 2);
        outlined(p, {{88, 30}, {108, 26}, {118, 44}, {112, 44}}, kShade, 2);
        p.roundedRect({18, 14, 92, 20}, 8, kLine);
        p.roundedRect({20, 16, 88, 16}, 7, kWhite);
        // A rim of 2 just fits: it moves the tip from x = 2 to x = 0, the picture's left edge, and
        // a wider one would be cut off.
        outlined(p, {{2, 24}, {24, 14}, {24, 34}}, kWhite, 2);
        p.roundedRect({40, 18, 10, 12}, 2, Color::rgba8(60, 60, 70));
    });
    return s;
}

SpritePtr Q37_Art::rocket() {
    static const SpritePtr s = paintedSprite("Q37_Rocket", 200, 72, [](Painter& p, float, float) {
        const Color red = Color::rgba8(214, 48, 48), grey = Color::rgba8(228, 230, 236);
        // Flame behind (to the right), fins, body, nose.
        p.convex({{170, 26}, {200, 36}, {170, 46}}, Color::rgba8(255, 170, 40));
        // The flame starts at x = 168, under the body's end at 170, so no gap shows between them.
        p.convex({{168, 30}, {188, 36}, {168, 42}}, Color::rgba8(255, 240, 150));
        outlined(p, {{138, 22}, {166, 2}, {172, 2}, {162, 24}}, red, 2);
        outlined(p, {{138, 50}, {162, 48}, {172, 70}, {166, 70}}, red, 2);
        p.roundedRect({28, 20, 142, 32}, 10, kLine);
        p.roundedRect({30, 22, 138, 28}, 9, grey);
        p.roundedRect({92, 22, 14, 28}, 2, red);
        outlined(p, {{2, 36}, {34, 20}, {34, 52}}, red, 2);
    });
    return s;
}

SpritePtr Q37_Art::icon(Icon which) {
    // The order must follow the enum Icon, whose value is the index: SPEED is 2 and gives the
    // third sprite. The first call for any icon paints all four.
    static const SpritePtr icons[4] = {
        paintedSprite("Q37_StarIcon", 140, 140, [](Painter& p, float, float) { iconShape(p, Icon::STAR, 140); }),
        paintedSprite("Q37_ShieldIcon", 140, 140, [](Painter& p, float, float) { iconShape(p, Icon::SHIELD, 140); }),
        paintedSprite("Q37_SpeedIcon", 140, 140, [](Painter& p, float, float) { iconShape(p, Icon::SPEED, 140); }),
        paintedSprite("Q37_FlaresIcon", 140, 140, [](Painter& p, float, float) { iconShape(p, Icon::FLARES, 140); }),
    };
    return icons[static_cast<int>(which)];
}

SpritePtr Q37_Art::markerBadge() {
    static const SpritePtr s = paintedSprite("Q37_MarkerBadge", 100, 100, [](Painter& p, float, float) {
        p.circle({50, 50}, 46, Color::rgba8(30, 44, 70, 220));
        p.ring({50, 50}, 45, 5, kWhite);
    });
    return s;
}

SpritePtr Q37_Art::markerPointer() {
    static const SpritePtr s = paintedSprite("Q37_MarkerPointer", 160, 160, [](Painter& p, float, float) {
        // The arrow lies 54 to 78 right of the picture's centre (80, 80). Turning the picture
        // about that centre swings the arrow round a circle, outside the badge's disc of radius 46
        // if both are drawn at the same scale.
        p.convex({{134, 62}, {158, 80}, {134, 98}}, kWhite);
    });
    return s;
}

SpritePtr Q37_Art::warningSign() {
    static const SpritePtr s = paintedSprite("Q37_WarningSign", 100, 100, [](Painter& p, float, float) {
        p.circle({50, 50}, 46, Color::rgba8(220, 40, 40, 235));
        p.ring({50, 50}, 45, 5, kWhite);
        p.roundedRect({43, 20, 14, 40}, 5, kWhite);
        p.circle({50, 74}, 7, kWhite);
    });
    return s;
}

const std::vector<SpritePtr>& Q37_Art::clouds() {
    static const std::vector<SpritePtr> all = [] {
        struct Puff {
            float x, y, r;
        };
        const std::vector<std::vector<Puff>> shapes = {
            {{90, 130, 60}, {170, 100, 78}, {260, 120, 66}, {320, 140, 46}, {200, 150, 60}},
            {{80, 140, 46}, {150, 110, 64}, {230, 96, 72}, {300, 130, 52}},
            {{110, 120, 70}, {210, 130, 62}, {290, 150, 44}, {160, 150, 50}},
        };
        std::vector<SpritePtr> out;
        int i = 0;
        for (const auto& puffs : shapes) {
            // The puffs are copied into the painting function, so it does not depend on the local
            // list of shapes.
            out.push_back(paintedSprite("Q37_Cloud" + std::to_string(i++), 400, 220, [puffs](Painter& p, float, float) {
                // All the bluish discs go before all the white ones, since a later puff's shade
                // would otherwise cover an earlier white one. Shifted down by 6, they show only as
                // a lower edge: the first puff's white ends at y = 190, its shade at 196.
                for (const Puff& f : puffs) p.circle({f.x, f.y + 6}, f.r, Color::rgba8(214, 230, 246));
                for (const Puff& f : puffs) p.circle({f.x, f.y}, f.r, kWhite);
            }));
        }
        return out;
    }();
    return all;
}
