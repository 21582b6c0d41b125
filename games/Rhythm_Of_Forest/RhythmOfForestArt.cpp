/*
 * Paints the game's sprites from simple shapes, with sizes mostly given as fractions of the
 * picture. Each public method hands paintedSprite a key, a size and a painting function; the key
 * must differ wherever the picture differs. Plain, lit and bar mushrooms share paintMushroom and
 * vary just in colours and spots. Later shapes cover earlier ones, so the painting order matters.
 */
#include "games/Rhythm_Of_Forest/RhythmOfForestArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Rect.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_rotf {

using namespace engine;
using games::scene::ellipsePoints;
using games::scene::paintedSprite;

namespace {
constexpr float kPi = 3.14159265f;
const Color kCaps[RhythmOfForestArt::kMushroomCount] = {Color::rgba8(226, 60, 58), Color::rgba8(64, 132, 232),
                                                        Color::rgba8(246, 192, 40), Color::rgba8(170, 84, 214)};
const Color kStem = Color::rgba8(246, 232, 204);
const Color kStemShade = Color::rgba8(214, 196, 162);

Color brighter(Color c, float amount) {
    // Moves each channel part of the way to 1 and keeps alpha: 0.6 with amount 0.5 becomes 0.8.
    return Color{c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// The upper half of an ellipse (a dome), for Painter::convex.
std::vector<Vec2> dome(Vec2 c, float rx, float ry) {
    constexpr int kSteps = 32;
    std::vector<Vec2> pts;
    for (int k = 0; k <= kSteps; ++k) {
        // The angle runs from pi to 2 pi, where the sine is not positive, and y grows downwards,
        // so the points arch upwards. Step 16 of 32 is the top, at c.y - ry.
        const float a = kPi * (1 + static_cast<float>(k) / kSteps);
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

// A mushroom in a w x h box: stem, cap dome with a darker rim and light spots.
void paintMushroom(Painter& p, float w, float h, Color cap, Color stem, Color stemShade, bool spots) {
    const float cx = w / 2;
    const float capY = h * 0.5f;
    // The stem starts a little above the cap line, and the dome painted later hides that end, so
    // no gap shows between them.
    p.roundedRect(Rect{cx - w * 0.17f, capY - h * 0.05f, w * 0.34f, h * 0.52f}, w * 0.1f, stem);
    p.roundedRect(Rect{cx + w * 0.05f, capY + h * 0.02f, w * 0.1f, h * 0.42f}, w * 0.05f, stemShade);
    // The rim ellipse reaches below the dome's flat edge, and that part stays visible as the
    // underside of the cap.
    p.convex(ellipsePoints({cx, capY + h * 0.01f}, w * 0.46f, h * 0.06f, 32), Color{cap.r * 0.7f, cap.g * 0.7f, cap.b * 0.7f, 1});
    p.convex(dome({cx, capY}, w * 0.46f, h * 0.44f), cap);
    if (!spots) return;
    const Color spot = brighter(cap, 0.85f);
    p.circle({cx - w * 0.2f, capY - h * 0.18f}, w * 0.07f, spot);
    p.circle({cx + w * 0.12f, capY - h * 0.3f}, w * 0.06f, spot);
    p.circle({cx + w * 0.27f, capY - h * 0.1f}, w * 0.05f, spot);
    p.circle({cx - w * 0.02f, capY - h * 0.08f}, w * 0.04f, spot);
}
} // namespace

// An index out of range takes the nearest end: -1 gives colour 0 and 9 gives colour 3.
Color RhythmOfForestArt::capColor(int index) { return kCaps[std::clamp(index, 0, kMushroomCount - 1)]; }

SpritePtr RhythmOfForestArt::background() {
    return paintedSprite("Rotf_Forest", 540, 960, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(18, 40, 62), Color::rgba8(20, 70, 52));
        // A faint wide disc under a smaller bright one makes a halo.
        p.circle({w * 0.9f, h * 0.205f}, 44, Color{1, 0.97f, 0.82f, 0.12f});
        p.circle({w * 0.9f, h * 0.205f}, 28, Color{1, 0.97f, 0.82f, 0.9f});
        const Color layers[3] = {Color::rgba8(22, 58, 58), Color::rgba8(18, 48, 44), Color::rgba8(12, 36, 32)};
        // Each later row of trees stands lower, is shorter and has a darker colour, and covers the
        // one before.
        for (int layer = 0; layer < 3; ++layer) {
            const float base = h * (0.55f + 0.08f * static_cast<float>(layer));
            const float tall = h * (0.26f - 0.04f * static_cast<float>(layer));
            for (int i = -1; i < 8; ++i) {
                // Trees stand 90 apart on the 540 wide picture, from -90 to 630 before the shift,
                // so the edges are not bare. The rows shift by 0, 37 and 14 so that their trees do
                // not line up.
                const float x = w * (static_cast<float>(i) / 6.0f) + static_cast<float>(layer * 37 % 60);
                const float half = w * 0.085f;
                // Each tier is lower and wider than the last, and its top lies above the previous
                // bottom, so the three triangles join into one tree.
                for (int tier = 0; tier < 3; ++tier) {
                    const float top = base - tall + static_cast<float>(tier) * tall * 0.28f;
                    const float bottom = base - tall * 0.35f + static_cast<float>(tier) * tall * 0.3f;
                    const float spread = half * (0.6f + 0.3f * static_cast<float>(tier));
                    p.convex({{x, top}, {x + spread, bottom}, {x - spread, bottom}}, layers[layer]);
                }
            }
        }
        // Both ellipses are centred below the picture's lower edge, so just their tops show as
        // ground, at 0.72 and 0.82 of the height.
        p.convex(ellipsePoints({w * 0.5f, h * 1.02f}, w * 0.95f, h * 0.3f, 48), Color::rgba8(28, 72, 40));
        p.convex(ellipsePoints({w * 0.5f, h * 1.06f}, w * 0.8f, h * 0.24f, 48), Color::rgba8(36, 88, 46));
        // These points are in pixels of the 540 x 960 picture, unlike the fractions above, so they
        // do not follow a change of its size.
        const Vec2 flies[] = {{60, 300}, {150, 420}, {420, 360}, {480, 520}, {90, 560}, {300, 250}, {380, 600}, {220, 520}};
        for (const Vec2& f : flies) {
            p.circle(f, 9, Color{0.9f, 1, 0.5f, 0.18f});
            p.circle(f, 3.5f, Color{0.95f, 1, 0.6f, 0.9f});
        }
    });
}

SpritePtr RhythmOfForestArt::mushroom(int index, bool lit) {
    const int i = std::clamp(index, 0, kMushroomCount - 1);
    // The key uses the clamped index, so -1 and 0 share one sprite; the suffix keeps lit and plain
    // apart.
    const std::string key = "Rotf_Mushroom" + std::to_string(i) + (lit ? "_Lit" : "");
    return paintedSprite(key, 260, 280, [i, lit](Painter& p, float w, float h) {
        const Color cap = kCaps[i];
        if (lit) {
            const Color glow = brighter(cap, 0.5f);
            // Four faint discs with radii from 0.5 down to 0.38 of the width overlap, so the glow
            // grows stronger towards the middle.
            for (int r = 0; r < 4; ++r)
                p.circle({w / 2, h * 0.5f}, w * (0.5f - 0.04f * static_cast<float>(r)), Color{glow.r, glow.g, glow.b, 0.12f});
            paintMushroom(p, w, h, brighter(cap, 0.45f), Color::white(), brighter(kStemShade, 0.5f), true);
        } else {
            paintMushroom(p, w, h, cap, kStem, kStemShade, true);
        }
    });
}

SpritePtr RhythmOfForestArt::mark(int index, bool coloured) {
    const int i = std::clamp(index, 0, kMushroomCount - 1);
    // The grey picture does not depend on the index, so one key serves all the mushrooms.
    const std::string key = coloured ? "Rotf_Mark" + std::to_string(i) : "Rotf_MarkGrey";
    return paintedSprite(key, 96, 104, [i, coloured](Painter& p, float w, float h) {
        const Color grey = Color::rgba8(150, 156, 160);
        if (coloured) paintMushroom(p, w, h, kCaps[i], kStem, kStemShade, true);
        else paintMushroom(p, w, h, grey, Color::rgba8(200, 204, 206), Color::rgba8(170, 174, 176), false);
    });
}

SpritePtr RhythmOfForestArt::yourTurn() {
    return paintedSprite("Rotf_YourTurn", 640, 180, [](Painter& p, float w, float h) {
        p.roundedRect(Rect{6, 6, w - 12, h - 12}, 70, Color::rgba8(250, 196, 52));
        p.roundedRectOutline(Rect{6, 6, w - 12, h - 12}, 70, 8, Color::rgba8(255, 240, 190));
        p.text("YOUR TURN!", {w / 2, h / 2}, 86, Color::rgba8(60, 34, 10), true);
    });
}

} // namespace Quorvel_rotf
