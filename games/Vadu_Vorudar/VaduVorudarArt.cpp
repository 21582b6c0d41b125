/*
 * Paints the game's pictures in code: a public method hands a key, a pixel size and a painting
 * lambda to paintedSprite and returns the resulting sprite. Shapes are laid down back to front, so
 * a later call covers an earlier one, and y grows downwards in the painter's space. Small helpers
 * place points by clock angle and draw gears, figures and stars. The methods share just colour
 * constants, so they can be called in any order. Several pixel sizes are tied to world sizes in
 * VaduVorudarScene.cpp and have to change together with them.
 */
#include "games/Vadu_Vorudar/VaduVorudarArt.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_VaduVorudar {

using namespace engine;
using games::scene::paintedSprite;

namespace {

constexpr float kPi = 3.14159265358979f;
const Color kBrass = Color::rgba8(196, 150, 70);
const Color kBrassDark = Color::rgba8(120, 84, 34);
const Color kFace = Color::rgba8(250, 240, 214);
const Color kInk = Color::rgba8(40, 32, 28);
const Color kGlow = Color::rgba8(110, 230, 255);

// Turns a clock angle into a point: 0 is straight up and angles run clockwise. The cosine is
// subtracted because y grows downwards. At 90 degrees the sine is 1 and the cosine 0, which gives
// (c.x + r, c.y), the place of the 3.
Vec2 polar(Vec2 c, float r, float degFromUpClockwise) {
    const float a = degFromUpClockwise * kPi / 180;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

// The teeth are thick strokes from 0.7r to r. They start inside the 0.82r disc, so no gap shows at
// their roots, and r is the radius at the tips. With 10 teeth they stand 36 degrees apart.
void gear(Painter& p, Vec2 c, float r, int teeth, Color col) {
    p.circle(c, r * 0.82f, col);
    for (int i = 0; i < teeth; ++i) {
        const float deg = 360.0f * i / teeth;
        p.line(polar(c, r * 0.7f, deg), polar(c, r, deg), r * 0.22f, col);
    }
    // A translucent black disc, so the hub is a darker shade of whatever colour the gear has.
    p.circle(c, r * 0.3f, Color{0, 0, 0, 0.35f});
}

// A figure: head, body and arms, at feet position f, height h.
void person(Painter& p, Vec2 f, float h, Color coat, Color skin, bool hair) {
    // Proportions are fractions of h measured up from the feet. For h = 300 the body is 186 high,
    // and the head is centred 234 up with radius 45, which leaves it 3 pixels clear of the body.
    p.roundedRect(Rect(f.x - h * 0.17f, f.y - h * 0.62f, h * 0.34f, h * 0.62f), h * 0.1f, coat);
    p.circle({f.x, f.y - h * 0.78f}, h * 0.15f, skin);
    if (hair) {
        p.circle({f.x - h * 0.12f, f.y - h * 0.86f}, h * 0.08f, Color::white());
        p.circle({f.x + h * 0.12f, f.y - h * 0.86f}, h * 0.08f, Color::white());
    }
}

// Scatters stars with a small generator of its own, so the same seed gives the same sky on each
// run. The state is unsigned because the multiplication is meant to wrap around, which would be
// undefined for a signed int.
void starField(Painter& p, float w, float h, int count, unsigned seed) {
    unsigned s = seed;
    for (int i = 0; i < count; ++i) {
        s = s * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so they are shifted out
        // first. The rest modulo 1000 gives a fraction from 0 to 0.999, which keeps x below w.
        const float x = static_cast<float>((s >> 8) % 1000) / 1000 * w;
        s = s * 1103515245u + 12345u;
        const float y = static_cast<float>((s >> 8) % 1000) / 1000 * h;
        // Size and brightness come from the index, not the generator: radii 1.2 to 3.2 and alphas
        // 0.5 to 0.95, a pattern that repeats after 12 stars.
        p.circle({x, y}, 1.2f + static_cast<float>(i % 3), Color{1, 1, 1, 0.5f + 0.15f * static_cast<float>(i % 4)});
    }
}

} // namespace

// The scene shows these 600 pixels on 6 world units, so 100 pixels make one unit. The numerals sit
// 188 pixels out, which is the scene's numeralRadius of 1.88; moving one without the other puts
// the lit numeral off its place.
SpritePtr VaduVorudarArt::dial() {
    return paintedSprite("Vadu_Dial", 600, 600, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        p.circle(c, 298, kBrassDark);
        p.circle(c, 286, kBrass);
        p.ring(c, 270, 6, kBrassDark);
        p.circle(c, 262, kFace);
        p.ring(c, 200, 2, Color{0.6f, 0.5f, 0.35f, 0.5f});
        for (int i = 0; i < 60; ++i) {
            const bool major = i % 5 == 0;
            // Marks are 6 degrees apart. Those at multiples of 5 start further in and are thicker,
            // and all end at 256, just inside the face's edge at 262.
            p.line(polar(c, major ? 232 : 242, i * 6.0f), polar(c, 256, i * 6.0f), major ? 7 : 3, kInk);
        }
        for (int n = 1; n <= 12; ++n) p.text(std::to_string(n), polar(c, 188, n * 30.0f), 50, kInk);
        gear(p, {c.x, c.y + 110}, 40, 10, Color{0.75f, 0.6f, 0.35f, 0.45f});
    });
}

