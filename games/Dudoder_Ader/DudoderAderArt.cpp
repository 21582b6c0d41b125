/*
 * Each method hands paintedSprite a name, a pixel size and a lambda that draws the picture from
 * plain shapes, later shapes covering earlier ones. Pictures that vary by a parameter put it in
 * the name, through colorKey for colours or the stage number for the cube, so that two variants
 * never share a name. Vertical positions grow downwards, so a larger y is lower in the picture.
 * The scattered details come from generators with fixed seeds. The methods share no state apart
 * from the palette and the small helpers at the top.
 */
#include "games/Dudoder_Ader/DudoderAderArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_DudoderAder {

using namespace engine;
using games::scene::paintedSprite;

namespace {

constexpr float kPi = 3.14159265f;

// These colours are shared: kSnow appears on the cube, both bars and the snowflake, the two steels
// on spikes and saw, and kWarn marks the spikes, the saw and the icicle edge. Changing one alters
// several pictures.
const Color kIce = Color::rgba8(186, 236, 255);
const Color kIceEdge = Color::rgba8(78, 160, 214);
const Color kIceDeep = Color::rgba8(120, 196, 240);
const Color kSnow = Color::rgba8(246, 252, 255);
const Color kSteel = Color::rgba8(178, 188, 204);
const Color kSteelDark = Color::rgba8(92, 102, 122);
const Color kWarn = Color::rgba8(226, 58, 70);

// Turns a colour into text for a sprite name. Each channel is clamped, scaled to 0..255 and
// rounded by adding a half before the cut, so 0.5 gives 128. The dots keep the numbers apart:
// without them 1 and 23 would read the same as 12 and 3.
std::string colorKey(Color c) {
    auto b = [](float v) { return std::to_string(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f)); };
    return b(c.r) + "." + b(c.g) + "." + b(c.b) + "." + b(c.a);
}

// Replaces the alpha instead of multiplying it, so the alpha of the colour passed in is lost.
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A cube body of a height share (1: the full cube), sagging and spreading as it melts.
void paintCube(Painter& p, float w, float h, float height, float spread, float sag) {
    const float bottom = h - 2;
    // The puddle widens from 0.62 of the width at spread 0 to 0.98 at spread 1, so it stays inside
    // the canvas.
    const float puddleW = w * (0.62f + 0.36f * spread);
    if (spread > 0.05f) {
        // The melt water around its foot.
        p.roundedRect({(w - puddleW) * 0.5f, bottom - h * 0.09f, puddleW, h * 0.09f}, h * 0.045f, withAlpha(kIceDeep, 0.85f));
        p.roundedRect({(w - puddleW) * 0.5f + 6, bottom - h * 0.075f, puddleW * 0.4f, h * 0.025f}, h * 0.012f,
                      withAlpha(kSnow, 0.7f));
    }
    // With no height left there is just the puddle. The stages in cube() go no lower than 0.16, so
    // each of them goes on to draw a body.
    if (height <= 0) return;
    const float bodyW = w * (0.84f - 0.16f * spread);
    // On the 128 pixel canvas the solid cube is 122 high, from y 4 to 126, and the last stage
    // 19.5. The bottom stays put and the top comes down.
    const float bodyH = (h - 6) * height;
    const Rect body{(w - bodyW) * 0.5f, bottom - bodyH, bodyW, bodyH};
    // The corner radius follows the shorter side. Its share reaches 0.44 at sag 1, still under the
    // half at which the corners would meet.
    const float radius = std::min(bodyW, bodyH) * (0.14f + 0.3f * sag);
    p.roundedRect(body, radius, kIceEdge);
    p.roundedRect({body.x + 5, body.y + 5, body.width - 10, body.height - 10}, std::max(2.0f, radius - 5), kIce);
    // Highlights: a shine along the top left and a smaller glint.
    if (body.height > 30) {
        p.roundedRect({body.x + 14, body.y + 12, body.width * 0.42f, 9}, 4, withAlpha(kSnow, 0.9f));
        // The second limit keeps the glint inside a low body: at stage 3 the body is 56.1 high, so
        // the glint is 16.1 long instead of 19.6.
        p.roundedRect({body.x + 14, body.y + 26, 9, std::min(body.height * 0.35f, body.height - 40)}, 4, withAlpha(kSnow, 0.75f));
    }
    // A face: two eyes and a small mouth, lower as the cube sinks.
    const float cx = w * 0.5f, eyeY = body.y + body.height * (0.52f + 0.1f * sag);
    // Too low a body gets no face. The last stage, 19.5 high, is the one that loses it.
    if (body.height > 24) {
        const float eye = std::max(4.0f, w * 0.055f);
        p.circle({cx - bodyW * 0.17f, eyeY}, eye, Color::rgba8(28, 52, 86));
        p.circle({cx + bodyW * 0.17f, eyeY}, eye, Color::rgba8(28, 52, 86));
        p.circle({cx - bodyW * 0.17f + eye * 0.35f, eyeY - eye * 0.35f}, eye * 0.35f, kSnow);
        p.circle({cx + bodyW * 0.17f + eye * 0.35f, eyeY - eye * 0.35f}, eye * 0.35f, kSnow);
        const float mouthY = eyeY + eye * 2.1f;
        // The mouth is two lines meeting in the middle. A lower middle makes a smile, a higher one
        // a frown; stage 2 has a sag of exactly 0.3 and so already frowns.
        if (sag < 0.3f) {
            p.line({cx - eye, mouthY}, {cx, mouthY + eye * 0.6f}, 3, Color::rgba8(28, 52, 86));
            p.line({cx, mouthY + eye * 0.6f}, {cx + eye, mouthY}, 3, Color::rgba8(28, 52, 86));
        } else {
            p.line({cx - eye, mouthY + eye * 0.5f}, {cx, mouthY}, 3, Color::rgba8(28, 52, 86));
            p.line({cx, mouthY}, {cx + eye, mouthY + eye * 0.5f}, 3, Color::rgba8(28, 52, 86));
        }
    }
    // Drips running down its sides.
    if (sag > 0.05f) {
        const float dripH = body.height * 0.3f;
        p.roundedRect({body.x + 2, body.y + body.height * 0.45f, 8, dripH}, 4, withAlpha(kIceDeep, 0.95f));
        p.circle({body.x + 6, body.y + body.height * 0.45f + dripH}, 6, withAlpha(kIceDeep, 0.95f));
        p.roundedRect({body.x + body.width - 10, body.y + body.height * 0.3f, 8, dripH * 0.8f}, 4, withAlpha(kIceDeep, 0.95f));
    }
}

} // namespace

