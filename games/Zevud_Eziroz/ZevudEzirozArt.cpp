/*
 * Paints the game's sprites in code instead of loading pictures. Each public sprite method gives a
 * key, a size and a paint function to drawn, which goes through one shared cache. Painting is in
 * pixels with y down, and later shapes cover earlier ones, so the order of calls within a picture
 * matters. Hull and rock outlines are kept once as tables and serve both the painted sprite and
 * the outline methods, which return them in local units with y up.
 */
#include "games/Zevud_Eziroz/ZevudEzirozArt.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

namespace {

// Created on first use and shared by all the sprites here, which avoids depending on the order in
// which globals are set up.
SpriteCache& cache() {
    static SpriteCache c;
    return c;
}

using Paint = std::function<void(Painter&)>;

// The key must name everything that can change the picture, such as shape and colour; size and ppu
// are not added to it here. The maker captures its arguments by reference, so it may only run
// during this call.
SpritePtr drawn(const std::string& key, int w, int h, const Paint& paint, float ppu = ZevudEzirozArt::kPixelsPerUnit) {
    return cache().get(key, [&] {
        auto tex = std::make_shared<Texture>(w, h, 0);
        Painter p(*tex);
        paint(p);
        tex->markChanged();
        return Sprite::create(tex, key, ppu);
    });
}

// Rounds each channel to 0..255, so 0.5 gives 128, and colours that round alike share a key. Alpha
// is left out: two colours that differ only in alpha get the same key.
std::string colorKey(Color c) {
    auto b = [](float v) { return std::to_string(static_cast<int>(clamp01(v) * 255 + 0.5f)); };
    return b(c.r) + "." + b(c.g) + "." + b(c.b);
}

// Alpha is kept, so a darkened rim is as opaque as the colour it comes from.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Points moved towards their centroid by `by` pixels (a convex outline stays convex).
std::vector<Vec2> inset(const std::vector<Vec2>& pts, float by) {
    Vec2 c{};
    for (Vec2 p : pts) c = c + p;
    c = c / static_cast<float>(pts.size());
    std::vector<Vec2> out;
    for (Vec2 p : pts) {
        const Vec2 d = p - c;
        const float len = d.length();
        // A corner 50 pixels from the centre with `by` 5 is scaled by 45 / 50 = 0.9. A negative
        // `by` pushes the corners outwards, which rock() uses for its foam. A corner nearer than
        // `by` collapses onto the centre rather than crossing to the other side.
        out.push_back(len > by ? c + d * ((len - by) / len) : c);
    }
    return out;
}

// Outline pixels (y down, from the top-left) to local units around the sprite's centre.
std::vector<Vec2> toLocal(const std::vector<Vec2>& px, int w, int h) {
    std::vector<Vec2> out;
    // The tug's bow at (60, 2) in a 120 by 240 picture becomes x 0 and y 118 pixels above the
    // centre, before the division into units.
    for (Vec2 p : px) out.push_back({(p.x - w * 0.5f) / ZevudEzirozArt::kPixelsPerUnit, (h * 0.5f - p.y) / ZevudEzirozArt::kPixelsPerUnit});
    return out;
}

struct HullSpec {
    int w, h;
    std::vector<Vec2> outline;
};

// The corners run around the hull from the bow and mirror each other about half the width: 22 and
// 98 on the tug add up to 120. They must stay convex, since hull() paints them with convex(). Any
// shape other than Tug gets the launch.
const HullSpec& hullSpec(HullShape shape) {
    static const HullSpec tug{120, 240, {{60, 2}, {98, 46}, {114, 104}, {112, 196}, {96, 236}, {24, 236}, {8, 196}, {6, 104}, {22, 46}}};
    static const HullSpec launch{100, 250, {{50, 2}, {82, 56}, {94, 136}, {92, 236}, {80, 248}, {20, 248}, {8, 236}, {6, 136}, {18, 56}}};
    return shape == HullShape::Tug ? tug : launch;
}

const Color kNavy = Color::rgba8(18, 30, 52);
const Color kFoam{1, 1, 1, 0.35f};

void anchorShape(Painter& p, Vec2 c, float s, Color col) {
    // s: the anchor's height in pixels.
    const float t = s * 0.11f;
    p.ring({c.x, c.y - s * 0.40f}, s * 0.10f, t * 0.8f, col);
    p.line({c.x, c.y - s * 0.30f}, {c.x, c.y + s * 0.40f}, t, col);
    p.line({c.x - s * 0.22f, c.y - s * 0.18f}, {c.x + s * 0.22f, c.y - s * 0.18f}, t, col);
    p.arc({c.x, c.y + s * 0.08f}, s * 0.34f, t, 200, 340, col);
    p.convex({{c.x - s * 0.40f, c.y + s * 0.02f}, {c.x - s * 0.24f, c.y + s * 0.12f}, {c.x - s * 0.36f, c.y + s * 0.22f}}, col);
    p.convex({{c.x + s * 0.40f, c.y + s * 0.02f}, {c.x + s * 0.36f, c.y + s * 0.22f}, {c.x + s * 0.24f, c.y + s * 0.12f}}, col);
}

struct RockSpec {
    int w, h;
    std::vector<Vec2> outline;
};
// Even variants take the first rock and odd ones the second. rock() builds its key from the same
// remainder, so variants 0 and 2 share one sprite.
const RockSpec& rockSpec(int variant) {
    static const RockSpec a{150, 150, {{70, 12}, {112, 24}, {138, 66}, {128, 112}, {88, 138}, {40, 132}, {14, 96}, {18, 44}}};
    static const RockSpec b{190, 130, {{58, 14}, {122, 10}, {170, 40}, {180, 82}, {146, 116}, {70, 122}, {20, 96}, {12, 52}}};
    return variant % 2 == 0 ? a : b;
}

} // namespace

