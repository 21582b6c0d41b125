/*
 * Paints the auction scene's pictures in code. Each function gives kit::paintedSprite a name, a
 * pixel size and a lambda that draws with a Painter on a canvas of w by h. Later shapes cover
 * earlier ones, so the order of the calls is the layering, and y grows downwards. Positions are
 * mostly fractions of the canvas, while line widths, corner radii and many insets are plain
 * pixels, so changing a canvas size shifts the proportions between them.
 */
#include "games/Bid_Battle/Q54_Art.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Each of these colours is used by at least two pictures, such as kGold on the frame, curtain,
// valance, podium and gavel, so a change here shows in several places.
const Color kGold = Color::rgba8(214, 170, 70);
const Color kGoldDark = Color::rgba8(150, 108, 36);
const Color kVelvet = Color::rgba8(170, 24, 36);
const Color kVelvetDark = Color::rgba8(110, 12, 24);
const Color kWood = Color::rgba8(120, 72, 40);

} // namespace

SpritePtr Q54_Art::hall() {
    return kit::paintedSprite("Q54_Hall", 108, 192, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(70, 24, 36), Color::rgba8(30, 12, 20));
        // Wall panels and the stage floor.
        for (int i = 0; i < 4; ++i) {
            // Panels start at 0.06, 0.295, 0.53 and 0.765 of the width and are 0.2 wide, which
            // leaves gaps of 0.035 and ends the last one at 0.965.
            const float x = w * (0.06f + 0.235f * static_cast<float>(i));
            p.roundedRectOutline({x, h * 0.08f, w * 0.2f, h * 0.5f}, 3, 1, Color(1, 0.85f, 0.6f, 0.12f));
        }
        p.roundedRect({0, h * 0.66f, w, h * 0.34f}, 0, Color::rgba8(60, 36, 24));
        // Five faint board lines, from 0.72 to 0.96 of the height, all inside the floor that
        // begins at 0.66.
        for (int i = 1; i < 6; ++i) p.line({0, h * (0.66f + 0.06f * static_cast<float>(i))}, {w, h * (0.66f + 0.06f * static_cast<float>(i))}, 1,
                                           Color(0, 0, 0, 0.25f));
    });
}

SpritePtr Q54_Art::spotlight() {
    return kit::paintedSprite("Q54_Spotlight", 256, 256, [](Painter& p, float w, float h) {
        // The soft edge comes from stacking ten faint discs with radii from 12.8 to 128 pixels.
        // The centre lies under all ten and the rim under just one, so the light fades outwards in
        // even steps.
        for (int i = 10; i >= 1; --i) p.circle({w / 2, h / 2}, w * 0.05f * static_cast<float>(i), Color(1, 0.93f, 0.75f, 0.035f));
    });
}

SpritePtr Q54_Art::frame() {
    return kit::paintedSprite("Q54_Frame", 220, 220, [](Painter& p, float w, float h) {
        // The frame is built from the outside in: a dark edge 6 pixels wide, the gold face, a dark
        // inner line and the backing. The backing starts 22 pixels in, which leaves a 176 pixel
        // square for the picture.
        p.roundedRect({0, 0, w, h}, 10, kGoldDark);
        p.roundedRect({6, 6, w - 12, h - 12}, 8, kGold);
        p.roundedRectOutline({16, 16, w - 32, h - 32}, 4, 4, kGoldDark);
        p.roundedRect({22, 22, w - 44, h - 44}, 2, Color::rgba8(40, 30, 30));
    });
}