SpritePtr DudoderAderArt::caveBackground() {
    // 12.6 x 22.4 units: wider than the column, so that the drift never shows its edge.
    return paintedSprite("DudoderAder_Cave", 630, 1120, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(14, 30, 66), Color::rgba8(6, 10, 28));
        // The seed is fixed, so the number sequence repeats. Adding or removing a draw shifts all
        // the shapes that follow it.
        Rng rng(3107);
        // Ice walls down both sides, with a lighter rim.
        for (int side = 0; side < 2; ++side) {
            // Slabs are 96 high but 70 apart, so neighbours overlap by 26 and leave no hole in the
            // wall. Starting at -40 covers the top edge.
            for (float y = -40; y < h; y += 70) {
                const float reach = 40 + rng.range(0.0f, 46.0f);
                const float x = side == 0 ? 0 : w - reach;
                p.roundedRect({x, y, reach, 96}, 30, Color{0.36f, 0.56f, 0.86f, 0.16f});
                // The rim sits on the side facing the cave: the right end of a left slab, the left
                // end of a right one.
                p.roundedRect({side == 0 ? reach - 10 : x, y + 14, 10, 60}, 5, Color{0.7f, 0.86f, 1.0f, 0.14f});
            }
        }
        // Faint crystals hanging in the dark.
        for (int i = 0; i < 26; ++i) {
            const Vec2 c{rng.range(70.0f, w - 70), rng.range(20.0f, h - 20)};
            const float s = rng.range(8.0f, 22.0f);
            p.polygon(c, s, 4, 45, Color{0.62f, 0.8f, 1.0f, rng.range(0.05f, 0.14f)});
        }
        for (int i = 0; i < 90; ++i)
            p.circle({rng.range(0.0f, w), rng.range(0.0f, h)}, rng.range(1.0f, 2.6f), Color{0.85f, 0.93f, 1.0f, rng.range(0.1f, 0.35f)});
    });
}