// 64 pixels at 64 per unit make a tile one unit wide.
SpritePtr ZevudEzirozArt::water() {
    return drawn("zevud.water", 64, 64, [](Painter& p) {
        p.gradient(Color::rgba8(38, 134, 168), Color::rgba8(26, 104, 146));
    }, 64);
}

SpritePtr ZevudEzirozArt::waveMark() {
    return drawn("zevud.wave", 120, 40, [](Painter& p) {
        const Color c{0.85f, 0.97f, 1, 0.45f};
        // The centre lies near the bottom edge, so the visible crest is 22 pixels above it, at y
        // 14; the second crest is 6 pixels higher.
        p.arc({30, 36}, 22, 5, 40, 140, c);
        p.arc({72, 30}, 22, 5, 40, 140, c);
    });
}

// Comes from the same table as hull(), so the outline fits the painted boat without separate
// upkeep.
std::vector<Vec2> ZevudEzirozArt::hullOutline(HullShape shape) {
    const HullSpec& s = hullSpec(shape);
    return toLocal(s.outline, s.w, s.h);
}

// The full outline is painted dark and then covered by a copy inset by 5, which leaves a rim.
// Shape and colour are both in the key because both change the picture.
SpritePtr ZevudEzirozArt::hull(HullShape shape, Color color) {
    const HullSpec& s = hullSpec(shape);
    const std::string key = std::string("zevud.hull.") + (shape == HullShape::Tug ? "tug." : "launch.") + colorKey(color);
    return drawn(key, s.w, s.h, [&](Painter& p) {
        p.convex(s.outline, shade(color, 0.45f));
        p.convex(inset(s.outline, 5), color);
        if (shape == HullShape::Tug) {
            p.convex(inset(s.outline, 15), Color::rgba8(214, 190, 140));
            p.convex({{60, 20}, {86, 54}, {34, 54}}, color);
            // The lines lie above and below the cabin, which fills y 100 to 174.
            for (float y : {70.0f, 90.0f, 184.0f, 204.0f}) p.line({28, y}, {92, y}, 2, Color::rgba8(176, 150, 104));
            p.roundedRect({32, 100, 56, 74}, 10, shade(color, 0.35f));
            p.roundedRect({35, 103, 50, 68}, 8, Color::rgba8(242, 242, 236));
            p.roundedRect({40, 108, 40, 12}, 4, kNavy);
            p.circle({24, 150}, 7, Color::rgba8(40, 40, 44));
            p.circle({96, 150}, 7, Color::rgba8(40, 40, 44));
        } else {
            p.convex(inset(s.outline, 12), Color::rgba8(236, 238, 240));
            p.convex({{50, 18}, {74, 60}, {26, 60}}, color);
            p.convex({{24, 106}, {76, 106}, {82, 128}, {18, 128}}, Color::rgba8(40, 64, 100));
            p.roundedRect({26, 150, 20, 26}, 6, shade(color, 0.8f));
            p.roundedRect({54, 150, 20, 26}, 6, shade(color, 0.8f));
            p.roundedRect({22, 196, 56, 12}, 5, color);
        }
    });
}