SpritePtr VaduVorudarArt::hand(bool hours) {
    const float length = hours ? kHourLength : kMinuteLength;
    const int width = hours ? 40 : 28;
    const int height = static_cast<int>((length + kHandTail) * 100);
    // The pivot is a fraction of the height counted from the tail end: 0.35 / 1.9, about 0.18, for
    // the hour hand. Rotation then turns the hand about the hub instead of its middle.
    const float pivotY = kHandTail / (length + kHandTail);
    return paintedSprite(hours ? "Vadu_HourHand" : "Vadu_MinuteHand", width, height,
                         [hours](Painter& p, float w, float h) {
                             const Color col = hours ? Color::rgba8(30, 30, 40) : Color::rgba8(150, 30, 30);
                             // The tip is at the top of the image and the narrow tail at its
                             // bottom; the widest point lies 18% down from the tip.
                             p.convex({{w / 2, 0}, {w, h * 0.18f}, {w * 0.62f, h}, {w * 0.38f, h}, {0, h * 0.18f}}, col);
                             p.roundedRect(Rect(w * 0.3f, h * 0.1f, w * 0.4f, h * 0.9f), w * 0.2f, col);
                         },
                         {}, 100, {0.5f, pivotY});
}

// Three discs from large to small: a white rim, the glow and a bright core. Reversing the order
// would hide the smaller ones.
SpritePtr VaduVorudarArt::handDot() {
    return paintedSprite("Vadu_HandDot", 96, 96, [](Painter& p, float w, float h) {
        p.circle({w / 2, h / 2}, 46, Color{1, 1, 1, 0.9f});
        p.circle({w / 2, h / 2}, 38, kGlow);
        p.circle({w / 2, h / 2}, 16, Color::white());
    });
}

SpritePtr VaduVorudarArt::tickRing() {
    return paintedSprite("Vadu_TickRing", 600, 600, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        for (int i = 0; i < 60; ++i) {
            const bool major = i % 5 == 0;
            // Follows the dial's marks at the same size and angles, but each stroke is 2 pixels
            // wider and reaches 2 pixels further at both ends, so the lit mark fully covers the
            // dark one beneath.
            p.line(polar(c, major ? 230 : 240, i * 6.0f), polar(c, 258, i * 6.0f), major ? 9 : 5, Color{0.3f, 0.85f, 1, 0.9f});
        }
    });
}

SpritePtr VaduVorudarArt::numeralGlow() {
    return paintedSprite("Vadu_NumeralGlow", 128, 128, [](Painter& p, float w, float h) {
        // Eight overlapping discs make a soft glow. Radii shrink from 62 to 27 while alpha rises
        // from 0.08 to 0.29, so the layers add up towards the centre and fade at the edge.
        for (int i = 0; i < 8; ++i) p.circle({w / 2, h / 2}, 62.0f - i * 5, Color{0.35f, 0.85f, 1, 0.08f + 0.03f * i});
    });
}

