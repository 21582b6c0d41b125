/*
 * Draws the station's pictures from plain shapes, each as a painter function handed to
 * paintedSprite with a key, a pixel size and, for the stretchable ones, a border. The key has to
 * tell apart the pictures that a parameter changes, so it carries the machine kind, the car shape,
 * the dial marks or the accent colour. Inside a painter y grows downwards and later shapes cover
 * earlier ones, so the order of the calls is the order of the layers. The helpers at the top paint
 * parts or whole machines for the sprite functions below them.
 */
#include "games/Zoda_Zu_Dodi/ZodaZuDodiArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

namespace {

using games::scene::paintedSprite;

constexpr float kPi = 3.14159265f;

// Builds the colour part of a sprite key, such as "255.170.40". Each channel is clamped and
// rounded to a byte, so 0.5 becomes 128. Alpha is not part of it: colours that differ in alpha
// alone share a key.
std::string colorKey(Color c) {
    auto b = [](float v) { return std::to_string(static_cast<int>(clamp01(v) * 255 + 0.5f)); };
    return b(c.r) + "." + b(c.g) + "." + b(c.b);
}

// A factor below 1 darkens and one above 1 lightens. Each channel is capped at 1, so 0.9 times
// 1.25 gives 1 and not 1.125; alpha is kept.
Color shade(Color c, float f) { return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a}; }

const Color kInk = Color::rgba8(40, 44, 58);
const Color kSteel = Color::rgba8(92, 100, 118);
const Color kGlass = Color::rgba8(190, 226, 246);
const Color kTyre = Color::rgba8(38, 38, 44);
const Color kWhite = Color::white();

// A pump's hose hanging from its side to the nozzle in the holster.
void hose(Painter& p, Vec2 from, Vec2 to, Color c) {
    Vec2 prev = from;
    for (int i = 1; i <= 10; ++i) {
        // The sine is 0 at both ends and 1 halfway, so the hose meets its two points and sags
        // between them by up to 14 pixels right and 22 down. From (136, 132) to (146, 196) the
        // middle lands on (155, 186), still inside a machine picture 160 pixels wide.
        const float t = i / 10.0f;
        const Vec2 q{from.x + (to.x - from.x) * t + std::sin(t * kPi) * 14, from.y + (to.y - from.y) * t + std::sin(t * kPi) * 22};
        p.line(prev, q, 7, c);
        // The next piece starts where this one ended, which keeps the ten straight lines joined.
        prev = q;
    }
}

// The accents are shades of the body colour, so another pump needs nothing but a colour and a
// label short enough for the white disc.
void fuelPump(Painter& p, Color body, const char* label) {
    // Base, body, display window, price plate, holster and hose.
    p.roundedRect({18, 206, 124, 20}, 6, shade(kSteel, 0.8f));
    p.roundedRect({24, 14, 112, 196}, 16, body);
    p.roundedRect({24, 14, 112, 30}, 14, shade(body, 1.25f));
    p.roundedRect({36, 54, 88, 46}, 8, kInk);
    p.roundedRect({42, 60, 76, 16}, 4, Color::rgba8(120, 230, 150));
    p.roundedRect({42, 80, 50, 12}, 3, Color::rgba8(80, 170, 110));
    p.circle({80, 140}, 26, kWhite);
    p.text(label, {80, 141}, 30, shade(body, 0.7f), true);
    p.roundedRect({130, 96, 22, 40}, 6, shade(kSteel, 0.7f));
    // The hose leaves from x 136, the right edge of the body (24 + 112), and the nozzle is painted
    // after it.
    hose(p, {136, 132}, {146, 196}, kInk);
    p.roundedRect({140, 88, 14, 26}, 4, kInk);
}

void charger(Painter& p) {
    const Color body = Color::rgba8(236, 242, 248), accent = Color::rgba8(40, 150, 236);
    p.roundedRect({18, 206, 124, 20}, 6, shade(kSteel, 0.8f));
    p.roundedRect({30, 10, 100, 200}, 30, body);
    p.roundedRectOutline({30, 10, 100, 200}, 30, 5, accent);
    p.roundedRect({46, 40, 68, 44}, 8, kInk);
    // A lightning bolt.
    p.convex({{84, 98}, {62, 140}, {78, 140}}, Color::rgba8(255, 206, 40));
    // The bolt is not convex as a whole, so it is made of two triangles that overlap between y 132
    // and 140 and leave no gap.
    p.convex({{76, 132}, {96, 132}, {72, 176}}, Color::rgba8(255, 206, 40));
    p.roundedRect({120, 120, 26, 16}, 5, kInk);
    hose(p, {140, 132}, {140, 200}, kInk);
}

