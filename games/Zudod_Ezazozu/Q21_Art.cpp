/*
 * Paints the sprites of the game in code, each from a name, a size in pixels and a lambda that
 * draws plain shapes on a Painter. Within a lambda the order of calls is the picture: later shapes
 * cover earlier ones, so shadows come first and details last. Painting coordinates start at the
 * top left with y growing downwards. Functions that take a variant put the number into the
 * sprite's name, so that pictures which differ do not share one. No state is kept between calls.
 */
#include "games/Zudod_Ezazozu/Q21_Art.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using games::scene::ellipsePoints;
using games::scene::paintedSprite;

namespace Q21_Art {

namespace {

const Color kInk = Color::rgba8(46, 40, 52);

// The ellipse is a filled polygon of 40 points.
void ellipse(Painter& p, Vec2 c, float rx, float ry, Color col) { p.convex(ellipsePoints(c, rx, ry, 40), col); }

// Scales red, green and blue but leaves alpha alone, so a shade made from a translucent colour
// stays just as translucent.
Color darker(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

} // namespace

std::vector<SpritePtr> answerBoxes() {
    const Color colours[] = {Color::rgba8(238, 92, 80), Color::rgba8(64, 150, 236), Color::rgba8(250, 176, 40),
                             Color::rgba8(120, 196, 80), Color::rgba8(176, 104, 220)};
    std::vector<SpritePtr> out;
    int i = 0;
    for (Color c : colours) {
        // The running number gives the five boxes the names Q21_Box0 to Q21_Box4. The colour is
        // captured by value because c lasts for one pass of the loop only.
        out.push_back(paintedSprite("Q21_Box" + std::to_string(i++), 128, 128, [c](Painter& p, float w, float h) {
            // The dark shape reaches down to y = 128 and the face drawn over it ends at 120, which
            // leaves an 8 pixel edge along the bottom as thickness.
            p.roundedRect({2, 4, w - 4, h - 4}, 24, darker(c, 0.62f));
            p.roundedRect({2, 0, w - 4, h - 8}, 24, c);
            p.roundedRect({14, 10, w - 28, 30}, 14, Color(1, 1, 1, 0.28f));
            p.roundedRectOutline({2, 0, w - 4, h - 8}, 24, 4, darker(c, 0.55f));
        }));
    }
    return out;
}

SpritePtr wagon(int variant) {
    const Color colours[] = {Color::rgba8(200, 70, 60), Color::rgba8(56, 122, 190), Color::rgba8(70, 150, 90)};
    // The second modulo keeps the index in 0..2 for negative variants too: -1 % 3 is -1, plus 3 is
    // 2, so the wagon is green. The name keeps the raw number, so variants 0 and 3 look alike
    // under different names.
    const Color c = colours[((variant % 3) + 3) % 3];
    return paintedSprite("Q21_Wagon" + std::to_string(variant), 240, 190, [c](Painter& p, float w, float h) {
        // An open cargo wagon: rim on top, planked sides, a frame underneath.
        p.roundedRect({4, 14, w - 8, h - 40}, 14, darker(c, 0.6f));
        p.roundedRect({10, 20, w - 20, h - 52}, 10, c);
        // With w = 240 the plank joints fall at x = 40, 80, 120, 160 and 200. They start at y =
        // 24, exactly where the rim ends.
        for (float x = 40; x < w - 20; x += 40) p.line({x, 24}, {x, h - 36}, 3, darker(c, 0.78f));
        p.roundedRect({0, 4, w, 20}, 8, darker(c, 0.45f));
        p.roundedRect({16, h - 30, w - 32, 18}, 6, Color::rgba8(60, 60, 68));
        p.roundedRect({w / 2 - 14, h - 22, 28, 14}, 4, Color::rgba8(90, 90, 98));
    });
}

// Most coordinates are fixed numbers meant for 320 x 260, so changing the size alone would not
// scale the engine. Nothing is drawn below y = 236.
SpritePtr locomotive() {
    return paintedSprite("Q21_Loco", 320, 260, [](Painter& p, float w, float h) {
        const Color body = Color::rgba8(44, 90, 160), trim = Color::rgba8(250, 196, 60), dark = Color::rgba8(34, 36, 46);
        // Cabin at the back (left), boiler to the front (right), chimney and dome on top.
        p.roundedRect({8, 40, 110, 150}, 12, darker(body, 0.7f));
        p.roundedRect({14, 46, 98, 140}, 10, body);
        p.roundedRect({28, 62, 70, 52}, 8, Color::rgba8(190, 226, 250));
        p.roundedRect({0, 28, 126, 22}, 8, dark);
        // Drawn after the cabin, so the boiler's left end overlaps the cabin wall and no gap shows
        // between them.
        p.roundedRect({100, 104, 196, 90}, 40, darker(body, 0.7f));
        p.roundedRect({104, 108, 188, 82}, 36, body);
        p.line({150, 110}, {150, 188}, 6, trim);
        p.line({210, 110}, {210, 188}, 6, trim);
        // The chimney runs down to y = 112, past the boiler's top edge at 104, so that it joins
        // the rounded body. Its cap is 8 pixels wider on either side.
        p.roundedRect({236, 50, 34, 62}, 6, dark);
        p.roundedRect({228, 40, 50, 16}, 6, dark);
        ellipse(p, {176, 104}, 22, 16, trim);
        ellipse(p, {292, 150}, 14, 14, Color::rgba8(255, 240, 170));
        p.convex({{w - 30, 196}, {w, 236}, {w - 40, 236}}, dark);
        p.roundedRect({8, 192, w - 36, 26}, 8, dark);
        (void)h;
    });
}

SpritePtr wheel() {
    return paintedSprite("Q21_Wheel", 96, 96, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        p.circle(c, 46, Color::rgba8(34, 36, 44));
        p.circle(c, 36, Color::rgba8(150, 154, 166));
        // Four lines make eight spokes, as each runs right through the centre; the angle steps by
        // a quarter of pi. The half length of 34 keeps the ends inside the grey disc of radius 36,
        // and the hub drawn last hides the crossing.
        for (int i = 0; i < 4; ++i) {
            const float a = 0.7853982f * static_cast<float>(i);
            const Vec2 d{std::cos(a) * 34, std::sin(a) * 34};
            p.line(c - d, c + d, 7, Color::rgba8(70, 72, 84));
        }
        p.circle(c, 12, Color::rgba8(250, 196, 60));
    });
}

SpritePtr window() {
    return paintedSprite("Q21_Window", 220, 110, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 18, Color::rgba8(60, 50, 40));
        p.roundedRect({6, 6, w - 12, h - 12}, 14, Color::rgba8(255, 250, 232));
    });
}