// The border of 24 is larger than the corner radius of 22, so a sliced draw keeps the corners
// round and stretches what lies between. panel() and readyButton() keep the same relation with 34
// over 28 and 44 over 40.
SpritePtr VaduVorudarArt::wheel() {
    return paintedSprite("Vadu_Wheel", 200, 120, [](Painter& p, float w, float h) {
        p.roundedRect(Rect(0, 0, w, h), 22, kBrassDark);
        p.roundedRect(Rect(6, 6, w - 12, h - 12), 18, Color::rgba8(28, 26, 38));
        p.line({14, h * 0.22f}, {w - 14, h * 0.22f}, 2, Color{1, 1, 1, 0.12f});
        p.line({14, h * 0.78f}, {w - 14, h * 0.78f}, 2, Color{1, 1, 1, 0.12f});
    }, {24, 24, 24, 24});
}

SpritePtr VaduVorudarArt::arrow(bool up) {
    return paintedSprite(up ? "Vadu_ArrowUp" : "Vadu_ArrowDown", 120, 80, [up](Painter& p, float w, float h) {
        p.roundedRect(Rect(0, 0, w, h), 18, kBrass);
        p.roundedRect(Rect(4, 4, w - 8, h - 8), 14, Color::rgba8(236, 200, 120));
        // The two triangles mirror each other about the middle: the upward one spans 0.2h to
        // 0.75h, the downward one 0.25h to 0.8h.
        if (up) p.convex({{w / 2, h * 0.2f}, {w * 0.78f, h * 0.75f}, {w * 0.22f, h * 0.75f}}, kInk);
        else p.convex({{w * 0.22f, h * 0.25f}, {w * 0.78f, h * 0.25f}, {w / 2, h * 0.8f}}, kInk);
    });
}

SpritePtr VaduVorudarArt::panel() {
    return paintedSprite("Vadu_Panel", 240, 160, [](Painter& p, float w, float h) {
        p.roundedRect(Rect(0, 0, w, h), 28, kBrass);
        p.roundedRect(Rect(6, 6, w - 12, h - 12), 24, Color{0.07f, 0.08f, 0.16f, 0.93f});
    }, {34, 34, 34, 34});
}

SpritePtr VaduVorudarArt::readyButton() {
    return paintedSprite("Vadu_Ready", 240, 120, [](Painter& p, float w, float h) {
        p.roundedRect(Rect(0, 0, w, h), 40, Color::rgba8(20, 110, 60));
        // The lighter face leaves 5 pixels free at the top but 9 at the bottom, so the dark green
        // beneath reads as a raised edge.
        p.roundedRect(Rect(5, 5, w - 10, h - 14), 36, Color::rgba8(50, 190, 100));
    }, {44, 44, 44, 44});
}