void tyreStand(Painter& p) {
    p.roundedRect({10, 206, 140, 20}, 6, shade(kSteel, 0.8f));
    // A rack with two tyres, and the air pump beside it.
    p.roundedRect({12, 60, 8, 150}, 3, kSteel);
    p.roundedRect({90, 60, 8, 150}, 3, kSteel);
    // With radius 36 the upper tyre ends at y 136 and the lower one starts at 130, so the lower
    // overlaps the upper by 6 pixels. It ends at 202, just above the base at 206.
    for (float y : {100.0f, 166.0f}) {
        p.circle({55, y}, 36, kTyre);
        p.ring({55, y}, 30, 4, Color::rgba8(70, 70, 80));
        p.circle({55, y}, 14, Color::rgba8(190, 196, 206));
    }
    p.roundedRect({110, 90, 40, 120}, 10, Color::rgba8(230, 70, 60));
    p.circle({130, 116}, 15, kWhite);
    p.line({130, 116}, {138, 108}, 3, kInk);
    hose(p, {146, 150}, {140, 200}, kInk);
}

void waterTap(Painter& p) {
    const Color blue = Color::rgba8(50, 140, 220);
    p.roundedRect({18, 206, 124, 20}, 6, shade(kSteel, 0.8f));
    // A post, the tap with its wheel, a drop, and a bucket.
    p.roundedRect({36, 30, 28, 180}, 8, Color::rgba8(160, 168, 182));
    p.roundedRect({56, 52, 56, 20}, 8, blue);
    p.roundedRect({98, 52, 18, 40}, 6, blue);
    p.circle({60, 44}, 16, Color::rgba8(230, 70, 60));
    p.circle({60, 44}, 6, kWhite);
    // The drop is a circle with a triangle on top, both centred on x 107, the middle of the spout
    // (98 + 18 / 2).
    p.circle({107, 118}, 9, Color::rgba8(120, 196, 250));
    p.convex({{107, 100}, {99, 116}, {115, 116}}, Color::rgba8(120, 196, 250));
    p.convex({{78, 150}, {136, 150}, {128, 204}, {86, 204}}, Color::rgba8(90, 170, 240));
    p.roundedRect({74, 144, 66, 10}, 4, shade(blue, 0.8f));
}

// The car's outline (pixels, facing left) for each shape.
std::vector<Vec2> bodyOutline(CarShape shape) {
    // The points go round the body in order, because carBody joins neighbours and closes the last
    // to the first. The body's average point must see each edge directly, or the fan of triangles
    // would spill outside the outline.
    switch (shape) {
    case CarShape::Hatchback: return {{8, 96}, {14, 64}, {60, 56}, {96, 20}, {186, 18}, {224, 56}, {262, 64}, {270, 96}, {262, 106}, {16, 106}};
    case CarShape::Sedan: return {{6, 98}, {12, 70}, {70, 60}, {104, 26}, {178, 24}, {214, 60}, {264, 66}, {272, 98}, {264, 106}, {14, 106}};
    case CarShape::Van: return {{8, 100}, {12, 52}, {44, 18}, {262, 14}, {272, 24}, {272, 100}, {264, 108}, {14, 108}};
    case CarShape::Pickup: return {{6, 98}, {12, 62}, {52, 56}, {76, 22}, {140, 20}, {150, 56}, {270, 56}, {274, 98}, {266, 106}, {14, 106}};
    }
    // Reached only by a value outside the enum, since each shape returns above.
    return {};
}

// Each window is drawn by a single convex call, so its four points must form a convex outline in
// order. The van has glass at the front alone, up to x 96.
std::vector<Vec2> windowOutline(CarShape shape) {
    switch (shape) {
    case CarShape::Hatchback: return {{70, 58}, {100, 28}, {182, 26}, {214, 58}};
    case CarShape::Sedan: return {{80, 62}, {108, 32}, {174, 30}, {204, 62}};
    case CarShape::Van: return {{22, 54}, {48, 24}, {96, 22}, {96, 54}};
    case CarShape::Pickup: return {{62, 58}, {82, 28}, {136, 26}, {142, 58}};
    }
    return {};
}

} // namespace

// --- the station ----------------------------------------------------------------------------

