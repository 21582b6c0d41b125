/*
 * Draws the game's pictures in code: each method hands kit::paintedSprite a name, a size and a
 * painter callback, and returns the resulting sprite. Inside a callback the shapes are laid down
 * back to front, so the order of the calls decides what covers what. Many coordinates are
 * fractions of the width and height, while corner radii, line widths and small offsets are fixed
 * numbers, so a new sprite size also changes the proportions.
 */
#include "games/Mini_Golf/Q50_Art.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

const Color kTurfLight = Color::rgba8(134, 200, 96);
const Color kTurfDark = Color::rgba8(104, 172, 76);

} // namespace

SpritePtr Q50_Art::block(bool light) {
    // The flag is captured by value, so the callback does not depend on this call's stack. The two
    // shades carry different names because the pictures are cached.
    return kit::paintedSprite(light ? "Q50_BlockLight" : "Q50_BlockDark", 96, 96, [light](Painter& p, float w, float h) {
        const Color base = light ? kTurfLight : kTurfDark;
        p.clear(base);
        // Mown stripes.
        const Color stripe = light ? Color::rgba8(146, 210, 108) : Color::rgba8(112, 180, 84);
        // The stripes lie at 0.2, 0.5 and 0.8 of the height: 19.2, 48 and 76.8 on a tile 96 high.
        for (int i = 0; i < 3; ++i) p.line({0, h * (0.2f + 0.3f * i)}, {w, h * (0.2f + 0.3f * i)}, 6, stripe);
    });
}

SpritePtr Q50_Art::deflector() {
    return kit::paintedSprite("Q50_Deflector", 256, 48, [](Painter& p, float w, float h) {
        p.roundedRect({2, 4, w - 4, h - 8}, 18, Color::rgba8(92, 56, 30));
        p.roundedRect({8, 8, w - 16, h - 20}, 14, Color::rgba8(176, 112, 60));
        p.line({24, h * 0.4f}, {w - 24, h * 0.4f}, 4, Color::rgba8(214, 156, 96));
    });
}

SpritePtr Q50_Art::passageEntrance() {
    return kit::paintedSprite("Q50_PassageEntrance", 160, 160, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w * 0.47f, Color::rgba8(60, 30, 110));
        // Each third of the circle gets an outer arc of 80 degrees and an inner one of 70 that
        // starts 60 later: for i = 1 they run 120 to 200 and 180 to 250.
        for (int i = 0; i < 3; ++i) {
            const float from = 120.0f * static_cast<float>(i);
            p.arc(c, w * 0.36f, 12, from, from + 80, Color::rgba8(190, 140, 255));
            p.arc(c, w * 0.22f, 10, from + 60, from + 130, Color::rgba8(150, 100, 240));
        }
        p.circle(c, w * 0.09f, Color::rgba8(20, 10, 40));
    });
}

SpritePtr Q50_Art::passageExit() {
    return kit::paintedSprite("Q50_PassageExit", 160, 160, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w * 0.47f, Color::rgba8(40, 110, 130));
        // The shaft ends at 0.58 of the width, past the head's base at 0.52, so no gap shows
        // between the two.
        p.roundedRect({w * 0.18f, h * 0.42f, w * 0.4f, h * 0.16f}, 6, Color::white());
        p.convex({{w * 0.52f, h * 0.24f}, {w * 0.84f, h * 0.5f}, {w * 0.52f, h * 0.76f}}, Color::white());
    });
}

SpritePtr Q50_Art::ball() {
    return kit::paintedSprite("Q50_Ball", 96, 96, [](Painter& p, float w, float h) {
        // The shadow goes first so that the ball covers it. Its far edge, 48 + 4 + 43.2 = 95.2,
        // still fits the 96 high tile.
        p.circle({w / 2 + 3, h / 2 + 4}, w * 0.45f, Color(0, 0, 0, 0.3f));
        p.circle({w / 2, h / 2}, w * 0.44f, Color::rgba8(250, 250, 246));
        p.circle({w * 0.4f, h * 0.38f}, w * 0.12f, Color::white());
        for (float a : {30.0f, 110.0f, 200.0f, 290.0f}) {
            const float r = a * kDeg2Rad;
            p.circle({w / 2 + std::cos(r) * w * 0.22f, h / 2 + std::sin(r) * w * 0.22f}, 3, Color::rgba8(214, 214, 206));
        }
    });
}

SpritePtr Q50_Art::cup() {
    return kit::paintedSprite("Q50_Cup", 128, 128, [](Painter& p, float w, float h) {
        p.roundedRect({4, 4, w - 8, h - 8}, 22, Color::rgba8(238, 246, 226));
        p.roundedRectOutline({4, 4, w - 8, h - 8}, 22, 5, Color::rgba8(70, 130, 60));
        p.circle({w / 2, h / 2 + 2}, w * 0.2f, Color::rgba8(40, 60, 36));
        p.arc({w / 2, h / 2 + 2}, w * 0.2f, 4, 200, 340, Color::rgba8(150, 170, 140));
    });
}

SpritePtr Q50_Art::startArrow() {
    return kit::paintedSprite("Q50_StartArrow", 128, 128, [](Painter& p, float w, float h) {
        p.roundedRect({w * 0.08f, h * 0.38f, w * 0.5f, h * 0.24f}, 8, Color::rgba8(255, 196, 40));
        p.convex({{w * 0.5f, h * 0.14f}, {w * 0.94f, h * 0.5f}, {w * 0.5f, h * 0.86f}}, Color::rgba8(255, 196, 40));
        p.convex({{w * 0.56f, h * 0.3f}, {w * 0.82f, h * 0.5f}, {w * 0.56f, h * 0.7f}}, Color::rgba8(255, 230, 130));
    });
}

SpritePtr Q50_Art::flag() {
    return kit::paintedSprite("Q50_Flag", 128, 128, [](Painter& p, float w, float h) {
        p.line({w * 0.38f, h * 0.1f}, {w * 0.38f, h * 0.9f}, 7, Color::rgba8(60, 60, 60));
        p.convex({{w * 0.41f, h * 0.1f}, {w * 0.88f, h * 0.25f}, {w * 0.41f, h * 0.42f}}, Color::rgba8(230, 50, 50));
        p.circle({w * 0.38f, h * 0.9f}, 7, Color::rgba8(60, 60, 60));
    });
}

SpritePtr Q50_Art::fairway() {
    // The border of 56 takes in the corner radius of 48 and the outline of 6, so the round corners
    // keep their shape when the sprite is stretched; 128 - 2 * 56 leaves 16 to stretch.
    return kit::paintedSprite("Q50_Fairway", 128, 128,
                 [](Painter& p, float w, float h) {
                     p.roundedRect({0, 0, w, h}, 48, Color::rgba8(56, 118, 52));
                     p.roundedRectOutline({0, 0, w, h}, 48, 6, Color::rgba8(236, 220, 160));
                 },
                 SpriteBorder{56, 56, 56, 56});
}

SpritePtr Q50_Art::background() {
    return kit::paintedSprite("Q50_Background", 64, 256, [](Painter& p, float, float) {
        p.gradient(Color::rgba8(150, 210, 240), Color::rgba8(52, 120, 60));
    });
}
