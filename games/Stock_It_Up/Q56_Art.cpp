/*
 * Paints the game's pictures from simple shapes through kit::paintedSprite, each under its own
 * key. The helpers at the top draw one grocery item each; item picks one from a table by kind and
 * index and sets it on a coloured tag. kindColor gives that tag and the matching bin the same
 * colour, which ties the two together for the player. Positions are fractions of the picture's
 * size with y growing downward, and later shapes cover earlier ones. As pictures are cached,
 * whatever changes a drawing must also be part of its key.
 */
#include "games/Stock_It_Up/Q56_Art.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using Q56::MATERIAL_TYPE;

namespace {

const Color kInk = Color::rgba8(50, 40, 40);

// The carton's gable, body and blue band, with the word on the band. At 230 pixels the letters are
// 18 high, the fraction being cut off.
void milk(Painter& p, float s) {
    p.convex({{s * 0.32f, s * 0.3f}, {s * 0.5f, s * 0.16f}, {s * 0.68f, s * 0.3f}}, Color::rgba8(90, 150, 230));
    p.roundedRect({s * 0.32f, s * 0.3f, s * 0.36f, s * 0.48f}, 6, Color::white());
    p.roundedRect({s * 0.32f, s * 0.46f, s * 0.36f, s * 0.14f}, 2, Color::rgba8(90, 150, 230));
    p.text("MILK", {s * 0.5f, s * 0.53f}, static_cast<int>(s * 0.08f), Color::white());
}
void cheese(Painter& p, float s) {
    p.convex({{s * 0.2f, s * 0.66f}, {s * 0.8f, s * 0.66f}, {s * 0.8f, s * 0.38f}}, Color::rgba8(250, 206, 70));
    // Shares the long edge of the first triangle and is lighter, so the two read as the side and
    // the top of a wedge.
    p.convex({{s * 0.2f, s * 0.66f}, {s * 0.8f, s * 0.38f}, {s * 0.72f, s * 0.3f}}, Color::rgba8(255, 228, 120));
    for (Vec2 h : {Vec2{0.55f, 0.56f}, Vec2{0.68f, 0.5f}, Vec2{0.44f, 0.61f}}) p.circle({s * h.x, s * h.y}, s * 0.035f, Color::rgba8(220, 170, 40));
}
void yogurt(Painter& p, float s) {
    p.convex({{s * 0.3f, s * 0.36f}, {s * 0.7f, s * 0.36f}, {s * 0.64f, s * 0.74f}, {s * 0.36f, s * 0.74f}}, Color::white());
    // The lid is wider than the cup by 0.03 on each side.
    p.roundedRect({s * 0.27f, s * 0.3f, s * 0.46f, s * 0.08f}, 4, Color::rgba8(230, 110, 150));
    p.circle({s * 0.5f, s * 0.55f}, s * 0.08f, Color::rgba8(240, 130, 170));
}
void bottle(Painter& p, float s) {
    p.roundedRect({s * 0.44f, s * 0.14f, s * 0.12f, s * 0.14f}, 3, Color::rgba8(230, 230, 230));
    // The shoulders overlap the neck above and the body below by a little, so no gap shows at the
    // joints.
    p.convex({{s * 0.44f, s * 0.27f}, {s * 0.56f, s * 0.27f}, {s * 0.64f, s * 0.4f}, {s * 0.36f, s * 0.4f}}, Color::rgba8(90, 190, 110));
    p.roundedRect({s * 0.36f, s * 0.38f, s * 0.28f, s * 0.44f}, 10, Color::rgba8(90, 190, 110));
    p.roundedRect({s * 0.36f, s * 0.5f, s * 0.28f, s * 0.14f}, 2, Color::white());
}
void can(Painter& p, float s) {
    p.roundedRect({s * 0.34f, s * 0.24f, s * 0.32f, s * 0.54f}, 12, Color::rgba8(220, 40, 50));
    p.roundedRect({s * 0.36f, s * 0.22f, s * 0.28f, s * 0.05f}, 4, Color::rgba8(200, 200, 210));
    p.line({s * 0.38f, s * 0.5f}, {s * 0.62f, s * 0.44f}, s * 0.04f, Color::white());
}
void juice(Painter& p, float s) {
    p.roundedRect({s * 0.33f, s * 0.3f, s * 0.34f, s * 0.48f}, 6, Color::rgba8(250, 150, 40));
    p.line({s * 0.58f, s * 0.3f}, {s * 0.64f, s * 0.14f}, s * 0.025f, Color::white());
    p.circle({s * 0.5f, s * 0.56f}, s * 0.1f, Color::rgba8(255, 210, 80));
    // The smaller circle has the carton's colour, which turns the yellow one into a ring.
    p.circle({s * 0.5f, s * 0.56f}, s * 0.05f, Color::rgba8(250, 150, 40));
}
void apple(Painter& p, float s) {
    // Two overlapping circles give the apple its broad shape with a dip at the top, where the
    // stalk begins.
    p.circle({s * 0.43f, s * 0.55f}, s * 0.2f, Color::rgba8(220, 40, 40));
    p.circle({s * 0.57f, s * 0.55f}, s * 0.2f, Color::rgba8(220, 40, 40));
    p.line({s * 0.5f, s * 0.36f}, {s * 0.53f, s * 0.22f}, s * 0.03f, Color::rgba8(110, 70, 40));
    p.convex({{s * 0.54f, s * 0.28f}, {s * 0.7f, s * 0.2f}, {s * 0.62f, s * 0.32f}}, Color::rgba8(70, 170, 60));
    p.circle({s * 0.38f, s * 0.47f}, s * 0.05f, Color(1, 1, 1, 0.5f));
}
void banana(Painter& p, float s) {
    p.arc({s * 0.5f, s * 0.3f}, s * 0.3f, s * 0.12f, 200, 340, Color::rgba8(250, 220, 60));
    // The darker line has a smaller radius and stops 10 degrees short at both ends, so it stays
    // within the yellow arc.
    p.arc({s * 0.5f, s * 0.3f}, s * 0.26f, s * 0.03f, 210, 330, Color::rgba8(220, 180, 40));
    p.circle({s * 0.22f, s * 0.38f}, s * 0.03f, Color::rgba8(110, 80, 40));
}
void orange(Painter& p, float s) {
    p.circle({s * 0.5f, s * 0.54f}, s * 0.24f, Color::rgba8(250, 140, 30));
    p.circle({s * 0.42f, s * 0.46f}, s * 0.05f, Color(1, 1, 1, 0.4f));
    p.convex({{s * 0.5f, s * 0.3f}, {s * 0.64f, s * 0.22f}, {s * 0.58f, s * 0.32f}}, Color::rgba8(70, 170, 60));
}
void chips(Painter& p, float s) {
    p.convex({{s * 0.3f, s * 0.22f}, {s * 0.7f, s * 0.22f}, {s * 0.66f, s * 0.8f}, {s * 0.34f, s * 0.8f}}, Color::rgba8(240, 200, 40));
    // The two red strips are drawn over the bag's upper and lower edges and hide them.
    p.roundedRect({s * 0.3f, s * 0.2f, s * 0.4f, s * 0.06f}, 2, Color::rgba8(200, 60, 40));
    p.roundedRect({s * 0.32f, s * 0.76f, s * 0.36f, s * 0.06f}, 2, Color::rgba8(200, 60, 40));
    p.circle({s * 0.5f, s * 0.5f}, s * 0.1f, Color::rgba8(250, 230, 150));
}
void cookie(Painter& p, float s) {
    p.circle({s * 0.5f, s * 0.52f}, s * 0.26f, Color::rgba8(200, 140, 70));
    for (Vec2 c : {Vec2{0.42f, 0.42f}, Vec2{0.6f, 0.46f}, Vec2{0.5f, 0.62f}, Vec2{0.38f, 0.58f}, Vec2{0.62f, 0.64f}})
        p.circle({s * c.x, s * c.y}, s * 0.035f, Color::rgba8(80, 44, 24));
}
void candy(Painter& p, float s) {
    // The wrapper's points reach 0.34 and 0.66, just inside the sweet's edges at 0.33 and 0.67, so
    // the parts join.
    p.convex({{s * 0.18f, s * 0.38f}, {s * 0.34f, s * 0.52f}, {s * 0.18f, s * 0.66f}}, Color::rgba8(240, 80, 160));
    p.convex({{s * 0.82f, s * 0.38f}, {s * 0.66f, s * 0.52f}, {s * 0.82f, s * 0.66f}}, Color::rgba8(240, 80, 160));
    p.circle({s * 0.5f, s * 0.52f}, s * 0.17f, Color::rgba8(240, 80, 160));
    p.arc({s * 0.5f, s * 0.52f}, s * 0.11f, s * 0.04f, 20, 200, Color::white());
}

const char* kindLabel(MATERIAL_TYPE t) {
    switch (t) {
    // The constant is spelled DIARY, but the word painted on the bin is DAIRY.
    case MATERIAL_TYPE::DIARY: return "DAIRY";
    case MATERIAL_TYPE::DRINK: return "DRINKS";
    case MATERIAL_TYPE::FRUIT: return "FRUIT";
    case MATERIAL_TYPE::SNACK: return "SNACKS";
    }
    // Reached only by a value outside the four kinds; the bin's label is then blank.
    return "";
}

} // namespace