SpritePtr ZodaZuDodiArt::sky() {
    // The colour changes in one direction only, so 16 pixels of width are enough; the scene
    // stretches the picture across the view.
    return paintedSprite("Q87_Sky", 16, 256, [](Painter& p, float, float) {
        p.gradient(Color::rgba8(126, 192, 242), Color::rgba8(222, 240, 252), true);
    });
}

SpritePtr ZodaZuDodiArt::town() {
    return paintedSprite("Q87_Town", 1100, 220, [](Painter& p, float w, float h) {
        const Color far = Color::rgba8(170, 196, 222), nearC = Color::rgba8(140, 168, 200), win = Color::rgba8(214, 230, 246);
        p.circle({900, 60}, 44, Color::rgba8(255, 238, 170));
        // Far hills, then blocks of houses with windows.
        p.circle({200, h + 140}, 260, far);
        p.circle({760, h + 170}, 300, far);
        float x = 0;
        int i = 0;
        while (x < w) {
            // The remainders vary the blocks without random numbers, so the skyline is the same
            // each time. Block 0 is 70 by 70, block 1 is 107 by 123 and block 2 is 84 by 76.
            const float bw = 70.0f + static_cast<float>((i * 37) % 60), bh = 70.0f + static_cast<float>((i * 53) % 100);
            p.roundedRect({x, h - bh, bw - 6, bh}, 6, nearC);
            // The limits keep the windows off the edges of the block. Block 0 gets rows at y 164
            // and 190 and columns at x 10 and 32, four windows in all.
            for (float wy = h - bh + 14; wy < h - 18; wy += 26)
                for (float wx = x + 10; wx < x + bw - 24; wx += 22) p.roundedRect({wx, wy, 10, 12}, 2, win);
            x += bw;
            ++i;
        }
    });
}

SpritePtr ZodaZuDodiArt::canopy() {
    return paintedSprite("Q87_Canopy", 1100, 80, [](Painter& p, float w, float) {
        p.roundedRect({0, 8, w, 56}, 10, Color::rgba8(248, 248, 250));
        p.roundedRect({0, 44, w, 20}, 6, Color::rgba8(226, 64, 58));
        p.roundedRect({0, 62, w, 10}, 4, Color{0, 0, 0, 0.18f});
        // Ten lamps, from x 40 to 1030.
        for (float x = 40; x < w; x += 110) p.circle({x, 28}, 6, Color::rgba8(255, 226, 120));
    });
}

// The number of the kind is part of the key, so the five machines do not share one picture. They
// do share the 160 by 230 canvas that the painters' coordinates assume.
SpritePtr ZodaZuDodiArt::machine(MachineKind kind) {
    const std::string key = "Q87_Machine" + std::to_string(static_cast<int>(kind));
    return paintedSprite(key, 160, 230, [kind](Painter& p, float, float) {
        switch (kind) {
        case MachineKind::PetrolPump: fuelPump(p, Color::rgba8(52, 168, 92), "95"); break;
        case MachineKind::DieselPump: fuelPump(p, Color::rgba8(60, 62, 72), "D"); break;
        case MachineKind::Charger: charger(p); break;
        case MachineKind::TyreStand: tyreStand(p); break;
        case MachineKind::WaterTap: waterTap(p); break;
        }
    });
}

SpritePtr ZodaZuDodiArt::halo() {
    return paintedSprite("Q87_Halo", 200, 270, [](Painter& p, float w, float h) {
        // Eight translucent layers, each 6 pixels further in, build a soft edge. The rim has one
        // layer at 0.16; with ordinary alpha blending the middle reaches about 0.75. The corner
        // radius shrinks along from 40 to 19.
        for (int i = 0; i < 8; ++i) {
            const float in = static_cast<float>(i) * 6;
            p.roundedRect({in, in, w - 2 * in, h - 2 * in}, 40 - in * 0.5f, Color{1, 0.84f, 0.25f, 0.16f});
        }
    });
}

// --- cars -------------------------------------------------------------------------------------