// Has the window's size and corner radius, so at full scale it covers the window exactly. The
// pivot's y counts upwards, unlike the painting coordinates, so 1 is the top edge.
SpritePtr shutter() {
    return paintedSprite(
        "Q21_Shutter", 220, 110,
        [](Painter& p, float w, float h) {
            p.roundedRect({0, 0, w, h}, 18, Color::rgba8(118, 84, 56));
            // Slat lines fall at y = 14, 30, 46, 62, 78 and 94; the handle is painted afterwards,
            // over the last of them.
            for (float y = 14; y < h - 6; y += 16) p.line({10, y}, {w - 10, y}, 4, Color::rgba8(86, 58, 38));
            p.roundedRect({w / 2 - 18, h - 20, 36, 10}, 4, Color::rgba8(232, 200, 120));
        },
        {}, 100, {0.5f, 1});
}

SpritePtr warning() {
    return paintedSprite("Q21_Warning", 128, 128, [](Painter& p, float w, float h) {
        p.convex({{w / 2, 4}, {w - 4, h - 8}, {4, h - 8}}, Color::rgba8(120, 20, 20));
        // The smaller yellow triangle leaves the dark red one showing as a border.
        p.convex({{w / 2, 18}, {w - 18, h - 16}, {18, h - 16}}, Color::rgba8(250, 206, 40));
        p.roundedRect({w / 2 - 7, 44, 14, 44}, 6, kInk);
        p.circle({w / 2, 100}, 8, kInk);
    });
}

SpritePtr rays() {
    return paintedSprite("Q21_Rays", 600, 400, [](Painter& p, float w, float h) {
        // Slanting beams of light, strongest at the top and fading out downwards; they meet
        // edge to edge when two strips lie side by side.
        constexpr int kBands = 12;
        const auto beam = [&](float x, float width, float alpha) {
            for (int k = 0; k < kBands; ++k) {
                const float y0 = h * static_cast<float>(k) / kBands, y1 = h * static_cast<float>(k + 1) / kBands;
                // The slant falls from 200 at the top to 0 at the bottom. One band's s1 equals the
                // next band's s0, so the bands join without a step.
                const float s0 = 200 * (1 - y0 / h), s1 = 200 * (1 - y1 / h);  // slant at each height
                // Alpha is constant within a band and drops by a twelfth from one to the next: a
                // beam of 0.22 ends at about 0.018, not at zero.
                const float a = alpha * (1 - static_cast<float>(k) / kBands);
                p.convex({{x + s0, y0}, {x + s0 + width, y0}, {x + s1 + width, y1}, {x + s1, y1}}, Color(1, 1, 0.9f, a));
            }
        };
        // The 150 pixel spacing divides the width of 600 four times, which is what lets copies
        // join. Starting at -200 cancels the slant, so the first beam touches x = 0 at the top,
        // and beams that leave on one side are matched on the other.
        for (float x = -200; x < w; x += 150) {
            beam(x, 60, 0.22f);
            beam(x + 80, 20, 0.14f);
        }
    });
}