// The white face takes a multiplied tint at full strength, while the dark border stays dark.
SpritePtr ZevudEzirozArt::light() {
    return drawn("zevud.light", 32, 32, [](Painter& p) {
        p.circle({16, 16}, 14, Color::rgba8(30, 30, 34));
        p.circle({16, 16}, 11, Color::white());
    });
}

SpritePtr ZevudEzirozArt::lightHalo() {
    return drawn("zevud.halo", 96, 96, [](Painter& p) {
        p.circle({48, 48}, 44, Color{1, 1, 1, 0.18f});
        p.ring({48, 48}, 40, 6, Color{1, 1, 1, 0.6f});
    });
}

SpritePtr ZevudEzirozArt::selectionRing() {
    return drawn("zevud.selection", 300, 300, [](Painter& p) {
        // Twelve arcs of 20 degrees start every 30 degrees, leaving gaps of 10 degrees around the
        // full circle.
        for (int i = 0; i < 12; ++i) p.arc({150, 150}, 140, 10, i * 30.0f, i * 30.0f + 20, Color::white());
        p.ring({150, 150}, 128, 3, Color{1, 1, 1, 0.5f});
    });
}

// The key holds the shape's enum number and the colour. The disc and its darker rim are common to
// all logos; the switch adds the white emblem.
SpritePtr ZevudEzirozArt::logo(LogoShape shape, Color color) {
    const std::string key = "zevud.logo." + std::to_string(static_cast<int>(shape)) + "." + colorKey(color);
    return drawn(key, 160, 160, [&](Painter& p) {
        p.circle({80, 80}, 78, shade(color, 0.5f));
        p.circle({80, 80}, 70, color);
        const Color w = Color::white();
        switch (shape) {
            case LogoShape::Star:
                p.star({80, 82}, 50, 21, 5, 0, w);
                break;
            case LogoShape::Wheel:
                p.ring({80, 80}, 44, 9, w);
                for (int i = 0; i < 8; ++i) {
                    const float a = i * 45.0f * kDeg2Rad;
                    // The spokes reach 56 pixels, past the ring at 44, so their ends stick out as
                    // handles. The hub comes last and covers the point where they meet.
                    p.line({80, 80}, {80 + std::cos(a) * 56, 80 + std::sin(a) * 56}, 7, w);
                }
                p.circle({80, 80}, 12, w);
                break;
            case LogoShape::Fish: {
                // An ellipse made of 28 corners. It reaches x 108 while the tail starts at 100,
                // and this overlap leaves no gap between them.
                std::vector<Vec2> body;
                for (int i = 0; i < 28; ++i) {
                    const float a = i * (2 * kPi / 28);
                    body.push_back({70 + std::cos(a) * 38, 80 + std::sin(a) * 23});
                }
                p.convex(body, w);
                p.convex({{100, 80}, {132, 54}, {132, 106}}, w);
                p.circle({54, 74}, 6, shade(color, 0.5f));
                break;
            }
            case LogoShape::Anchor:
                anchorShape(p, {80, 82}, 100, w);
                break;
        }
    }, 100);
}

std::vector<SpritePtr> ZevudEzirozArt::codeSymbols() {
    SpritePtr dash = drawn("zevud.dash", 64, 64, [](Painter& p) { p.roundedRect({5, 24, 54, 16}, 8, Color::white()); });
    SpritePtr dot = drawn("zevud.dot", 64, 64, [](Painter& p) { p.circle({32, 32}, 10, Color::white()); });
    // The order is part of the result: index 0 is the dash and index 1 the dot.
    return {dash, dot};
}

std::vector<Vec2> ZevudEzirozArt::rockOutline(int variant) {
    const RockSpec& s = rockSpec(variant);
    return toLocal(s.outline, s.w, s.h);
}