// Shared by item tags and bins, so a change here recolours both. A value outside the four kinds
// gives white.
Color Q56_Art::kindColor(MATERIAL_TYPE type) {
    switch (type) {
    case MATERIAL_TYPE::DIARY: return Color::rgba8(70, 140, 230);
    case MATERIAL_TYPE::DRINK: return Color::rgba8(230, 70, 70);
    case MATERIAL_TYPE::FRUIT: return Color::rgba8(70, 180, 80);
    case MATERIAL_TYPE::SNACK: return Color::rgba8(160, 90, 210);
    }
    return Color::white();
}

SpritePtr Q56_Art::item(MATERIAL_TYPE type, int index) {
    // Wraps every index into 0 to 2, negative ones too: 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    const int i = ((index % kItemsPerKind) + kItemsPerKind) % kItemsPerKind;
    // Uses the wrapped index, so 1 and 4 share one cached picture.
    const std::string key = "Q56_Item_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(i);
    return kit::paintedSprite(key, kItemPixels, kItemPixels, [type, i](Painter& p, float s, float) {
        // The kind's tag behind the item.
        p.circle({s / 2, s / 2}, s * 0.47f, kindColor(type));
        // The cream disc leaves a coloured band 0.07 of the size wide, about 16 pixels of 230.
        p.circle({s / 2, s / 2}, s * 0.4f, Color::rgba8(250, 248, 240));
        using Draw = void (*)(Painter&, float);
        // The row is the kind's numeric value and the column the item's index, so reordering the
        // enum means reordering the rows.
        static constexpr Draw kDraw[4][kItemsPerKind] = {
            {milk, cheese, yogurt}, {bottle, can, juice}, {apple, banana, orange}, {chips, cookie, candy}};
        // The mask keeps the row within 0 to 3, so an unexpected value cannot read past the table;
        // 5 would draw from row 1.
        kDraw[static_cast<int>(type) & 3][i](p, s);
    });
}