SpritePtr ZodaZuDodiArt::carBody(CarShape shape, Color color) {
    // Shape and colour are both in the key, so each pair has its own picture.
    const std::string key = "Q87_Car" + std::to_string(static_cast<int>(shape)) + "_" + colorKey(color);
    return paintedSprite(key, 280, 130, [shape, color](Painter& p, float, float) {
        const std::vector<Vec2> outline = bodyOutline(shape);
        // The outline as a fan of convex pieces around its centre.
        Vec2 c{};
        // The mean of the points serves as the centre of the fan; for the hatchback it is about
        // (140, 68), well inside the body.
        for (Vec2 q : outline) c = c + q;
        c = c / static_cast<float>(outline.size());
        // One triangle for each edge. The remainder brings the last point back to the first, so
        // the tenth edge of the sedan runs from point 9 to point 0.
        for (size_t i = 0; i < outline.size(); ++i) p.convex({c, outline[i], outline[(i + 1) % outline.size()]}, color);
        p.convex(windowOutline(shape), kGlass);
        p.roundedRect({8, 84, 264, 10}, 4, shade(color, 0.8f));
        // Wheel arches, lights, bumpers, a door line and a handle.
        for (float x : {66.0f, 214.0f}) p.circle({x, 106}, 32, shade(color, 0.55f));
        p.roundedRect({8, 72, 16, 12}, 4, Color::rgba8(255, 240, 170));
        p.roundedRect({258, 70, 12, 14}, 4, Color::rgba8(230, 60, 50));
        p.roundedRect({2, 96, 34, 10}, 4, Color::rgba8(70, 72, 82));
        p.roundedRect({244, 96, 34, 10}, 4, Color::rgba8(70, 72, 82));
        p.line({140, 62}, {140, 100}, 2, shade(color, 0.7f));
        p.roundedRect({150, 68, 16, 5}, 2, shade(color, 0.6f));
    });
}

SpritePtr ZodaZuDodiArt::wheel() {
    return paintedSprite("Q87_Wheel", 64, 64, [](Painter& p, float, float) {
        p.circle({32, 32}, 31, kTyre);
        p.circle({32, 32}, 18, Color::rgba8(196, 200, 210));
        for (int i = 0; i < 5; ++i) {
            // Five spokes, 72 degrees apart. They end at 17 pixels, inside the rim's radius of 18,
            // and the hub painted afterwards covers the place where they meet.
            const float a = static_cast<float>(i) * 2 * kPi / 5;
            p.line({32, 32}, {32 + std::cos(a) * 17, 32 + std::sin(a) * 17}, 4, Color::rgba8(120, 124, 136));
        }
        p.circle({32, 32}, 5, Color::rgba8(90, 94, 104));
    });
}

SpritePtr ZodaZuDodiArt::bubble(bool happy) {
    return paintedSprite(happy ? "Q87_BubbleHappy" : "Q87_BubbleAngry", 130, 116, [happy](Painter& p, float, float) {
        p.roundedRect({4, 4, 122, 90}, 30, kWhite);
        p.convex({{40, 90}, {62, 90}, {34, 112}}, kWhite);
        const Color face = happy ? Color::rgba8(255, 206, 60) : Color::rgba8(240, 90, 70);
        p.circle({65, 49}, 36, face);
        p.circle({52, 42}, 5, kInk);
        p.circle({78, 42}, 5, kInk);
        if (happy) {
            // The angles run as on the dial, with 0 right and 90 up, so 200 to 340 is the bottom
            // of the circle, a smile. The angry mouth uses 30 to 150, the top of a circle set
            // lower, and its brows slope down towards the middle.
            p.arc({65, 50}, 20, 5, 200, 340, kInk);
        } else {
            p.arc({65, 76}, 16, 5, 30, 150, kInk);
            p.line({44, 30}, {58, 36}, 4, kInk);
            p.line({86, 30}, {72, 36}, 4, kInk);
        }
    });
}

// --- the console --------------------------------------------------------------------------

SpritePtr ZodaZuDodiArt::console() {
    return paintedSprite("Q87_Console", 96, 96, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 40, Color::rgba8(46, 52, 68));
        // The border of 44 is wider than the corner radius of 40, so the corners keep their shape
        // when the scene stretches the panel; the 8 pixels between the borders take up the
        // stretch.
        p.roundedRect({4, 4, w - 8, h - 8}, 36, Color::rgba8(58, 66, 84));
    }, SpriteBorder{44, 44, 44, 44});
}

SpritePtr ZodaZuDodiArt::knobBase() {
    return paintedSprite("Q87_KnobBase", 260, 260, [](Painter& p, float, float) {
        // The shadow is the same disc set 4 pixels lower and painted first, so it shows below the
        // base.
        p.circle({130, 134}, 124, Color{0, 0, 0, 0.3f});
        p.circle({130, 130}, 122, Color::rgba8(34, 38, 50));
        p.circle({130, 130}, 112, Color::rgba8(238, 240, 244));
    });
}