SpritePtr ZevudEzirozArt::rock(int variant) {
    const RockSpec& s = rockSpec(variant);
    // The picture is 40 pixels larger each way to make room for the foam, and the outline moves by
    // 20, so it keeps its place around the centre. Corner (70, 12) of 150 and corner (90, 32) of
    // 190 are both 5 left of and 63 above the middle, which is why rockOutline() still fits.
    return drawn("zevud.rock." + std::to_string(variant % 2), s.w + 40, s.h + 40, [&](Painter& p) {
        std::vector<Vec2> pts;
        for (Vec2 v : s.outline) pts.push_back(v + Vec2{20, 20});
        std::vector<Vec2> foam;
        // Grows the outline by 14 pixels, which stays within the margin of 20.
        for (Vec2 v : inset(pts, -14)) foam.push_back(v);
        p.convex(foam, kFoam);
        p.convex(pts, Color::rgba8(58, 60, 66));
        p.convex(inset(pts, 6), Color::rgba8(112, 114, 120));
        std::vector<Vec2> top;
        // Eight corners give the first five. Neighbouring corners of a convex outline form a
        // convex shape again, as convex() needs.
        for (size_t i = 0; i < pts.size() / 2 + 1; ++i) top.push_back(pts[i]);
        p.convex(inset(top, 10), Color::rgba8(150, 152, 158));
        p.circle(pts[0] + Vec2{14, 30}, 7, Color::rgba8(88, 90, 96));
    });
}

// The discs are painted from the largest to the smallest, since each one covers the middle of the
// one before.
SpritePtr ZevudEzirozArt::buoy() {
    return drawn("zevud.buoy", 110, 110, [](Painter& p) {
        p.circle({55, 55}, 52, kFoam);
        p.circle({55, 55}, 34, Color::rgba8(120, 20, 20));
        p.circle({55, 55}, 31, Color::rgba8(226, 52, 44));
        p.circle({55, 55}, 21, Color::white());
        p.circle({55, 55}, 12, Color::rgba8(226, 52, 44));
        p.circle({55, 55}, 5, Color::rgba8(255, 236, 120));
    });
}

SpritePtr ZevudEzirozArt::quay() {
    return drawn("zevud.quay", 900, 260, [](Painter& p) {
        p.roundedRect({0, 0, 900, 260}, 0, Color::rgba8(196, 182, 150));
        // The joints start at y 30, below the edge strip that is painted after them.
        for (int x = 0; x < 900; x += 90) p.line({static_cast<float>(x), 30}, {static_cast<float>(x), 260}, 2, Color::rgba8(170, 156, 124));
        for (int y = 90; y < 260; y += 80) p.line({0, static_cast<float>(y)}, {900, static_cast<float>(y)}, 2, Color::rgba8(170, 156, 124));
        p.roundedRect({0, 0, 900, 30}, 0, Color::rgba8(120, 122, 128));
        p.roundedRect({0, 26, 900, 6}, 0, Color::rgba8(84, 86, 92));
        for (int x = 40; x < 900; x += 160) p.circle({static_cast<float>(x), 14}, 9, Color::rgba8(60, 60, 66));
    });
}

SpritePtr ZevudEzirozArt::pier() {
    return drawn("zevud.pier", 300, 280, [](Painter& p) {
        p.roundedRect({0, 0, 300, 280}, 6, Color::rgba8(110, 76, 46));
        // Planks 20 high every 26 pixels let 6 pixels of the dark base show as gaps.
        for (int y = 6; y < 280; y += 26) p.roundedRect({6, static_cast<float>(y), 288, 20}, 3, Color::rgba8(160, 116, 72));
        for (Vec2 c : {Vec2{14, 14}, Vec2{286, 14}, Vec2{14, 266}, Vec2{286, 266}}) p.circle(c, 11, Color::rgba8(70, 48, 30));
    });
}

SpritePtr ZevudEzirozArt::berth() {
    return drawn("zevud.berth", 280, 240, [](Painter& p) {
        p.roundedRect({6, 6, 268, 228}, 24, Color{1, 0.85f, 0.2f, 0.18f});
        const Color c{1, 0.85f, 0.2f, 0.95f};
        // Each dash is 22 long and starts 40 after the last, so the gaps are 18. Opposite sides
        // share one loop, which keeps their dashes aligned.
        for (int x = 20; x < 260; x += 40) {
            p.line({static_cast<float>(x), 8}, {static_cast<float>(x + 22), 8}, 6, c);
            p.line({static_cast<float>(x), 232}, {static_cast<float>(x + 22), 232}, 6, c);
        }
        for (int y = 24; y < 220; y += 40) {
            p.line({8, static_cast<float>(y)}, {8, static_cast<float>(y + 22)}, 6, c);
            p.line({272, static_cast<float>(y)}, {272, static_cast<float>(y + 22)}, 6, c);
        }
        anchorShape(p, {140, 120}, 110, Color{1, 0.9f, 0.4f, 0.55f});
    });
}

