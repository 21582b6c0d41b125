/*
 * Paints the game's pictures with a Painter inside callbacks handed to paintedSprite, together
 * with a name and a pixel size. The callbacks read no game state, so a picture depends on nothing
 * but its constants and, for the buttons, on the two arguments. Shapes are laid from back to
 * front: a dark rim first, then the same shape drawn smaller in a light colour, then the details.
 * Coordinates are in pixels with y growing downwards, as the ship's bow near y = 4 shows.
 */
#include "games/Vazoziror_Evuv/Q32_Art.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using games::scene::ellipsePoints;
using games::scene::paintedSprite;

namespace {
const Color kRim = Color::rgba8(40, 48, 62), kDeck = Color::rgba8(226, 230, 236), kWhite = Color::white();
}

SpritePtr Q32_Art::ship() {
    return paintedSprite("Q32_Ship", 120, 320, [](Painter& p, float w, float h) {
        const float m = w / 2;
        // Hull: a pointed bow at the top, a square stern at the bottom.
        p.convex({{m, 4}, {w - 6, 70}, {w - 6, h - 8}, {6, h - 8}, {6, 70}}, kRim);
        // The same outline as the rim but drawn further in, 8 pixels at the sides and stern, so
        // that a dark border stays visible. A change to one of the two polygons needs the same
        // change in the other.
        p.convex({{m, 14}, {w - 14, 74}, {w - 14, h - 16}, {14, h - 16}, {14, 74}}, kWhite);
        // Deck houses and a funnel.
        p.roundedRect({28, 120, w - 56, 90}, 12, kDeck);
        p.roundedRect({36, 130, w - 72, 34}, 8, Color::rgba8(70, 110, 160));
        p.circle({m, 240}, 18, kRim);
        p.circle({m, 240}, 12, Color::rgba8(200, 70, 60));
        p.line({m, 30}, {m, 110}, 4, kDeck);
    });
}

SpritePtr Q32_Art::sea() {
    return paintedSprite("Q32_Sea", 512, 512, [](Painter& p, float w, float h) {
        p.clear(Color::rgba8(30, 96, 156));
        // Rows of short wave crests, offset from row to row.
        for (int row = 0; row < 16; ++row) {
            // Rows lie 32 pixels apart, at 16, 48 and so on to 496. The first centre is nearer to
            // the edge than the radius of 18, which is why the vertical copies below are needed
            // too.
            const float y = 16 + static_cast<float>(row) * h / 16;
            for (int col = 0; col < 8; ++col) {
                // Columns are 64 pixels apart and odd rows shift by half a column: even rows start
                // at x = 0, odd ones at x = 32. A crest at x = 0 loses its left half, and its copy
                // at x = 512 supplies that half at the right edge.
                const float x = (static_cast<float>(col) + (row % 2 ? 0.5f : 0)) * w / 8;
                // Drawn again a tile away so that crests cut by an edge go on across it.
                for (float dx : {-w, 0.0f, w})
                    for (float dy : {-h, 0.0f, h}) p.arc({x + dx, y + dy}, 18, 3, 200, 340, Color(1, 1, 1, 0.22f));
            }
        }
    });
}

SpritePtr Q32_Art::shore() {
    return paintedSprite("Q32_Shore", 64, 64, [](Painter& p, float w, float h) {
        p.clear(Color::rgba8(196, 170, 120));
        // The multipliers scatter the spots without random numbers, so the picture comes out the
        // same each time: i = 1 gives (23, 37), i = 3 gives (5, 47) after the wrap at 64.
        for (int i = 0; i < 6; ++i)
            p.circle({static_cast<float>((i * 23) % 64), static_cast<float>((i * 37) % 64)}, 6, Color::rgba8(150, 128, 92));
        p.roundedRectOutline({1, 1, w - 2, h - 2}, 4, 2, Color::rgba8(120, 100, 70));
    });
}

