/*
 * Paints the game's pictures from plain shapes, with no image files read here. Each picture
 * function hands painted() a key, a pixel size and a drawing lambda, and gets back a sprite. The
 * key names the finished picture, so whatever changes the drawing has to change the key too. The
 * single items and the ready burgers share layer(), topBun() and bottomBun(), so a change to one
 * of these shows in both. Coordinates are texture pixels with y growing downwards, and later
 * shapes cover earlier ones, so the order of calls inside a lambda is part of the picture.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_Art.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

// Takes ints so that callers can pass plain literals. The casts keep only the low eight bits, so
// each channel has to be within 0..255: 256 would turn into 0.
Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a));
}
// Scales the three colour channels and leaves alpha alone, so a factor below 1 darkens without
// making the colour more transparent.
Color shade(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// Puts the game's prefix before the key, which keeps it apart from other games' pictures. An id or
// state that the lambda captures belongs in the key as well, as in "Cup9" and "Cup10"; two
// drawings under one key would be taken for the same picture.
SpritePtr painted(const std::string& key, int w, int h, const std::function<void(Painter&, float, float)>& draw) {
    return kit::paintedSprite("Q31_" + key, w, h, draw);
}

void ellipse(Painter& p, Vec2 c, float rx, float ry, Color col) { p.convex(kit::ellipsePoints(c, rx, ry, 40), col); }

// A dome (upper half of an ellipse) from x0 to x1 with its flat side at y (texture y down).
void dome(Painter& p, float x0, float x1, float y, float height, Color col) {
    // The angle goes from 0 to pi in 24 steps, which gives 25 points: the first is (x0, y), the
    // thirteenth is the top at (cx, y - height) and the last is (x1, y). The flat side needs no
    // points of its own, as it is the edge that closes the polygon.
    std::vector<Vec2> pts;
    const float cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
    for (int i = 0; i <= 24; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 24;
        pts.push_back({cx - rx * std::cos(a), y - height * std::sin(a)});
    }
    p.convex(pts, col);
}

// One layer of a burger in the box r (texture pixels): what an ingredient looks like from the
// side. Layer heights differ a little so that a stack reads as its parts.
void layer(Painter& p, int id, Rect r) {
    // Shapes are placed around the middle line cy and mostly sized as fractions of the box, so the
    // same code serves the 72 pixel high supply item and the much flatter layer in a burger. The
    // few fixed insets, such as 2 or 6 pixels, do not scale.
    const float x0 = r.x, x1 = r.x + r.width, cy = r.y + r.height / 2, h = r.height;
    switch (id) {
    case 0: // patty
        p.roundedRect(Rect::minMax(x0 + 2, cy - h * 0.36f, x1 - 2, cy + h * 0.36f), h * 0.3f, rgb(110, 58, 34));
        for (int i = 0; i < 6; ++i) {
            const float x = x0 + r.width * (0.14f + 0.145f * static_cast<float>(i));
            p.circle({x, cy - h * 0.08f + (i % 2 ? 1.0f : -1.0f) * h * 0.1f}, h * 0.06f, rgb(150, 90, 60));
        }
        break;
    case 1: { // cheese: a slice with drips
        p.roundedRect(Rect::minMax(x0, cy - h * 0.18f, x1, cy + h * 0.08f), 3, rgb(252, 204, 40));
        // The drips start at cy, inside the slice that reaches down to cy + 0.08 h, so no gap
        // shows between the slice and a drip.
        p.convex({{x0 + r.width * 0.2f, cy}, {x0 + r.width * 0.34f, cy}, {x0 + r.width * 0.27f, cy + h * 0.36f}}, rgb(252, 204, 40));
        p.convex({{x0 + r.width * 0.62f, cy}, {x0 + r.width * 0.78f, cy}, {x0 + r.width * 0.7f, cy + h * 0.3f}}, rgb(252, 204, 40));
        break;
    }
    case 2: // lettuce: a wavy green leaf
        for (int i = 0; i < 7; ++i) {
            const float x = x0 + r.width * (0.08f + 0.14f * static_cast<float>(i));
            p.circle({x, cy + (i % 2 ? h * 0.06f : -h * 0.02f)}, h * 0.24f, i % 2 ? rgb(92, 178, 64) : rgb(122, 206, 80));
        }
        break;
    case 3: // tomato: two red slices with seeds
        for (int i = 0; i < 2; ++i) {
            const float c = x0 + r.width * (0.28f + 0.44f * static_cast<float>(i));
            p.roundedRect(Rect::minMax(c - r.width * 0.24f, cy - h * 0.2f, c + r.width * 0.24f, cy + h * 0.2f), h * 0.18f, rgb(222, 52, 44));
            for (int s = -1; s <= 1; ++s) p.circle({c + static_cast<float>(s) * r.width * 0.08f, cy}, h * 0.05f, rgb(252, 210, 120));
        }
        break;
    case 4: // onion: white rings edged in purple
        for (int i = 0; i < 3; ++i) {
            const float c = x0 + r.width * (0.2f + 0.3f * static_cast<float>(i));
            // The purple ellipse goes first and the smaller white one on top leaves its edge
            // visible. Neighbouring rings overlap a little: the first ends at 0.37 of the width
            // and the second starts at 0.33, just clear of the first one's white, which ends at
            // 0.32.
            ellipse(p, {c, cy}, r.width * 0.17f, h * 0.2f, rgb(168, 96, 182));
            ellipse(p, {c, cy}, r.width * 0.12f, h * 0.12f, rgb(246, 236, 248));
        }
        break;
    case 5: // pickles: green discs
        for (int i = 0; i < 4; ++i) {
            const float c = x0 + r.width * (0.14f + 0.24f * static_cast<float>(i));
            ellipse(p, {c, cy}, r.width * 0.12f, h * 0.2f, rgb(60, 120, 40));
            ellipse(p, {c, cy}, r.width * 0.08f, h * 0.12f, rgb(140, 190, 80));
        }
        break;
    case 6: // egg: white with a yolk
        ellipse(p, {x0 + r.width / 2, cy}, r.width * 0.46f, h * 0.26f, rgb(252, 252, 246));
        p.circle({x0 + r.width * 0.5f, cy - h * 0.04f}, h * 0.2f, rgb(252, 170, 20));
        break;
    case 7: // bacon: two wavy strips
        for (int s = 0; s < 2; ++s) {
            const float y = cy + (s == 0 ? -h * 0.12f : h * 0.14f);
            for (int i = 0; i < 8; ++i) {
                // Segments are 0.13 of the width long but only 0.115 apart, so they overlap and
                // hide the joints. The last one ends at 0.04 + 0.805 + 0.13 = 0.975, still inside
                // the box.
                const float xa = x0 + r.width * (0.04f + 0.115f * static_cast<float>(i)), xb = xa + r.width * 0.13f;
                // The sign flips with each segment, so one that ends at y + 0.05 h is followed by
                // one that starts there, and the strip zigzags without a break.
                const float dy = (i % 2 ? 1.0f : -1.0f) * h * 0.05f;
                p.line({xa, y + dy}, {xb, y - dy}, h * 0.16f, s ? rgb(196, 70, 64) : rgb(170, 48, 50));
                p.line({xa, y + dy}, {xb, y - dy}, h * 0.05f, rgb(246, 196, 176));
            }
        }
        break;
    // Id 8 comes here, and so does any other id without a case above, so an unexpected id still
    // gives a picture.
    default: // sauce: a red drizzle
        p.roundedRect(Rect::minMax(x0 + 6, cy - h * 0.12f, x1 - 6, cy + h * 0.1f), h * 0.1f, rgb(214, 36, 34));
        for (int i = 0; i < 4; ++i) {
            const float x = x0 + r.width * (0.18f + 0.22f * static_cast<float>(i));
            p.circle({x, cy + h * 0.14f}, h * 0.1f, rgb(214, 36, 34));
        }
        break;
    }
}

void topBun(Painter& p, int breadId, Rect r) {
    const Color c = Q31_Art::breadColor(breadId);
    // The dome's base is 4 pixels above the box's bottom and its top 2 pixels below the box's top.
    // The darker band drawn next covers that base.
    dome(p, r.x + 2, r.x + r.width - 2, r.y + r.height - 4, r.height - 6, c);
    p.roundedRect(Rect::minMax(r.x + 2, r.y + r.height - 12, r.x + r.width - 2, r.y + r.height), 6, shade(c, 0.85f));
    ellipse(p, {r.x + r.width * 0.36f, r.y + r.height * 0.34f}, r.width * 0.14f, r.height * 0.1f, Color::lerp(c, Color::white(), 0.35f));
    // The seed colour has to stand out from the bread: nearly white on 13, dark brown on 12 and
    // pale yellow otherwise. Bread 14 gets no seeds, so its value here is not used.
    const Color seed = breadId == 13 ? rgb(250, 250, 240) : breadId == 12 ? rgb(70, 44, 24) : rgb(252, 240, 200);
    const int seeds = breadId == 14 ? 0 : 7;
    for (int i = 0; i < seeds; ++i) {
        const float x = r.x + r.width * (0.2f + 0.1f * static_cast<float>(i));
        // The remainder spreads the seeds over three heights in turn, 0.35, 0.53 and 0.71 of the
        // box, while x moves steadily from 0.2 to 0.8 of the width.
        const float y = r.y + r.height * (0.35f + 0.18f * static_cast<float>(i % 3));
        ellipse(p, {x, y}, 4, 2.5f, seed);
    }
    if (breadId == 14) // the brioche's shine line
        p.arc({r.x + r.width / 2, r.y + r.height}, r.width * 0.34f, 4, 60, 120, Color::lerp(c, Color::white(), 0.5f));
}

void bottomBun(Painter& p, int breadId, Rect r) {
    const Color c = Q31_Art::breadColor(breadId);
    // The top quarter of the box stays empty; the bun fills the rest, and the darker strip below
    // marks its upper edge.
    p.roundedRect(Rect::minMax(r.x + 4, r.y + r.height * 0.25f, r.x + r.width - 4, r.y + r.height), r.height * 0.3f, c);
    p.roundedRect(Rect::minMax(r.x + 4, r.y + r.height * 0.25f, r.x + r.width - 4, r.y + r.height * 0.45f), 4, shade(c, 0.85f));
}

// Reads numbers until extraction fails, so the blank at the end of a recipe does no harm: "14 5 1
// " gives 14, 5, 1. Empty text gives an empty list, and text that is not a number ends the reading
// but keeps the ids before it.
std::vector<int> idsOf(std::string_view recipe) {
    std::vector<int> ids;
    std::istringstream in{std::string(recipe)};
    for (int id; in >> id;) ids.push_back(id);
    return ids;
}

} // namespace

Color Q31_Art::breadColor(int breadId) {
    switch (breadId) {
    case 11: return rgb(230, 160, 70);   // sesame
    case 12: return rgb(170, 110, 60);   // whole wheat
    case 13: return rgb(70, 64, 70);     // charcoal
    // Bread 14 has no case of its own and is coloured here, as is any id outside 11..13.
    default: return rgb(246, 190, 60);   // brioche
    }
}

// Takes a drink index, not an item id: cup 9 is index 0 and cup 10 is index 1. Any index other
// than 0 gives the orange colour.
Color Q31_Art::drinkColor(int index) { return index == 0 ? rgb(92, 48, 26) : rgb(255, 146, 28); }

// Cups and breads are picked out by their id ranges and everything else is painted as an
// ingredient layer. The canvas sizes repeat kCupSize and kItemSize from the header, so change them
// together.
SpritePtr Q31_Art::item(int id) {
    if (id >= 9 && id <= 10) {
        return painted("Cup" + std::to_string(id), 96, 128, [id](Painter& p, float w, float h) {
            p.convex({{6, 14}, {w - 6, 14}, {w - 16, h - 4}, {16, h - 4}}, rgb(240, 244, 250, 255));
            p.convex({{6, 14}, {w - 6, 14}, {w - 8, 24}, {8, 24}}, rgb(200, 208, 220));
            p.roundedRect({2, 4, w - 4, 12}, 5, rgb(230, 236, 244));
            p.line({w * 0.62f, 0}, {w * 0.56f, 14}, 5, rgb(230, 60, 70));
            const Color band = drinkColor(id - 9);
            // The band follows the cup's taper. The side runs from x = 6 at y = 14 to x = 16 at y
            // = 124, so it is near 10.5 at half height and near 12.6 at 0.68 of the height, which
            // the corners at 10 and 13 match closely.
            p.convex({{10, h * 0.5f}, {w - 10, h * 0.5f}, {w - 13, h * 0.68f}, {13, h * 0.68f}}, band);
            p.text(id == 9 ? "C" : "O", {w / 2, h * 0.59f}, 22, Color::white());
        });
    }
    // A bread's item picture is its top half only; the lower half comes from breadBottom().
    if (id >= 11 && id <= 14)
        return painted("Bread" + std::to_string(id), 132, 72, [id](Painter& p, float w, float h) { topBun(p, id, {0, 0, w, h}); });
    return painted("Ingredient" + std::to_string(id), 132, 72, [id](Painter& p, float w, float h) { layer(p, id, {0, 0, w, h}); });
}

SpritePtr Q31_Art::breadBottom(int breadId) {
    return painted("BreadBottom" + std::to_string(breadId), 132, 48,
                   [breadId](Painter& p, float w, float h) { bottomBun(p, breadId, {0, 0, w, h}); });
}

SpritePtr Q31_Art::cupFill() {
    return painted("CupFill", 96, 128, [](Painter& p, float w, float h) {
        // The canvas is the same size as the cup's, so both line up when laid over each other at
        // one position. The fill's corners lie 2 to 3 pixels inside the cup's sides.
        p.convex({{10, 26}, {w - 10, 26}, {w - 18, h - 8}, {18, h - 8}}, Color::white());
    });
}

SpritePtr Q31_Art::readyBurger(std::string_view recipe, int burgerId) {
    const std::vector<int> ids = idsOf(recipe);
    // The ids are captured by value, so the drawing does not depend on the recipe text staying
    // alive. The key holds only burgerId, so one id must always come with the same recipe.
    return painted("Burger" + std::to_string(burgerId), 150, 150, [ids](Painter& p, float w, float h) {
        // An empty recipe leaves the picture blank; without this return, front() would be called
        // on an empty list.
        if (ids.empty()) return;
        const int bread = ids.front();
        const int fillings = static_cast<int>(ids.size()) - 1;
        const float bunH = 40, bottomH = 26;
        // The fillings share 150 - 40 - 26 - 6 = 78 pixels, with at most 22 each. Two or three
        // fillings get 22, four get 19.5 and five get 15.6. The max() avoids a division by zero
        // when the recipe is bread alone.
        const float layerH = std::min(22.0f, (h - bunH - bottomH - 6) / static_cast<float>(std::max(1, fillings)));
        float y = h - bottomH - 2;
        bottomBun(p, bread, {4, y, w - 8, bottomH});
        // Fillings from the bottom of the stack up: the recipe lists them from the top down.
        for (int i = fillings; i >= 1; --i) {
            // y is the top of the stack so far, so it moves up before the layer is drawn. For "14
            // 5 1 " it starts at 122, then id 1 goes in at 100 and id 5 above it at 78.
            y -= layerH;
            // The box begins 4 pixels above the step and is 8 pixels taller than it, so
            // neighbouring boxes overlap and the layers sit close together.
            layer(p, ids[static_cast<size_t>(i)], {6, y - 4, w - 12, layerH + 8});
        }
        // The bun's box ends 6 pixels below the top of the stack, so the bun rests on the
        // uppermost filling. With five fillings y is 44 and the bun starts at 10, still inside the
        // picture.
        topBun(p, bread, {2, y - bunH + 6, w - 4, bunH});
    });
}

SpritePtr Q31_Art::drinkIndicator(int index) {
    return painted("DrinkIndicator" + std::to_string(index), 96, 96, [index](Painter& p, float w, float h) {
        // The index is the one drinkColor() takes, 0 or 1, so the indicator and the band on the
        // matching cup have the same colour.
        const Color c = drinkColor(index);
        p.convex({{18, 16}, {w - 18, 16}, {w - 26, h - 6}, {26, h - 6}}, Color::white());
        p.convex({{22, 30}, {w - 22, 30}, {w - 28, h - 10}, {28, h - 10}}, c);
        p.roundedRect({14, 8, w - 28, 10}, 4, rgb(220, 226, 236));
        p.line({w * 0.6f, 0}, {w * 0.55f, 14}, 5, rgb(230, 60, 70));
    });
}

SpritePtr Q31_Art::sky() {
    return painted("Sky", 270, 480, [](Painter& p, float w, float h) {
        p.gradient(rgb(14, 10, 40), rgb(52, 26, 86));
        // The fixed start value gives the same stars each time the sky is painted. The unsigned
        // arithmetic wraps by definition, so the overflow in the steps below is harmless.
        uint32_t s = 17;
        for (int i = 0; i < 70; ++i) {
            s = s * 1103515245u + 12345u;
            // The shift drops the lowest bits, which repeat in short cycles in a generator of this
            // kind. The remainder then gives 0 to 0.999 of the width.
            const float x = static_cast<float>((s >> 8) % 1000) / 1000.0f * w;
            s = s * 1103515245u + 12345u;
            const float y = static_cast<float>((s >> 8) % 1000) / 1000.0f * h;
            p.circle({x, y}, (i % 5 == 0) ? 1.4f : 0.8f, rgb(255, 255, 230, 200));
        }
    });
}

SpritePtr Q31_Art::planet(int index) {
    static const Color cols[4] = {rgb(230, 120, 80), rgb(110, 160, 240), rgb(180, 220, 120), rgb(210, 150, 230)};
    return painted("Planet" + std::to_string(index), 200, 200, [index](Painter& p, float w, float h) {
        // Colours repeat after four planets, so index 4 looks like index 0 in colour but keeps its
        // own key. The index must not be negative, since the remainder would then be negative too.
        const Color c = cols[index % 4];
        p.circle({w / 2, h / 2}, w * 0.34f, c);
        p.circle({w * 0.42f, h * 0.42f}, w * 0.1f, shade(c, 0.85f));
        p.circle({w * 0.6f, h * 0.6f}, w * 0.06f, shade(c, 0.85f));
        // Only planets with an even index get a ring.
        if (index % 2 == 0) {
            std::vector<Vec2> ring = kit::ellipsePoints({w / 2, h / 2}, w * 0.48f, h * 0.12f, 40, -18);
            // The ring is drawn as separate lines because a filled polygon would cover the planet.
            // Writing the test as i + 1 < size keeps it correct for an empty list, where size - 1
            // would wrap around.
            for (size_t i = 0; i + 1 < ring.size(); ++i) p.line(ring[i], ring[i + 1], 4, rgb(250, 230, 170, 220));
        }
    });
}

SpritePtr Q31_Art::kitchenWall() {
    return painted("KitchenWall", 216, 264, [](Painter& p, float w, float h) {
        p.gradient(rgb(70, 86, 112), rgb(46, 56, 78));
        // Both loops skip the outer edges and draw only the inner joints: six rows of 44 pixels
        // and five columns of 43.2, so the tiles come out almost square.
        for (int i = 1; i < 6; ++i) p.line({0, h * static_cast<float>(i) / 6}, {w, h * static_cast<float>(i) / 6}, 1, rgb(90, 106, 134));
        for (int i = 1; i < 5; ++i) p.line({w * static_cast<float>(i) / 5, 0}, {w * static_cast<float>(i) / 5, h}, 1, rgb(90, 106, 134));
    });
}

SpritePtr Q31_Art::boothFront() {
    return painted("BoothFront", 540, 60, [](Painter& p, float w, float h) {
        // The awning: red and white stripes with a scalloped edge.
        for (int i = 0; i < 18; ++i) {
            const Color c = i % 2 ? rgb(250, 246, 240) : rgb(226, 58, 64);
            // Each stripe's right edge is computed just as the next one's left edge, so the 30
            // pixel stripes meet without gaps.
            const float x0 = w * static_cast<float>(i) / 18, x1 = w * static_cast<float>(i + 1) / 18;
            p.convex({{x0, 0}, {x1, 0}, {x1, h * 0.7f}, {x0, h * 0.7f}}, c);
            // The circle is centred on the stripe's lower edge at y = 42 with a radius of 15, so
            // half of it hangs below as the scallop and ends at 57, within the 60 pixel picture.
            p.circle({(x0 + x1) / 2, h * 0.7f}, (x1 - x0) / 2, c);
        }
    });
}

SpritePtr Q31_Art::window() {
    return painted("Window", 150, 100, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 14, rgb(200, 210, 226));
        p.roundedRect({8, 8, w - 16, h - 16}, 10, rgb(36, 44, 64));
        // The sill starts at y = 62 and is 38 - 8 = 30 high, so it ends at 92, level with the dark
        // opening's lower edge.
        p.roundedRect({8, h * 0.62f, w - 16, h * 0.38f - 8}, 6, rgb(176, 186, 204));
    });
}

// Both states have the same canvas and the same bin body, and only the lid differs, so swapping
// the sprites does not make the bin jump.
SpritePtr Q31_Art::trash(bool open) {
    return painted(open ? "TrashOpen" : "TrashClosed", 140, 170, [open](Painter& p, float w, float h) {
        p.convex({{16, 40}, {w - 16, 40}, {w - 26, h - 4}, {26, h - 4}}, rgb(96, 120, 110));
        for (int i = 0; i < 3; ++i) {
            const float x = w * (0.34f + 0.16f * static_cast<float>(i));
            p.line({x, 56}, {x + (static_cast<float>(i) - 1) * 4, h - 18}, 5, rgb(70, 92, 84));
        }
        if (open) {
            p.convex({{4, 30}, {26, 2}, {w - 40, -20 + 22}, {w - 60, 30}}, rgb(120, 146, 136));
        } else {
            p.roundedRect({8, 24, w - 16, 18}, 6, rgb(120, 146, 136));
            p.roundedRect({w / 2 - 16, 14, 32, 12}, 5, rgb(120, 146, 136));
        }
    });
}

SpritePtr Q31_Art::drinkMachine() {
    return painted("DrinkMachine", 220, 360, [](Painter& p, float w, float h) {
        // The body with its label, the nozzle, the recess the cup stands in, the drip tray.
        p.roundedRect({0, 0, w, h}, 20, rgb(150, 38, 48));
        p.roundedRect({0, 0, w, h * 0.42f}, 20, rgb(200, 56, 66));
        p.roundedRect({16, 16, w - 32, h * 0.24f}, 12, rgb(250, 238, 220));
        p.text("SODA", {w / 2, 16 + h * 0.12f}, 44, rgb(196, 54, 64));
        p.roundedRect({16, h * 0.46f, w - 32, h * 0.47f}, 14, rgb(60, 24, 34));
        // The nozzle is drawn after the recess and reaches from 0.4 to 0.48 of the height, so its
        // tip hangs into the recess, which begins at 0.46.
        p.roundedRect({w / 2 - 18, h * 0.4f, 36, h * 0.08f}, 6, rgb(170, 178, 192));
        // The tray starts at 0.91 of the height and covers the recess's lower edge at 0.93.
        p.roundedRect({10, h * 0.91f, w - 20, h * 0.06f}, 6, rgb(170, 178, 192));
        for (int i = 0; i < 6; ++i)
            p.line({30 + static_cast<float>(i) * 32, h * 0.925f}, {40 + static_cast<float>(i) * 32, h * 0.955f}, 3, rgb(120, 128, 144));
    });
}

SpritePtr Q31_Art::pour() {
    return painted("Pour", 24, 120, [](Painter& p, float w, float h) { p.roundedRect({4, 0, w - 8, h}, 7, Color::white()); });
}

SpritePtr Q31_Art::cupHolder() {
    return painted("CupHolder", 170, 40, [](Painter& p, float w, float h) {
        p.roundedRect({0, h * 0.3f, w, h * 0.7f}, 10, rgb(150, 160, 176));
        for (int i = 0; i < 5; ++i) p.line({20 + static_cast<float>(i) * 32, h * 0.45f}, {30 + static_cast<float>(i) * 32, h * 0.85f}, 3, rgb(110, 120, 136));
    });
}

SpritePtr Q31_Art::plate() {
    return painted("Plate", 200, 80, [](Painter& p, float w, float h) {
        // This darker ellipse lies 4 pixels lower than the plate drawn over it, so only a rim
        // shows below as the plate's thickness.
        ellipse(p, {w / 2, h / 2 + 4}, w * 0.48f, h * 0.4f, rgb(186, 196, 212));
        ellipse(p, {w / 2, h / 2}, w * 0.48f, h * 0.4f, rgb(246, 248, 252));
        ellipse(p, {w / 2, h / 2}, w * 0.32f, h * 0.24f, rgb(226, 232, 240));
    });
}

SpritePtr Q31_Art::slot() {
    return painted("Slot", 124, 124, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 20, rgb(28, 34, 50, 230));
        p.roundedRectOutline({2, 2, w - 4, h - 4}, 18, 3, rgb(96, 110, 140));
    });
}

SpritePtr Q31_Art::monitor() {
    return painted("Monitor", 260, 230, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 20, rgb(40, 44, 56));
        p.roundedRect({12, 12, w - 24, h - 24}, 12, rgb(16, 40, 36));
    });
}

SpritePtr Q31_Art::coverHalf(bool top) {
    return painted(top ? "CoverTop" : "CoverBottom", 270, 240, [top](Painter& p, float w, float h) {
        const Color bun = rgb(232, 160, 66);
        if (top) {
            dome(p, 0, w, h, h * 0.9f, bun);
            p.roundedRect({0, h - 24, w, 24}, 6, shade(bun, 0.82f));
            for (int i = 0; i < 14; ++i) {
                const float x = w * (0.14f + 0.055f * static_cast<float>(i));
                // The last term lowers seeds towards the sides so that they follow the dome. The
                // first seed, at x = 37.8, is 97.2 from the middle and moves down by about 29,
                // from y = 72 to 101; the dome's edge there is near 90, so the seed stays on the
                // bun.
                const float y = h * (0.3f + 0.12f * static_cast<float>(i % 4)) + std::fabs(x - w / 2) * 0.3f;
                ellipse(p, {x, y}, 6, 3.5f, rgb(252, 242, 206));
            }
        } else {
            // Lettuce, patty and the bottom bun.
            for (int i = 0; i < 10; ++i) p.circle({w * (0.05f + 0.1f * static_cast<float>(i)), 14}, 16, rgb(104, 192, 70));
            // Drawn over the lettuce circles, which reach down to y = 30, so that only their upper
            // parts show as a wavy edge. The patty ends at 74 and the bun starts at 70, which
            // closes the seam.
            p.roundedRect({0, 18, w, 56}, 26, rgb(110, 58, 34));
            p.roundedRect({0, 70, w, h - 70}, 36, bun);
            p.roundedRect({0, 70, w, 18}, 6, shade(bun, 0.82f));
        }
    });
}

SpritePtr Q31_Art::sign() {
    return painted("Sign", 360, 120, [](Painter& p, float w, float h) {
        p.roundedRect({0, 0, w, h}, 24, Color::white());
        p.roundedRect({10, 10, w - 20, h - 20}, 18, rgb(40, 30, 60));
    });
}

SpritePtr Q31_Art::ring() {
    return painted("Ring", 200, 200, [](Painter& p, float w, float h) {
        p.ring({w / 2, h / 2}, w * 0.44f, 10, rgb(255, 220, 120));
        for (int i = 0; i < 12; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 12;
            // The dots sit on the ring's own radius, 30 degrees apart. An even count keeps the two
            // colours alternating where the circle closes, and 88 + 8 = 96 pixels from the centre
            // stays within the 100 available.
            p.circle({w / 2 + std::cos(a) * w * 0.44f, h / 2 + std::sin(a) * h * 0.44f}, 8, i % 2 ? rgb(255, 120, 120) : rgb(120, 220, 255));
        }
    });
}

SpritePtr Q31_Art::star() {
    return painted("Star", 80, 80, [](Painter& p, float w, float h) { p.star({w / 2, h / 2}, w * 0.46f, w * 0.2f, 5, -90, Color::white()); });
}