SpritePtr DudoderAderArt::platformBar() {
    // 1.2 x 0.5 units; the middle stretches, the rounded ends keep their size.
    return paintedSprite(
        "DudoderAder_Bar", 120, 50,
        [](Painter& p, float w, float h) {
            p.roundedRect({0, 6, w, h - 6}, 14, Color::rgba8(52, 118, 178));
            p.roundedRect({2, 8, w - 4, h - 14}, 12, Color::rgba8(104, 178, 232));
            p.roundedRect({4, 26, w - 8, 6}, 3, Color{1, 1, 1, 0.25f});
            // The snow cap.
            p.roundedRect({0, 0, w, 16}, 8, kSnow);
            // Two lumps start at y 12, inside the 16 pixel cap, so they join it and hang below its
            // edge.
            p.roundedRect({16, 12, 20, 8}, 4, kSnow);
            p.roundedRect({w - 40, 12, 22, 7}, 4, kSnow);
        },
        SpriteBorder{26, 0, 26, 0}, 100);
}

SpritePtr DudoderAderArt::movingBar() {
    return paintedSprite("DudoderAder_MovingBar", 240, 50, [](Painter& p, float w, float h) {
        p.roundedRect({0, 4, w, h - 4}, 14, Color::rgba8(34, 98, 110));
        p.roundedRect({3, 7, w - 6, h - 12}, 12, Color::rgba8(72, 196, 196));
        // Arrowheads pointing right, 44 pixels apart. At a width of 240 they start at 34, 78, 122
        // and 166; 210 is already the limit.
        for (float x = 34; x < w - 30; x += 44) {
            p.line({x, 16}, {x + 12, 28}, 5, Color::rgba8(220, 255, 250));
            p.line({x + 12, 28}, {x, 40}, 5, Color::rgba8(220, 255, 250));
        }
        p.roundedRect({0, 0, w, 12}, 6, kSnow);
    });
}

SpritePtr DudoderAderArt::spikes() {
    // 1.2 x 0.6 units, standing on its base.
    return paintedSprite(
        "DudoderAder_Spikes", 120, 60,
        [](Painter& p, float w, float h) {
            p.roundedRect({2, h - 10, w - 4, 10}, 4, kSteelDark);
            for (int i = 0; i < 4; ++i) {
                // The 112 pixels between the margins are split into four spikes of 28: the first
                // runs from 4 to 32 with its tip at 18.
                const float x0 = 4 + i * (w - 8) / 4, x1 = x0 + (w - 8) / 4, mid = (x0 + x1) * 0.5f;
                p.convex({{x0, h - 8}, {mid, 2}, {x1, h - 8}}, kSteel);
                // A dark triangle over the right half makes the spike look lit from the left.
                p.convex({{mid, 2}, {x1, h - 8}, {mid + 2, h - 8}}, kSteelDark);
                p.circle({mid, 6}, 3, kWarn);
            }
        },
        {}, 100, {0.5f, 0});
}

SpritePtr DudoderAderArt::saw() {
    return paintedSprite("DudoderAder_Saw", 100, 100, [](Painter& p, float w, float h) {
        const Vec2 c{w * 0.5f, h * 0.5f};
        // Two stars with the same 14 points, the dark one 49 in radius and the steel one 46, leave
        // a dark outline round the teeth.
        p.star(c, w * 0.5f - 1, w * 0.36f, 14, 0, kSteelDark);
        p.star(c, w * 0.47f - 1, w * 0.34f, 14, 0, kSteel);
        p.circle(c, w * 0.3f, Color::rgba8(150, 160, 178));
        p.ring(c, w * 0.24f, 3, kSteelDark);
        p.circle(c, w * 0.1f, kWarn);
        p.circle(c, w * 0.04f, kSteelDark);
    });
}

SpritePtr DudoderAderArt::snowflake() {
    return paintedSprite("DudoderAder_Snowflake", 100, 100, [](Painter& p, float w, float h) {
        const Vec2 c{w * 0.5f, h * 0.5f};
        const float r = w * 0.44f;
        for (int i = 0; i < 6; ++i) {
            const float a = kPi / 3 * static_cast<float>(i);
            const Vec2 d{std::cos(a), std::sin(a)};
            const Vec2 tip = c + d * r;
            p.line(c, tip, 7, kSnow);
            // Each arm carries two pairs of twigs, at half and three quarters of its length,
            // turned 0.7 radians to either side. The outer pair reaches about 42 along the arm,
            // short of the tip at 44.
            for (float along : {0.5f, 0.75f}) {
                const Vec2 base = c + d * (r * along);
                for (float turn : {0.7f, -0.7f}) {
                    const Vec2 side{std::cos(a + turn), std::sin(a + turn)};
                    p.line(base, base + side * (r * 0.28f), 5, kSnow);
                }
            }
        }
        p.circle(c, w * 0.1f, Color::rgba8(160, 226, 255));
    });
}