SpritePtr Q32_Art::gate() {
    return paintedSprite("Q32_Gate", 160, 480, [](Painter& p, float w, float h) {
        p.roundedRect({8, 8, w - 16, h - 16}, 30, Color(1, 0.85f, 0.2f, 0.35f));
        for (int i = 0; i < 6; ++i) {
            // Six lamps share the length evenly, with five gaps of 88 pixels: 20, 108, 196, 284,
            // 372 and 460.
            const float y = 20 + static_cast<float>(i) * (h - 40) / 5;
            p.circle({w / 2, y}, 18, kRim);
            p.circle({w / 2, y}, 13, i % 2 ? Color::rgba8(255, 210, 40) : Color::rgba8(240, 80, 60));
        }
        // Drawn last, so the yellow frame runs over the two end lamps instead of being broken by
        // them.
        p.roundedRectOutline({8, 8, w - 16, h - 16}, 30, 6, Color::rgba8(255, 220, 60));
    });
}

SpritePtr Q32_Art::arrow() {
    return paintedSprite("Q32_Arrow", 160, 120, [](Painter& p, float w, float h) {
        // A head (a triangle) and a shaft, each convex, with a dark rim round both.
        p.convex({{2, h / 2}, {76, 2}, {76, h - 2}}, kRim);
        // Both dark parts come before both white ones. Finishing the head first would let the
        // shaft's rim cut a dark line across the joint.
        p.roundedRect({60, 32, w - 62, h - 64}, 10, kRim);
        p.convex({{16, h / 2}, {68, 14}, {68, h - 14}}, kWhite);
        // Starts at x = 60 while the white head reaches 68, and this overlap joins the two into
        // one arrow.
        p.roundedRect({60, 42, w - 72, h - 84}, 6, kWhite);
    });
}

SpritePtr Q32_Art::warningSign() {
    return paintedSprite("Q32_Warning", 128, 116, [](Painter& p, float w, float h) {
        p.convex({{w / 2, 2}, {w - 2, h - 2}, {2, h - 2}}, kRim);
        p.convex({{w / 2, 14}, {w - 14, h - 9}, {14, h - 9}}, Color::rgba8(255, 200, 30));
        p.roundedRect({w / 2 - 7, 40, 14, 40}, 6, kRim);
        p.circle({w / 2, 94}, 8, kRim);
    });
}

SpritePtr Q32_Art::selectionRing() {
    return paintedSprite("Q32_Selection", 256, 256, [](Painter& p, float w, float) {
        p.ring({w / 2, w / 2}, 118, 12, Color::rgba8(110, 240, 130));
        for (int i = 0; i < 4; ++i) {
            // Steps of a quarter turn put the four knobs at the right, bottom, left and top of the
            // ring.
            const float a = static_cast<float>(i) * 1.5707963f;
            p.circle({w / 2 + std::cos(a) * 118, w / 2 + std::sin(a) * 118}, 16, Color::rgba8(110, 240, 130));
        }
    });
}

SpritePtr Q32_Art::button(Button which, bool pressed) {
    // The painting depends on both arguments, so both go into the key, giving four names such as
    // Q32_MorseButton_Up. A further variant needs its own key as well.
    const std::string key = std::string(which == Button::MORSE ? "Q32_MorseButton" : "Q32_BoostButton") + (pressed ? "_Down" : "_Up");
    return paintedSprite(key, 256, 256, [which, pressed](Painter& p, float w, float) {
        const float m = w / 2;
        const Color face = which == Button::MORSE ? Color::rgba8(230, 80, 64) : Color::rgba8(250, 170, 40);
        const Color dark = which == Button::MORSE ? Color::rgba8(150, 40, 36) : Color::rgba8(170, 100, 20);
        p.circle({m, m + 6}, 120, Color(0, 0, 0, 0.35f));
        p.circle({m, m}, 118, dark);
        // Pressing moves the face from y = 122 to 132 and darkens it, while the shadow and the
        // base stay put.
        p.circle({m, pressed ? m + 4 : m - 6}, 104, pressed ? dark : face);
        p.ring({m, pressed ? m + 4 : m - 6}, 104, 6, Color(1, 1, 1, 0.55f));
        // The symbol is placed from the face's centre, so it sinks together with the face.
        const float c = pressed ? m + 4 : m - 6;
        if (which == Button::MORSE) {
            p.circle({m - 46, c}, 14, kWhite);
            p.roundedRect({m - 14, c - 10, 68, 20}, 10, kWhite);
        } else {
            p.convex({{m - 40, c - 44}, {m + 4, c}, {m - 40, c + 44}}, kWhite);
            p.convex({{m + 0, c - 44}, {m + 44, c}, {m + 0, c + 44}}, kWhite);
        }
    });
}