SpritePtr Q56_Art::bin(MATERIAL_TYPE type) {
    return kit::paintedSprite("Q56_Bin_" + std::to_string(static_cast<int>(type)), 240, 220, [type](Painter& p, float w, float h) {
        const Color c = kindColor(type);
        // The same hue at 70 percent brightness, for the rim and the slats.
        const Color dark(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1);
        p.convex({{w * 0.06f, h * 0.26f}, {w * 0.94f, h * 0.26f}, {w * 0.84f, h * 0.98f}, {w * 0.16f, h * 0.98f}}, c);
        p.roundedRect({w * 0.02f, h * 0.2f, w * 0.96f, h * 0.12f}, 8, dark);
        for (int i = 1; i < 4; ++i) {
            // The slats stand at 0.33, 0.5 and 0.67 of the width. The label plate is drawn after
            // them and covers their middle.
            const float x = w * (0.16f + 0.17f * static_cast<float>(i));
            p.line({x, h * 0.4f}, {x, h * 0.9f}, 5, dark);
        }
        p.roundedRect({w * 0.18f, h * 0.5f, w * 0.64f, h * 0.24f}, 10, Color::rgba8(250, 248, 240));
        p.text(kindLabel(type), {w * 0.5f, h * 0.62f}, 34, kInk);
        // A hint of what goes in, peeking over the rim.
        p.circle({w * 0.36f, h * 0.2f}, w * 0.08f, Color(c.r * 0.5f + 0.5f, c.g * 0.5f + 0.5f, c.b * 0.5f + 0.5f, 1));
        // Adding 0.6 to 0.4 of each channel lightens the colour and cannot exceed 1; this circle
        // is paler than the one before.
        p.circle({w * 0.6f, h * 0.18f}, w * 0.1f, Color(c.r * 0.4f + 0.6f, c.g * 0.4f + 0.6f, c.b * 0.4f + 0.6f, 1));
    });
}