SpritePtr Q54_Art::artPiece(int index) {
    // Wraps any index into 0..7, negative ones too: 9 gives 1, and -1 gives (-1 + 8) % 8 = 7.
    // Adding the count before the second remainder is needed because % keeps the sign of a
    // negative number in C++. The wrapped value also forms the sprite name, so equal pieces share
    // one name.
    const int i = ((index % kArtPieceCount) + kArtPieceCount) % kArtPieceCount;
    return kit::paintedSprite("Q54_Art_" + std::to_string(i), 300, 300, [i](Painter& p, float w, float h) {
        // One row per piece. Colour 0 is the background and colours 1 to 3 are for the shapes,
        // which is why the loops below index with 1 + k % 3. There must be as many rows as
        // kArtPieceCount, since i indexes them directly.
        static const std::array<std::array<Color, 4>, kArtPieceCount> palettes{{
            {Color::rgba8(244, 236, 220), Color::rgba8(220, 40, 40), Color::rgba8(30, 60, 160), Color::rgba8(250, 200, 30)},
            {Color::rgba8(20, 30, 60), Color::rgba8(250, 180, 60), Color::rgba8(240, 90, 60), Color::rgba8(120, 200, 220)},
            {Color::rgba8(230, 240, 230), Color::rgba8(40, 120, 90), Color::rgba8(250, 130, 100), Color::rgba8(30, 30, 40)},
            {Color::rgba8(250, 220, 180), Color::rgba8(110, 60, 150), Color::rgba8(230, 70, 130), Color::rgba8(60, 170, 160)},
            {Color::rgba8(40, 40, 50), Color::rgba8(240, 240, 240), Color::rgba8(230, 60, 50), Color::rgba8(250, 210, 60)},
            {Color::rgba8(180, 210, 240), Color::rgba8(20, 70, 140), Color::rgba8(250, 250, 250), Color::rgba8(240, 150, 40)},
            {Color::rgba8(245, 230, 200), Color::rgba8(60, 110, 60), Color::rgba8(170, 70, 40), Color::rgba8(40, 40, 40)},
            {Color::rgba8(70, 20, 60), Color::rgba8(250, 120, 90), Color::rgba8(250, 230, 150), Color::rgba8(100, 210, 180)},
        }};
        const auto& pal = palettes[static_cast<size_t>(i)];
        p.clear(pal[0]);
        // The seed depends only on i, so a piece keeps its composition each time it is painted.
        // Adding, removing or reordering random calls in a style changes the pictures made with
        // it.
        Rng rng(0x5A17u + static_cast<uint64_t>(i) * 7919u);
        // Four styles over eight palettes, so each style appears twice: pieces 1 and 5 are both
        // suns and rings, but differ in colours and seed.
        switch (i % 4) {
        case 0:  // blocks and bars
            for (int k = 0; k < 7; ++k) {
                const float x = rng.range(0.0f, 0.7f) * w, y = rng.range(0.0f, 0.7f) * h;
                // A block may start at 0.7 and be 0.45 wide, reaching 1.15 of the width, so some
                // blocks run off the right or bottom edge.
                p.roundedRect({x, y, rng.range(0.15f, 0.45f) * w, rng.range(0.1f, 0.4f) * h}, 0, pal[static_cast<size_t>(1 + k % 3)]);
            }
            for (int k = 0; k < 4; ++k) p.line({rng.range(0.0f, 1.0f) * w, 0}, {rng.range(0.0f, 1.0f) * w, h}, 6, pal[3]);
            break;
        case 1:  // suns and rings
            for (int k = 0; k < 5; ++k) {
                const Vec2 c{rng.range(0.2f, 0.8f) * w, rng.range(0.2f, 0.8f) * h};
                p.circle(c, rng.range(0.1f, 0.3f) * w, pal[static_cast<size_t>(1 + k % 3)]);
                // The ring uses the background colour, so where it crosses a disc it looks like a
                // groove cut into it.
                p.ring(c, rng.range(0.05f, 0.15f) * w, 5, pal[0]);
            }
            break;
        case 2:  // waves of strokes
            for (int k = 0; k < 9; ++k) {
                const float y = h * (0.1f + 0.1f * static_cast<float>(k));
                for (int s = 0; s < 6; ++s) {
                    const float x0 = w * static_cast<float>(s) / 6, x1 = w * static_cast<float>(s + 1) / 6;
                    // A stroke ends at sin(s + k + 1), exactly where the next one starts, so the
                    // six strokes of a row join into one wave. Adding k shifts the phase from row
                    // to row. This style draws no random numbers, so pieces 2 and 6 have the same
                    // shapes in different colours.
                    p.line({x0, y + std::sin(static_cast<float>(s + k)) * 14}, {x1, y + std::sin(static_cast<float>(s + k + 1)) * 14}, 9,
                           pal[static_cast<size_t>(1 + (k + s) % 3)]);
                }
            }
            break;
        default:  // shards
            for (int k = 0; k < 9; ++k) {
                const Vec2 a{rng.range(0.0f, 1.0f) * w, rng.range(0.0f, 1.0f) * h};
                // The corner offsets are in pixels and not fractions, so the shards keep their
                // size if the canvas changes.
                p.convex({a, {a.x + rng.range(40.0f, 120.0f), a.y + rng.range(-60.0f, 60.0f)},
                          {a.x + rng.range(-40.0f, 60.0f), a.y + rng.range(50.0f, 130.0f)}},
                         pal[static_cast<size_t>(1 + k % 3)]);
            }
            // The star goes on last, over the shards. Its point count varies with the piece: 5 + 3
            // % 3 = 5 for piece 3 and 5 + 7 % 3 = 6 for piece 7.
            p.star({w * 0.5f, h * 0.5f}, w * 0.16f, w * 0.07f, 5 + i % 3, 0, pal[3]);
            break;
        }
    });
}