SpritePtr ZevudEzirozArt::craneBase() {
    return drawn("zevud.craneBase", 100, 100, [](Painter& p) {
        p.circle({50, 50}, 48, Color::rgba8(40, 40, 46));
        p.circle({50, 50}, 42, Color::rgba8(236, 176, 40));
        // Six dots, 60 degrees apart; at radius 32 plus 4 they stay inside the yellow disc of 42.
        for (int i = 0; i < 6; ++i) {
            const float a = i * 60.0f * kDeg2Rad;
            p.circle({50 + std::cos(a) * 32, 50 + std::sin(a) * 32}, 4, Color::rgba8(90, 70, 20));
        }
    });
}

SpritePtr ZevudEzirozArt::craneArm() {
    return drawn("zevud.craneArm", 60, 480, [](Painter& p) {
        const Color steel = Color::rgba8(246, 190, 44), dark = Color::rgba8(70, 54, 18);
        p.roundedRect({14, 16, 32, 448}, 8, dark);
        p.roundedRect({17, 19, 26, 442}, 6, steel);
        for (int y = 24; y < 456; y += 28) p.line({18, static_cast<float>(y)}, {42, static_cast<float>(y + 24)}, 3, dark);
        // The end discs must follow the diagonals: the last diagonal runs to y 468, past the
        // steel's end at 461, and the lower disc hides that end.
        for (float y : {18.0f, 462.0f}) {
            p.circle({30, y}, 16, dark);
            p.circle({30, y}, 10, Color::rgba8(180, 180, 188));
        }
    });
}

SpritePtr ZevudEzirozArt::morseKey() {
    return drawn("zevud.morseKey", 300, 300, [](Painter& p) {
        p.circle({150, 150}, 148, Color::rgba8(20, 24, 32));
        p.circle({150, 150}, 138, Color::rgba8(200, 150, 60));
        p.circle({150, 150}, 120, Color::rgba8(240, 196, 96));
        // The highlight sits 18 pixels above the centre; 18 + 96 = 114 keeps it within the face of
        // radius 120.
        p.circle({150, 132}, 96, Color{1, 1, 1, 0.16f});
        p.circle({150, 150}, 52, Color::rgba8(30, 32, 40));
        p.circle({150, 146}, 42, Color::rgba8(60, 64, 76));
        p.circle({140, 134}, 14, Color{1, 1, 1, 0.35f});
    }, 100);
}

SpritePtr ZevudEzirozArt::joystickRing() {
    return drawn("zevud.joystickRing", 300, 300, [](Painter& p) {
        p.circle({150, 150}, 146, Color{0, 0, 0, 0.30f});
        p.ring({150, 150}, 142, 8, Color{1, 1, 1, 0.85f});
        const Color c{1, 1, 1, 0.6f};
        // The four triangles have their tips 128 pixels from the centre, pointing outwards in the
        // four directions.
        p.convex({{150, 22}, {166, 44}, {134, 44}}, c);
        p.convex({{150, 278}, {134, 256}, {166, 256}}, c);
        p.convex({{22, 150}, {44, 134}, {44, 166}}, c);
        p.convex({{278, 150}, {256, 166}, {256, 134}}, c);
    }, 100);
}

SpritePtr ZevudEzirozArt::joystickKnob() {
    return drawn("zevud.joystickKnob", 130, 130, [](Painter& p) {
        p.circle({65, 65}, 63, Color::rgba8(20, 24, 32));
        p.circle({65, 65}, 57, Color::rgba8(235, 240, 248));
        // Moved up by 7 for a lit look; 40 + 7 stays inside the pale disc of 57.
        p.circle({65, 58}, 40, Color::white());
    }, 100);
}