// An index other than 0 or 1 paints the desert under a key of its own. At 50 pixels a unit, 480 by
// 960 pixels make 9.6 by 19.2 units, the scene's backgroundSize.
SpritePtr VaduVorudarArt::background(int index) {
    const std::string key = "Vadu_Background" + std::to_string(index);
    return paintedSprite(key, 480, 960, [index](Painter& p, float w, float h) {
        if (index == 0) {  // a starry night over hills
            p.gradient(Color::rgba8(8, 10, 40), Color::rgba8(60, 30, 90), true);
            starField(p, w, h * 0.8f, 140, 7);
            p.circle({w * 0.75f, h * 0.16f}, 44, Color::rgba8(240, 236, 200));
            // A disc close to the sky's colour, slightly offset, covers most of the moon and
            // leaves a crescent.
            p.circle({w * 0.72f, h * 0.15f}, 40, Color::rgba8(24, 18, 60));
            // The hills are the tops of big circles centred below the image: 1.25h - 0.42h puts
            // this one's crest at 0.83h, under the lowest stars at 0.8h.
            p.circle({w * 0.2f, h * 1.25f}, h * 0.42f, Color::rgba8(20, 16, 44));
            p.circle({w * 0.85f, h * 1.3f}, h * 0.45f, Color::rgba8(30, 20, 56));
        } else if (index == 1) {  // a city at dusk
            p.gradient(Color::rgba8(250, 130, 80), Color::rgba8(60, 30, 90), true);
            p.circle({w * 0.3f, h * 0.62f}, 70, Color::rgba8(255, 200, 110));
            const float tops[] = {0.72f, 0.6f, 0.78f, 0.55f, 0.68f, 0.74f, 0.63f, 0.8f};
            for (int i = 0; i < 8; ++i) {
                const float x = w * i / 8.0f;
                p.roundedRect(Rect(x + 4, h * tops[i], w / 8 - 8, h), 4, Color::rgba8(34, 22, 50));
                // Windows go down in steps of 26, so y / 26 grows by one a row and each third
                // window stays dark. Tower 0 starts at y = 707, row 27, which divides by 3 and is
                // dark; rows 28 and 29 are lit. Adding i shifts the pattern from tower to tower.
                for (float y = h * tops[i] + 16; y < h * 0.98f; y += 26)
                    p.roundedRect(Rect(x + 14, y, 8, 10), 2, Color{1, 0.85f, 0.4f, (static_cast<int>(y) / 26 + i) % 3 ? 0.8f : 0.15f});
            }
        } else {  // a desert at dawn with pyramids
            p.gradient(Color::rgba8(120, 190, 240), Color::rgba8(250, 210, 150), true);
            p.circle({w * 0.7f, h * 0.55f}, 60, Color::rgba8(255, 240, 180));
            p.convex({{w * 0.05f, h * 0.8f}, {w * 0.35f, h * 0.55f}, {w * 0.65f, h * 0.8f}}, Color::rgba8(210, 160, 90));
            // A darker triangle over the right part of the first pyramid, sharing its tip, gives
            // it a shaded side.
            p.convex({{w * 0.35f, h * 0.55f}, {w * 0.65f, h * 0.8f}, {w * 0.45f, h * 0.8f}}, Color::rgba8(170, 120, 60));
            p.convex({{w * 0.55f, h * 0.82f}, {w * 0.78f, h * 0.64f}, {w * 1.0f, h * 0.82f}}, Color::rgba8(200, 150, 80));
            // The sand comes last because it hides the foot of the second pyramid, which reaches
            // down to 0.82h.
            p.roundedRect(Rect(0, h * 0.8f, w, h * 0.2f), 0, Color::rgba8(230, 190, 120));
        }
    }, {}, 50);
}

SpritePtr VaduVorudarArt::vortex() {
    return paintedSprite("Vadu_Vortex", 600, 600, [](Painter& p, float w, float h) {
        const Vec2 c{w / 2, h / 2};
        for (int i = 0; i < 6; ++i) {
            const float r = 60.0f + i * 40;
            // Each arc spans 200 degrees, lies 40 pixels further out and starts 50 degrees later
            // than the one before, which gives the rings their spiral look.
            p.arc(c, r, 10, i * 50.0f, i * 50.0f + 200, Color{0.5f, 0.8f, 1, 0.18f});
        }
    });
}