SpritePtr Q54_Art::curtain(bool left) {
    return kit::paintedSprite(left ? "Q54_CurtainLeft" : "Q54_CurtainRight", 140, 480, [left](Painter& p, float w, float h) {
        p.clear(kVelvet);
        // Folds: darker bands, narrower towards the tie-back side.
        for (int i = 0; i < 7; ++i) {
            // Folds are spaced 0.14 of the width apart. Each has a dark band and, just beside it,
            // a thin light strip that makes the cloth look rounded; the last strip ends at 0.99,
            // still on the canvas.
            const float x = w * (0.07f + 0.14f * static_cast<float>(i));
            p.roundedRect({x, 0, w * 0.05f, h}, 3, kVelvetDark);
            p.roundedRect({x + w * 0.06f, 0, w * 0.02f, h}, 1, Color::rgba8(210, 60, 70));
        }
        // The gold fringe at the hem and along the inner edge.
        p.roundedRect({0, h - 14, w, 14}, 0, kGold);
        // The inner edge is where the two halves meet: the right side of the left curtain and the
        // left side of the right one.
        const float edge = left ? w - 4 : 0;
        p.roundedRect({edge, 0, 4, h}, 0, kGoldDark);
    });
}

SpritePtr Q54_Art::valance() {
    return kit::paintedSprite("Q54_Valance", 270, 40, [](Painter& p, float w, float h) {
        p.clear(kVelvetDark);
        // The scallops are about 30 pixels apart with a radius of 16.2, so neighbours overlap
        // slightly and leave no gap along their middle line. They reach past the bottom of the
        // canvas, and the gold strip drawn next covers their lower part.
        for (int i = 0; i < 9; ++i) p.circle({w * (0.055f + 0.111f * static_cast<float>(i)), h * 0.7f}, w * 0.06f, kVelvet);
        p.roundedRect({0, h - 6, w, 6}, 0, kGold);
    });
}

SpritePtr Q54_Art::podium() {
    return kit::paintedSprite("Q54_Podium", 220, 200, [](Painter& p, float w, float h) {
        p.convex({{w * 0.08f, h * 0.12f}, {w * 0.92f, h * 0.12f}, {w * 0.82f, h}, {w * 0.18f, h}}, kWood);
        // The top slab reaches down to 0.16 of the height while the body starts at 0.12, so the
        // overlap hides the joint.
        p.roundedRect({0, 0, w, h * 0.16f}, 6, Color::rgba8(150, 94, 52));
        p.roundedRectOutline({w * 0.3f, h * 0.35f, w * 0.4f, h * 0.4f}, 8, 4, kGold);
        p.star({w * 0.5f, h * 0.55f}, w * 0.1f, w * 0.045f, 5, 0, kGold);
    });
}

SpritePtr Q54_Art::auctioneer() {
    return kit::paintedSprite("Q54_Auctioneer", 200, 240, [](Painter& p, float w, float h) {
        // Suit, shirt, bow tie, head with hair and a moustache.
        p.convex({{w * 0.12f, h}, {w * 0.2f, h * 0.5f}, {w * 0.8f, h * 0.5f}, {w * 0.88f, h}}, Color::rgba8(30, 34, 52));
        p.convex({{w * 0.42f, h * 0.5f}, {w * 0.58f, h * 0.5f}, {w * 0.5f, h * 0.78f}}, Color::rgba8(240, 240, 240));
        // The two halves of the bow tie are mirrored triangles that meet at (0.5, 0.56); move both
        // together to keep the knot closed.
        p.convex({{w * 0.4f, h * 0.5f}, {w * 0.5f, h * 0.56f}, {w * 0.4f, h * 0.62f}}, Color::rgba8(190, 30, 40));
        p.convex({{w * 0.6f, h * 0.5f}, {w * 0.5f, h * 0.56f}, {w * 0.6f, h * 0.62f}}, Color::rgba8(190, 30, 40));
        p.circle({w * 0.5f, h * 0.3f}, w * 0.2f, Color::rgba8(240, 200, 170));
        // The hair follows the head's outline, so its centre and radius must match those of the
        // circle above.
        p.arc({w * 0.5f, h * 0.3f}, w * 0.2f, 14, 20, 160, Color::rgba8(90, 90, 100));
        p.circle({w * 0.43f, h * 0.28f}, 5, Color::rgba8(40, 30, 30));
        p.circle({w * 0.57f, h * 0.28f}, 5, Color::rgba8(40, 30, 30));
        p.line({w * 0.4f, h * 0.37f}, {w * 0.6f, h * 0.37f}, 7, Color::rgba8(90, 70, 60));
    });
}