// Its faint ring has the same picture size, centre, radius and width as gaugeFill(), so the fill
// covers the track exactly when both are centred together. Change the two as a pair.
SpritePtr ZevudEzirozArt::gaugeDial() {
    return drawn("zevud.gaugeDial", 280, 280, [](Painter& p) {
        p.circle({140, 140}, 138, Color{0.05f, 0.08f, 0.14f, 0.75f});
        p.ring({140, 140}, 118, 22, Color{1, 1, 1, 0.18f});
    }, 100);
}

SpritePtr ZevudEzirozArt::gaugeFill() {
    return drawn("zevud.gaugeFill", 280, 280, [](Painter& p) { p.ring({140, 140}, 118, 22, Color::white()); }, 100);
}

SpritePtr ZevudEzirozArt::gaugeWaves() {
    return drawn("zevud.gaugeWaves", 180, 44, [](Painter& p) {
        const Color c{0.6f, 0.9f, 1, 0.9f};
        // The arcs start 45 pixels apart, so the last is centred at 157 and ends inside the 180
        // wide picture.
        for (int i = 0; i < 4; ++i) p.arc({22.0f + i * 45, 34}, 20, 5, 30, 150, c);
    }, 100);
}

SpritePtr ZevudEzirozArt::tick() {
    return drawn("zevud.tick", 40, 56, [](Painter& p) { p.roundedRect({2, 2, 36, 52}, 8, Color::white()); }, 100);
}

SpritePtr ZevudEzirozArt::radarDisc() {
    return drawn("zevud.radarDisc", 300, 300, [](Painter& p) {
        const Color line{0.35f, 1, 0.55f, 0.45f};
        p.circle({150, 150}, 148, Color{0.02f, 0.10f, 0.06f, 0.92f});
        p.ring({150, 150}, 146, 6, Color{0.35f, 1, 0.55f, 0.9f});
        // The rings at 50, 98 and 146 are 48 pixels apart, so distance from the centre can be read
        // in even steps.
        p.ring({150, 150}, 98, 2, line);
        p.ring({150, 150}, 50, 2, line);
        p.line({150, 8}, {150, 292}, 2, line);
        p.line({8, 150}, {292, 150}, 2, line);
    }, 100);
}

// Unrotated, the line points straight up from the centre, the direction MinimapBehaviour::sweep
// compares the dots with. The glow reaches about 30 and 15 degrees to the left, behind a clockwise
// turn, and is stronger near the line where both triangles overlap.
SpritePtr ZevudEzirozArt::radarSweep() {
    return drawn("zevud.radarSweep", 300, 300, [](Painter& p) {
        p.convex({{150, 150}, {150, 8}, {79, 27}}, Color{0.35f, 1, 0.55f, 0.22f});
        p.convex({{150, 150}, {150, 8}, {114, 12}}, Color{0.35f, 1, 0.55f, 0.25f});
        p.line({150, 150}, {150, 8}, 5, Color{0.55f, 1, 0.7f, 0.95f});
    }, 100);
}

SpritePtr ZevudEzirozArt::radarDot() {
    return drawn("zevud.radarDot", 28, 28, [](Painter& p) { p.circle({14, 14}, 12, Color::white()); }, 100);
}

// Points right when unrotated, as DrawArrow's angle expects. The notched back makes the arrow
// concave, so it is split along y 42 into two convex halves; the smaller white pair leaves a dark
// border.
SpritePtr ZevudEzirozArt::edgeArrow() {
    return drawn("zevud.arrow", 84, 84, [](Painter& p) {
        const Color dark = Color::rgba8(16, 20, 28);
        p.convex({{80, 42}, {6, 6}, {26, 42}}, dark);
        p.convex({{80, 42}, {26, 42}, {6, 78}}, dark);
        p.convex({{70, 42}, {14, 14}, {30, 42}}, Color::white());
        p.convex({{70, 42}, {30, 42}, {14, 70}}, Color::white());
    }, 100);
}

SpritePtr ZevudEzirozArt::anchorIcon() {
    return drawn("zevud.anchorIcon", 96, 96, [](Painter& p) {
        p.circle({48, 48}, 46, kNavy);
        p.circle({48, 48}, 41, Color::rgba8(255, 214, 80));
        // Uses the rim's navy for the anchor; at height 62 it stays inside the yellow disc.
        anchorShape(p, {48, 50}, 62, kNavy);
    }, 100);
}

} // namespace Quorvel_VazozirorEvuv