SpritePtr Q56_Art::shop() {
    return kit::paintedSprite("Q56_Shop", 108, 192, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(236, 228, 210), Color::rgba8(200, 190, 170));
        for (int i = 0; i < 4; ++i) {
            // Four shelves, at about 15, 40, 65 and 90 pixels of 192, all above the floor that
            // begins at 0.6 of the height.
            const float y = h * (0.08f + 0.13f * static_cast<float>(i));
            p.roundedRect({0, y, w, 3}, 0, Color::rgba8(170, 150, 120));
            // Nine boxes, 9 pixels high, stand on each shelf. Adding i to k shifts the colour
            // pattern from shelf to shelf, so the rows do not look alike.
            for (int k = 0; k < 9; ++k)
                p.roundedRect({w * (0.03f + 0.11f * static_cast<float>(k)), y - 9, w * 0.07f, 9}, 1,
                              Color(0.6f + 0.04f * static_cast<float>(k % 3), 0.55f + 0.05f * static_cast<float>((k + i) % 4), 0.5f, 0.5f));
        }
        p.roundedRect({0, h * 0.6f, w, h * 0.4f}, 0, Color::rgba8(180, 170, 160));
        // The floor lines lean 20 pixels to the left on their way down; the first starts at the
        // left edge and runs out of the picture.
        for (int k = 0; k < 6; ++k) p.line({w * 0.2f * static_cast<float>(k), h * 0.6f}, {w * 0.2f * static_cast<float>(k) - 20, h}, 1,
                                           Color::rgba8(160, 150, 140));
    });
}

SpritePtr Q56_Art::ring() {
    return kit::paintedSprite("Q56_Ring", 320, 320, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, w * 0.48f, Color(1, 1, 1, 0.35f));
        for (int i = 0; i < 12; ++i) {
            const float a = 30.0f * static_cast<float>(i);
            // Twelve dashes of 18 degrees, one every 30, leave gaps of 12. The broken edge makes a
            // turn of the ring visible.
            p.arc(c, w * 0.45f, 10, a, a + 18, Color::rgba8(255, 190, 60));
        }
        p.ring(c, w * 0.38f, 4, Color::rgba8(255, 220, 140));
    });
}

SpritePtr Q56_Art::sparks() {
    return kit::paintedSprite("Q56_Sparks", 280, 280, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        for (int i = 0; i < 10; ++i) {
            const float a = 36.0f * static_cast<float>(i) * kDeg2Rad;
            // Ten rays, 36 degrees apart, run from 0.2 to 0.46 of the size, 56 to about 129 pixels
            // from the centre. The star reaches only 0.16, so a gap stays between them.
            p.line({c.x + std::cos(a) * w * 0.2f, c.y + std::sin(a) * h * 0.2f}, {c.x + std::cos(a) * w * 0.46f, c.y + std::sin(a) * h * 0.46f},
                   8, Color::rgba8(255, 220, 80));
        }
        p.star(c, w * 0.16f, w * 0.07f, 5, 0, Color::rgba8(255, 250, 200));
    });
}

SpritePtr Q56_Art::arrow() {
    return kit::paintedSprite("Q56_Arrow", 128, 128, [](Painter& p, float w, float h) {
        // The shaft runs to 0.6 while the head begins at 0.5, so they join without a seam. The
        // arrow points right.
        p.roundedRect({w * 0.1f, h * 0.4f, w * 0.5f, h * 0.2f}, 6, Color::white());
        p.convex({{w * 0.5f, h * 0.18f}, {w * 0.92f, h * 0.5f}, {w * 0.5f, h * 0.82f}}, Color::white());
    });
}

SpritePtr Q56_Art::pill() {
    // The border of 47 holds the whole corner radius of 46, so the round ends keep their shape
    // when the pill is resized; only the 2 pixels between the borders (96 - 94) stretch.
    return kit::paintedSprite("Q56_Pill", 96, 96,
                 [](Painter& p, float w, float h) { p.roundedRect({0, 0, w, h}, 46, Color::white()); },
                 SpriteBorder{47, 47, 47, 47});
}