SpritePtr Q54_Art::gavelArm() {
    // The arm reaches right from the shoulder (the picture's left middle); the gavel's head at
    // its end.
    return kit::paintedSprite("Q54_GavelArm", 200, 100, [](Painter& p, float w, float h) {
        p.line({w * 0.05f, h * 0.5f}, {w * 0.55f, h * 0.5f}, 22, Color::rgba8(30, 34, 52));
        // The hand is drawn over the end of the sleeve, and the handle then starts at the hand's
        // centre, so the parts stay joined without exact end points.
        p.circle({w * 0.58f, h * 0.5f}, 13, Color::rgba8(240, 200, 170));
        p.line({w * 0.58f, h * 0.5f}, {w * 0.86f, h * 0.5f}, 9, Color::rgba8(110, 64, 30));
        // The head covers the last part of the handle, from 0.8 to 0.86 of the width. The two gold
        // bands share its left edge and width and sit flush with its top and bottom.
        p.roundedRect({w * 0.8f, h * 0.18f, w * 0.16f, h * 0.64f}, 6, Color::rgba8(140, 84, 40));
        p.roundedRect({w * 0.8f, h * 0.18f, w * 0.16f, h * 0.1f}, 3, kGold);
        p.roundedRect({w * 0.8f, h * 0.72f, w * 0.16f, h * 0.1f}, 3, kGold);
    });
}

SpritePtr Q54_Art::pad() {
    return kit::paintedSprite("Q54_Pad", 120, 40, [](Painter& p, float w, float h) {
        p.roundedRect({0, h * 0.3f, w, h * 0.7f}, 8, Color::rgba8(90, 54, 28));
        // The striking plate overlaps the base by 6 pixels, from 12 to 18, so no gap shows between
        // them.
        p.roundedRect({w * 0.1f, 0, w * 0.8f, h * 0.45f}, 8, Color::rgba8(160, 100, 54));
    });
}

SpritePtr Q54_Art::bidCard() {
    return kit::paintedSprite("Q54_BidCard", 96, 96,
                 [](Painter& p, float w, float h) {
                     // The rim is the darker shape left visible around a white one inset by 4
                     // pixels; the inner radius is smaller to follow the outer curve.
                     p.roundedRect({0, 0, w, h}, 26, Color::rgba8(170, 150, 120));
                     p.roundedRect({4, 4, w - 8, h - 8}, 23, Color::white());
                 },
                 SpriteBorder{30, 30, 30, 30});
}

SpritePtr Q54_Art::crowd() {
    return kit::paintedSprite("Q54_Crowd", 540, 200, [](Painter& p, float w, float h) {
        // A fixed seed gives the same crowd each time it is painted.
        Rng rng(54);
        // Rows are painted from back to front, at 0.3, 0.58 and 0.86 of the height, each a little
        // lighter and covering the bodies behind it.
        for (int row = 0; row < 3; ++row) {
            const float y = h * (0.3f + 0.28f * static_cast<float>(row));
            const float shade = 0.1f + 0.05f * static_cast<float>(row);
            const Color c(shade, shade * 0.7f, shade * 0.8f, 1);
            for (int k = 0; k < 9; ++k) {
                // The middle row moves by 0.05 of the width, nearly half the 0.11 spacing, so its
                // heads fall between those of the other rows. The random shift of up to 6 pixels
                // breaks the regular pattern.
                const float x = w * (0.06f + 0.11f * static_cast<float>(k)) + (row % 2 ? w * 0.05f : 0) + rng.range(-6.0f, 6.0f);
                p.circle({x, y}, 22, c);
                // The body is as tall as the canvas, so its lower edge always falls outside the
                // picture.
                p.roundedRect({x - 34, y + 16, 68, h}, 26, c);
            }
        }
        // A few raised paddles.
        for (float x : {0.2f, 0.55f, 0.82f}) {
            p.line({w * x, h * 0.35f}, {w * x, h * 0.12f}, 5, Color::rgba8(90, 70, 50));
            p.circle({w * x, h * 0.1f}, 16, Color::rgba8(240, 230, 200));
        }
    });
}

SpritePtr Q54_Art::easel() {
    return kit::paintedSprite("Q54_Easel", 200, 200, [](Painter& p, float w, float h) {
        // All three legs start at the same top point. The middle one stops at 0.9 of the height,
        // which makes it look as if it stands further back.
        p.line({w * 0.5f, 0}, {w * 0.15f, h}, 12, kWood);
        p.line({w * 0.5f, 0}, {w * 0.85f, h}, 12, kWood);
        p.line({w * 0.5f, 0}, {w * 0.5f, h * 0.9f}, 10, Color::rgba8(100, 60, 34));
    });
}