SpritePtr ZodaZuDodiArt::knobCap(Color accent) {
    return paintedSprite("Q87_KnobCap_" + colorKey(accent), 200, 200, [accent](Painter& p, float, float) {
        p.circle({100, 104}, 94, Color{0, 0, 0, 0.25f});
        p.circle({100, 100}, 92, shade(accent, 0.75f));
        p.circle({100, 100}, 84, accent);
        for (int i = 0; i < 16; ++i) {
            // Sixteen grips, 22.5 degrees apart. They reach 88 + 7 = 95 pixels from the centre,
            // inside the picture's 100, so none is cut off.
            const float a = static_cast<float>(i) * 2 * kPi / 16;
            p.circle({100 + std::cos(a) * 88, 100 + std::sin(a) * 88}, 7, shade(accent, 0.75f));
        }
        p.circle({100, 100}, 58, shade(accent, 1.15f));
        // The pointer, towards the knob's up.
        p.roundedRect({92, 14, 16, 70}, 8, kWhite);
    });
}

// The painter holds the two pointers and not copies of the text, so the marks must stay valid
// until it has run. String literals, as the scene passes, meet this.
SpritePtr ZodaZuDodiArt::dial(const char* leftMark, const char* rightMark) {
    const std::string key = std::string("Q87_Dial_") + leftMark + rightMark;
    return paintedSprite(key, 320, 200, [leftMark, rightMark](Painter& p, float, float) {
        const Vec2 c{160, 170};
        p.roundedRect({0, 0, 320, 200}, 26, Color::rgba8(34, 38, 50));
        p.circle(c, 148, Color::rgba8(246, 246, 240));
        // Painted over the face just below its centre, so that what remains reads as a half
        // circle.
        p.roundedRect({10, 172, 300, 24}, 10, Color::rgba8(34, 38, 50));
        // The coloured band from empty (left) to full (right).
        constexpr int kSteps = 18;
        for (int i = 0; i < kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const Color col{0.9f - 0.7f * t, 0.3f + 0.5f * t, 0.25f, 1};
            // Each step covers 10 degrees and is widened by half a degree at both ends, so
            // neighbours overlap and no seam shows. Step 0 runs from 169.5 to 180.5 in red, and
            // the last one ends at the right in green.
            p.arc(c, 128, 16, 180 - 180.0f * (t + 1.0f / kSteps) - 0.5f, 180 - 180.0f * t + 0.5f, col);
        }
        for (int i = 0; i <= 10; ++i) {
            const float a = kPi - static_cast<float>(i) * kPi / 10;
            // Ticks 0, 5 and 10 start further in and are longer. Subtracting the sine turns angles
            // counted upwards into y counted downwards: tick 5 runs from (160, 74) to (160, 54).
            const float r0 = i % 5 == 0 ? 96 : 106;
            p.line({c.x + std::cos(a) * r0, c.y - std::sin(a) * r0}, {c.x + std::cos(a) * 116, c.y - std::sin(a) * 116}, 4, kInk);
        }
        p.text(leftMark, {40, 150}, 30, kInk, true);
        p.text(rightMark, {280, 150}, 30, kInk, true);
    });
}

SpritePtr ZodaZuDodiArt::needle() {
    return paintedSprite("Q87_Needle", 28, 130, [](Painter& p, float, float) {
        p.convex({{14, 0}, {22, 118}, {6, 118}}, Color::rgba8(226, 54, 48));
        // The hub lies 116 - 65 = 51 pixels below the middle of the picture. The scene therefore
        // shifts this sprite on its pivot, and moving the hub here means changing
        // Data::kNeedleHubOffset too.
        p.circle({14, 116}, 13, kInk);
    });
}

SpritePtr ZodaZuDodiArt::track(bool vertical) {
    const int w = vertical ? 60 : 120, h = vertical ? 120 : 60;
    return paintedSprite(vertical ? "Q87_TrackV" : "Q87_TrackH", w, h, [vertical](Painter& p, float w, float h) {
        // The radius of 28 fits inside the border of 29, so the round ends survive stretching. The
        // scene keeps the short side at 0.6 units, its drawn 60 pixels, and lengthens the other.
        p.roundedRect({0, 0, w, h}, 28, Color::rgba8(26, 30, 40));
        if (vertical) p.roundedRect({24, 8, 12, h - 16}, 6, Color::rgba8(92, 102, 124));
        else p.roundedRect({8, 24, w - 16, 12}, 6, Color::rgba8(92, 102, 124));
    }, SpriteBorder{29, 29, 29, 29});
}