// All pictures share the white card and dark frame; index 0 and 1 choose their scenes and any
// other index gets the last one.
SpritePtr VaduVorudarArt::comic(int index) {
    const std::string key = "Vadu_Comic" + std::to_string(index);
    return paintedSprite(key, 900, 640, [index](Painter& p, float w, float h) {
        p.roundedRect(Rect(0, 0, w, h), 24, Color::white());
        p.roundedRect(Rect(12, 12, w - 24, h - 24), 16, Color::rgba8(30, 28, 44));
        const Rect inner(20, 20, w - 40, h - 40);
        const Color skin = Color::rgba8(240, 200, 160);
        if (index == 0) {  // the inventor in the workshop beside the machine
            p.roundedRect(inner, 12, Color::rgba8(70, 60, 90));
            p.roundedRect(Rect(20, h * 0.78f, w - 40, h * 0.22f - 20), 8, Color::rgba8(50, 40, 60));
            // The middle gear hangs 60 lower. Neighbours are then about 92 pixels apart, more than
            // two radii of 40, so they do not overlap.
            for (int i = 0; i < 3; ++i) gear(p, {120.0f + i * 70, 130.0f + (i % 2) * 60}, 40, 9, Color::rgba8(150, 120, 70));
            p.roundedRect(Rect(w * 0.52f, h * 0.2f, w * 0.36f, h * 0.58f), 30, kBrass);
            p.circle({w * 0.7f, h * 0.45f}, 110, kFace);
            p.ring({w * 0.7f, h * 0.45f}, 110, 10, kBrassDark);
            p.line({w * 0.7f, h * 0.45f}, {w * 0.7f, h * 0.3f}, 10, kInk);
            p.line({w * 0.7f, h * 0.45f}, {w * 0.8f, h * 0.48f}, 8, kInk);
            person(p, {w * 0.3f, h * 0.8f}, 300, Color::white(), skin, true);
            p.text("!", {w * 0.42f, h * 0.2f}, 90, Color::rgba8(255, 220, 90));
        } else if (index == 1) {  // the machine wakes: a glowing portal
            p.roundedRect(inner, 12, Color::rgba8(16, 18, 50));
            starField(p, w, h, 60, 3);
            for (int i = 0; i < 7; ++i)
                p.arc({w / 2, h / 2}, 40.0f + i * 34, 12, i * 40.0f, i * 40.0f + 230, Color{0.4f + 0.08f * i, 0.8f, 1, 0.7f});
            p.circle({w / 2, h / 2}, 36, Color::white());
            p.text("ZAP", {w * 0.18f, h * 0.2f}, 70, Color::rgba8(255, 220, 90));
        } else {  // the player at the controls, the inventor pointing at the dial
            p.roundedRect(inner, 12, Color::rgba8(40, 70, 90));
            p.roundedRect(Rect(w * 0.1f, h * 0.62f, w * 0.8f, h * 0.3f), 20, kBrassDark);
            for (int i = 0; i < 3; ++i) p.roundedRect(Rect(w * 0.2f + i * 130, h * 0.68f, 100, 60), 10, Color::rgba8(28, 26, 38));
            p.circle({w * 0.5f, h * 0.32f}, 120, kFace);
            p.ring({w * 0.5f, h * 0.32f}, 120, 12, kBrass);
            p.line({w * 0.5f, h * 0.32f}, {w * 0.56f, h * 0.2f}, 10, kInk);
            // The figures follow the desk and dial so that they stand in front of them. White
            // tufts and a white coat mark the inventor, as in the first picture.
            person(p, {w * 0.16f, h * 0.98f}, 280, Color::white(), skin, true);
            person(p, {w * 0.84f, h * 0.98f}, 260, Color::rgba8(60, 120, 220), skin, false);
            p.text("?", {w * 0.84f, h * 0.42f}, 80, Color::rgba8(255, 220, 90));
        }
    });
}

SpritePtr VaduVorudarArt::gem(bool success) {
    return paintedSprite(success ? "Vadu_GemGreen" : "Vadu_GemRed", 200, 200, [success](Painter& p, float w, float h) {
        const Color base = success ? Color::rgba8(40, 200, 100) : Color::rgba8(220, 50, 60);
        const Color light = success ? Color::rgba8(150, 255, 190) : Color::rgba8(255, 150, 150);
        const Color dark = success ? Color::rgba8(20, 120, 60) : Color::rgba8(130, 20, 30);
        // The whole outline comes first in the base colour; the light top facet and the dark right
        // facet then cover parts of it, as if lit from the upper left.
        p.convex({{w * 0.25f, h * 0.15f}, {w * 0.75f, h * 0.15f}, {w * 0.95f, h * 0.4f}, {w / 2, h * 0.95f}, {w * 0.05f, h * 0.4f}}, base);
        p.convex({{w * 0.25f, h * 0.15f}, {w * 0.75f, h * 0.15f}, {w * 0.65f, h * 0.4f}, {w * 0.35f, h * 0.4f}}, light);
        p.convex({{w * 0.65f, h * 0.4f}, {w * 0.95f, h * 0.4f}, {w / 2, h * 0.95f}}, dark);
    });
}

} // namespace Quorvel_VaduVorudar