// A bolt is not convex, so it is put together from triangles: two for the edge, two smaller ones
// for the fill and a last one that bridges the fill at the waist. The coordinates are pixels of
// the 100 by 100 canvas and do not follow a change of its size.
SpritePtr DudoderAderArt::bolt() {
    return paintedSprite("DudoderAder_Bolt", 100, 100, [](Painter& p, float, float) {
        const Color edge = Color::rgba8(196, 110, 10), fill = Color::rgba8(255, 214, 40);
        p.convex({{58, 4}, {22, 56}, {46, 56}}, edge);
        p.convex({{46, 44}, {78, 44}, {40, 96}}, edge);
        p.convex({{56, 12}, {28, 52}, {48, 52}}, fill);
        p.convex({{48, 48}, {72, 48}, {44, 86}}, fill);
        p.convex({{40, 40}, {60, 40}, {50, 56}}, fill);
    });
}

// Sixteen faint discs, from radius 64 down to 4, pile up towards the middle and give a soft
// falloff. The alpha of c has no effect on the pixels, though it is still part of the name.
SpritePtr DudoderAderArt::glow(Color c) {
    return paintedSprite("DudoderAder_Glow_" + colorKey(c), 128, 128, [c](Painter& p, float w, float) {
        for (int i = 0; i < 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            p.circle({w * 0.5f, w * 0.5f}, w * 0.5f * (1 - t), withAlpha(c, 0.05f + 0.05f * t));
        }
    });
}

// Out-of-range stages are clamped before the name is made, so 7 gives the same picture as 4, and
// -1 the same as 0.
SpritePtr DudoderAderArt::cube(int stage) {
    stage = std::clamp(stage, 0, kMeltStages - 1);
    struct Stage {
        float height, spread, sag;
    };
    // One row for each stage, so the row count must match kMeltStages. Height falls while spread
    // and sag rise from row to row.
    static constexpr Stage kStages[kMeltStages] = {
        {1.0f, 0.0f, 0.0f}, {0.86f, 0.15f, 0.1f}, {0.68f, 0.35f, 0.3f}, {0.46f, 0.6f, 0.55f}, {0.16f, 1.0f, 0.9f}};
    const Stage s = kStages[stage];
    return paintedSprite(
        "DudoderAder_Cube" + std::to_string(stage), 128, 128,
        [s](Painter& p, float w, float h) { paintCube(p, w, h, s.height, s.spread, s.sag); }, {}, 128, {0.5f, 0});
}

SpritePtr DudoderAderArt::icicleEdge() {
    // 12.6 x 1.2 units: a red warning band with icicles hanging from it.
    return paintedSprite("DudoderAder_Icicles", 630, 60, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, 16}, 0, Color::rgba8(120, 20, 36));
        p.roundedRect({0, 12, w, 5}, 2, kWarn);
        Rng rng(77);
        // Steps of 21 divide the 630 pixels into exactly 30 icicles, which leaves no partial one
        // at the right end.
        for (float x = 0; x < w; x += 21) {
            const float len = rng.range(24.0f, h - 2);
            p.convex({{x, 14}, {x + 21, 14}, {x + 10.5f, 14 + len}}, Color::rgba8(214, 236, 255));
            p.convex({{x + 10.5f, 14}, {x + 21, 14}, {x + 10.5f, 14 + len}}, Color::rgba8(150, 196, 236));
            p.circle({x + 10.5f, 16 + len * 0.5f}, 2, Color{1, 0.4f, 0.45f, 0.8f});
        }
    });
}

SpritePtr DudoderAderArt::dashedLine(Color c) {
    return paintedSprite("DudoderAder_Dashes_" + colorKey(c), 1400, 12, [c](Painter& p, float w, float h) {
        // Dashes of 24 with gaps of 16, 35 of them over 1400 pixels. The radius is half the dash
        // height, so the ends are fully round.
        for (float x = 0; x < w; x += 40) p.roundedRect({x, 1, 24, h - 2}, (h - 2) * 0.5f, c);
    });
}

// Painted white, so that the particle systems using it can give it their own colour.
SpritePtr DudoderAderArt::drop() {
    return paintedSprite("DudoderAder_Drop", 32, 32, [](Painter& p, float w, float h) {
        p.circle({w * 0.5f, h * 0.62f}, w * 0.34f, Color::white());
        p.convex({{w * 0.5f, 2}, {w * 0.2f, h * 0.55f}, {w * 0.8f, h * 0.55f}}, Color::white());
    });
}

} // namespace Quorvel_DudoderAder