SpritePtr ZodaZuDodiArt::handle(bool vertical, Color accent) {
    const int w = vertical ? 160 : 70, h = vertical ? 70 : 160;
    const std::string key = std::string(vertical ? "Q87_HandleV_" : "Q87_HandleH_") + colorKey(accent);
    return paintedSprite(key, w, h, [vertical, accent](Painter& p, float w, float h) {
        p.roundedRect({2, 4, w - 4, h - 4}, 18, Color{0, 0, 0, 0.3f});
        p.roundedRect({0, 0, w - 4, h - 6}, 18, accent);
        // Three grip lines, 12 pixels apart and across the direction of travel; on the vertical
        // handle they lie at y 19.5, 31.5 and 43.5.
        for (int i = -1; i <= 1; ++i) {
            if (vertical) p.line({w * 0.25f, h * 0.45f + i * 12.0f}, {w * 0.7f, h * 0.45f + i * 12.0f}, 4, shade(accent, 0.6f));
            else p.line({w * 0.45f + i * 12.0f, h * 0.25f}, {w * 0.45f + i * 12.0f, h * 0.7f}, 4, shade(accent, 0.6f));
        }
    });
}

SpritePtr ZodaZuDodiArt::screen() {
    return paintedSprite("Q87_Screen", 300, 220, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 26, Color::rgba8(40, 150, 236));
        p.roundedRect({10, 10, w - 20, h - 20}, 20, Color::rgba8(16, 30, 46));
    });
}

SpritePtr ZodaZuDodiArt::battery() {
    return paintedSprite("Q87_Battery", 120, 60, [](Painter& p, float, float) {
        p.roundedRectOutline({4, 6, 100, 48}, 10, 6, Color::rgba8(120, 230, 150));
        p.roundedRect({104, 20, 12, 20}, 4, Color::rgba8(120, 230, 150));
        p.convex({{60, 12}, {44, 32}, {56, 32}}, Color::rgba8(255, 206, 40));
        p.convex({{52, 28}, {66, 28}, {48, 50}}, Color::rgba8(255, 206, 40));
    });
}

SpritePtr ZodaZuDodiArt::tank() {
    return paintedSprite("Q87_Tank", 220, 400, [](Painter& p, float w, float h) {
        // An outline without a fill, so the water drawn behind it in the scene shows through.
        p.roundedRectOutline({4, 4, w - 8, h - 8}, 30, 10, Color::rgba8(210, 222, 236));
        p.roundedRect({26, 30, 12, h - 60}, 6, Color{1, 1, 1, 0.35f});
    });
}

SpritePtr ZodaZuDodiArt::pressureStrip() {
    return paintedSprite("Q87_Pressure", 680, 50, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 24, Color::rgba8(26, 30, 40));
        constexpr int kSteps = 24;
        for (int i = 0; i < kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const Color col{0.92f - 0.7f * t, 0.3f + 0.55f * t, 0.28f, 1};
            // Each step is one pixel wider than its share of (680 - 16) / 24 and runs under the
            // next one, which hides the seams. Just the two end steps have round corners, to fit
            // the ends of the strip.
            p.roundedRect({8 + (w - 16) * t, 8, (w - 16) / kSteps + 1, h - 16}, i == 0 || i == kSteps - 1 ? 8.0f : 0.0f, col);
        }
    });
}

SpritePtr ZodaZuDodiArt::marker() {
    return paintedSprite("Q87_Marker", 60, 70, [](Painter& p, float, float) {
        p.convex({{4, 4}, {56, 4}, {30, 40}}, kWhite);
        p.roundedRect({26, 36, 8, 32}, 3, kWhite);
    });
}

// --- the interface --------------------------------------------------------------------------

SpritePtr ZodaZuDodiArt::frostedPane() {
    // A flat colour needs no detail, so 16 by 16 pixels do for the whole screen. The pane's own
    // alpha is 0.72, and the tint of the scene's blur image fades it further.
    return paintedSprite("Q87_Frost", 16, 16, [](Painter& p, float, float) { p.clear(Color{0.86f, 0.92f, 0.98f, 0.72f}); });
}

} // namespace Quorvel_ZodaZuDodi