SpritePtr mountain(int variant) {
    return paintedSprite("Q21_Mountain" + std::to_string(variant), 600, 320, [variant](Painter& p, float w, float h) {
        const Color rock = variant == 0 ? Color::rgba8(116, 120, 160) : Color::rgba8(98, 110, 150);
        // These place the two summits as shares of the width: 180 and 432 for variant 0, 372 and
        // 168 for any other value. The snow is positioned from the same shares, so it moves along
        // with its summit.
        const float a = variant == 0 ? 0.3f : 0.62f, b = variant == 0 ? 0.72f : 0.28f;
        p.convex({{0, h}, {w * a, 20}, {w * 0.62f + w * (a - 0.3f), h}}, rock);
        p.convex({{w * 0.32f, h}, {w * b, 70}, {w, h}}, darker(rock, 0.88f));
        p.convex({{w * a, 20}, {w * a + 40, 70}, {w * a + 10, 62}, {w * a - 14, 78}, {w * a - 40, 64}}, Color::rgba8(246, 248, 255));
        p.convex({{w * b, 70}, {w * b + 34, 110}, {w * b + 6, 104}, {w * b - 30, 108}}, Color::rgba8(236, 240, 252));
    });
}

SpritePtr cloud() {
    return paintedSprite("Q21_Cloud", 240, 120, [](Painter& p, float w, float h) {
        const Color c(1, 1, 1, 0.92f);
        ellipse(p, {w * 0.3f, h * 0.62f}, 56, 38, c);
        ellipse(p, {w * 0.55f, h * 0.45f}, 70, 46, c);
        ellipse(p, {w * 0.76f, h * 0.64f}, 52, 34, c);
        // Fills the dips between the three ellipses along the bottom, giving the cloud a flatter
        // base.
        p.roundedRect({w * 0.16f, h * 0.6f, w * 0.7f, h * 0.32f}, 18, c);
    });
}

SpritePtr tree(int variant) {
    return paintedSprite("Q21_Tree" + std::to_string(variant), 120, 170, [variant](Painter& p, float w, float h) {
        // The trunk goes first, so that the crown hides its upper end.
        p.roundedRect({w / 2 - 9, h * 0.5f, 18, h * 0.5f}, 5, Color::rgba8(112, 72, 44));
        const Color leaf = variant == 0 ? Color::rgba8(58, 140, 70) : Color::rgba8(84, 160, 60);
        // Only variant 1 is a conifer. Any other value gets the round crown, in the darker green
        // for 0 and the lighter one otherwise.
        if (variant == 1) {
            p.convex({{w / 2, 4}, {w - 8, h * 0.62f}, {8, h * 0.62f}}, darker(leaf, 0.8f));
            p.convex({{w / 2, 26}, {w - 22, h * 0.56f}, {22, h * 0.56f}}, leaf);
        } else {
            ellipse(p, {w / 2, h * 0.36f}, 52, 54, darker(leaf, 0.8f));
            // Shifted to the left and slightly up, so the darker ellipse stays visible as shade at
            // the lower right.
            ellipse(p, {w / 2 - 8, h * 0.32f}, 38, 38, leaf);
        }
    });
}

SpritePtr shrub() {
    return paintedSprite("Q21_Shrub", 100, 60, [](Painter& p, float w, float h) {
        const Color c = Color::rgba8(48, 120, 56);
        ellipse(p, {w * 0.3f, h * 0.62f}, 26, 22, c);
        ellipse(p, {w * 0.62f, h * 0.5f}, 32, 28, Color::rgba8(64, 142, 64));
        ellipse(p, {w * 0.8f, h * 0.7f}, 18, 16, c);
    });
}

SpritePtr ground() {
    return paintedSprite("Q21_Ground", 64, 256, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(120, 190, 90), Color::rgba8(70, 130, 60));
        // A radius of 0 keeps the corners square, so copies side by side show no notches in the
        // bright edge.
        p.roundedRect({0, 0, w, 10}, 0, Color::rgba8(150, 210, 110));
        (void)h;
    });
}

SpritePtr rails() {
    return paintedSprite("Q21_Rails", 128, 40, [](Painter& p, float w, float h) {
        // Sleepers start at 8, 40, 72 and 104. The last ends at 122, and the 14 pixels to the next
        // copy's first sleeper equal the gaps within the picture, so the track repeats evenly. The
        // rail is drawn over their tops.
        for (float x = 8; x < w; x += 32) p.roundedRect({x, 14, 18, h - 14}, 3, Color::rgba8(110, 80, 56));
        p.roundedRect({0, 10, w, 8}, 2, Color::rgba8(150, 156, 170));
    });
}

} // namespace Q21_Art
