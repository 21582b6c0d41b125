/*
 * Paints the game's sprites in code, so their look is set by the numbers below. Each public method
 * hands paintedSprite a name, a pixel size and a function that draws on the Painter it is given.
 * Larger drawings are split into helpers that take their colours from a palette by service or boat
 * look. Shapes are laid down back to front, so the order of calls decides what stays visible. Most
 * coordinates are absolute pixels for the size given, so a new size needs new coordinates too.
 */
#include "games/Rurudi_Zurezudazo/RurudiZurezudazoArt.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "games/common/harbour/HarbourServiceIcons.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;
using Art = RurudiZurezudazoArt;
using games::scene::paintedSprite;

namespace {

// Multiplies the colour and keeps alpha. Factors below 1 darken and those above 1 lighten; nothing
// is clamped here, so a bright channel times 1.6 could pass 1.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel the share f of its way to white: at 0.6, a channel of 0.5 becomes 0.8. Alpha
// is kept.
Color tint(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }

// Side of the square canvas for service and power-up icons, whose coordinates are written for 128
// and don't follow this value.
constexpr int kIcon = 128;
const Color kInk = Color::rgba8(40, 44, 56);

// Two people side by side (head and shoulders).
void passengers(Painter& p, Color col) {
    // The bodies span 22 to 66 and 62 to 106, so they overlap by 4 pixels. The right one is
    // painted second and darker, which keeps the two apart when they share one colour.
    for (float x : {44.0f, 84.0f}) {
        const Color c = x < 60 ? col : shade(col, 0.8f);
        p.circle({x, 44}, 15, c);
        p.roundedRect(Rect(x - 22, 64, 44, 50), 18, c);
    }
}

// Repair, Battery and Oil are left to the shared harbour painter, so c plays no part in them. The
// other icons are built here from c, its shades and a few fixed colours.
void paintService(Painter& p, RequestType type) {
    const Color c = Art::serviceColor(type);
    switch (type) {
    case RequestType::Repair: games::harbour::paintServiceIcon(p, games::harbour::ShipService::Repair); break;
    case RequestType::Battery: games::harbour::paintServiceIcon(p, games::harbour::ShipService::Battery); break;
    case RequestType::Oil: games::harbour::paintServiceIcon(p, games::harbour::ShipService::Oil); break;
    case RequestType::Fuel:
        p.roundedRect(Rect(22, 24, 52, 88), 10, c);
        p.roundedRect(Rect(31, 34, 34, 24), 5, Color::white());
        p.roundedRect(Rect(16, 106, 64, 12), 4, shade(c, 0.7f));
        // The hose is three separate lines, each starting where the one before ends; moving a
        // joint means changing two calls.
        p.line({74, 44}, {96, 44}, 7, kInk);
        p.line({96, 44}, {100, 90}, 7, kInk);
        p.line({100, 90}, {88, 100}, 7, kInk);
        p.roundedRect(Rect(90, 28, 14, 22), 4, kInk);
        break;
    case RequestType::Cleaning:
        p.line({92, 12}, {62, 70}, 9, Color::rgba8(150, 100, 60));
        p.convex({{42, 66}, {82, 78}, {74, 116}, {22, 104}}, c);
        // Bristle lines join matching points on the brush's upper and lower edges, at shares 0.2,
        // 0.4, 0.6 and 0.8. The first, at 0.2, runs from (50, 68.4) to (32.4, 106.4). The edge
        // coordinates repeat the corners of the shape above, so both must change together.
        for (int i = 0; i < 4; ++i) {
            const float t = 0.2f + i * 0.2f;
            p.line({42 + (82 - 42) * t, 66 + 12 * t}, {22 + (74 - 22) * t, 104 + 12 * t}, 3, shade(c, 0.7f));
        }
        break;
    case RequestType::Food:
        // Concentric discs go from large to small: radii 40, 30 and 22 leave a coloured rim 10
        // wide and a white ring 8 wide. In the reverse order the first disc would hide the others.
        p.circle({64, 66}, 40, c);
        p.circle({64, 66}, 30, Color::white());
        p.circle({64, 66}, 22, tint(c, 0.6f));
        p.line({28, 20}, {28, 112}, 5, kInk);
        for (float x : {22.0f, 28.0f, 34.0f}) p.line({x, 20}, {x, 38}, 3, kInk);
        p.line({100, 20}, {100, 112}, 5, kInk);
        p.convex({{100, 20}, {108, 30}, {108, 60}, {100, 62}}, kInk);
        break;
    case RequestType::Water:
        games::harbour::paintDrop(p, {64, 82}, 30, c);
        p.arc({64, 82}, 19, 5, 200, 260, Color{1, 1, 1, 0.7f});
        break;
    case RequestType::Waste:
        p.convex({{32, 42}, {96, 42}, {88, 114}, {40, 114}}, c);
        p.roundedRect(Rect(24, 30, 80, 12), 4, shade(c, 0.75f));
        p.roundedRect(Rect(52, 18, 24, 14), 5, shade(c, 0.75f));
        for (float x : {52.0f, 64.0f, 76.0f}) p.line({x, 54}, {x, 102}, 5, tint(c, 0.45f));
        break;
    case RequestType::Security:
        p.convex({{64, 12}, {106, 26}, {102, 68}, {64, 116}, {26, 68}, {22, 26}}, c);
        p.line({44, 62}, {58, 78}, 9, Color::white());
        p.line({58, 78}, {86, 44}, 9, Color::white());
        break;
    case RequestType::Communication:
        p.convex({{64, 56}, {86, 114}, {42, 114}}, shade(c, 0.8f));
        p.line({64, 48}, {64, 112}, 7, c);
        p.circle({64, 42}, 9, c);
        // Two waves on each side of the mast. The left arcs mirror the right ones, since 180 minus
        // 40 is 140 and 180 plus 40 is 220.
        for (float r : {22.0f, 36.0f}) {
            p.arc({64, 42}, r, 6, -40, 40, c);
            p.arc({64, 42}, r, 6, 140, 220, c);
        }
        break;
    case RequestType::Emergency:
        // The white disc covers all but a ring 8 wide. Both bars of the cross are centred on (64,
        // 64), like the discs.
        p.circle({64, 64}, 52, c);
        p.circle({64, 64}, 44, Color::white());
        p.roundedRect(Rect(52, 28, 24, 72), 4, c);
        p.roundedRect(Rect(28, 52, 72, 24), 4, c);
        break;
    // The passenger types share one figure, so colour alone tells them apart.
    case RequestType::PassengerR:
    case RequestType::PassengerY:
    case RequestType::PassengerB:
        passengers(p, c);
        break;
    }
}

struct BoatColors {
    Color hull, deck, cabin, trim;
};

// One palette for each look. A look without a case falls through to the value-initialised palette
// at the end.
BoatColors boatColors(Art::BoatLook look) {
    switch (look) {
    case Art::BoatLook::Skiff: return {Color::rgba8(246, 246, 240), Color::rgba8(196, 150, 100), Color::rgba8(232, 84, 60), Color::rgba8(40, 110, 190)};
    case Art::BoatLook::Launch: return {Color::rgba8(250, 206, 60), Color::rgba8(236, 232, 220), Color::rgba8(60, 150, 220), Color::rgba8(40, 40, 46)};
    case Art::BoatLook::Fisher: return {Color::rgba8(60, 110, 200), Color::rgba8(210, 180, 130), Color::rgba8(250, 250, 246), Color::rgba8(230, 90, 60)};
    case Art::BoatLook::Tug: return {Color::rgba8(226, 92, 48), Color::rgba8(120, 126, 138), Color::rgba8(250, 244, 230), Color::rgba8(40, 40, 46)};
    case Art::BoatLook::Trawler: return {Color::rgba8(34, 150, 140), Color::rgba8(230, 220, 190), Color::rgba8(250, 250, 246), Color::rgba8(250, 190, 50)};
    case Art::BoatLook::Yacht: return {Color::rgba8(28, 38, 70), Color::rgba8(224, 196, 150), Color::rgba8(250, 250, 252), Color::rgba8(240, 196, 70)};
    case Art::BoatLook::PartyBoat: return {Color::rgba8(140, 70, 200), Color::rgba8(250, 236, 250), Color::rgba8(255, 200, 60), Color::rgba8(60, 210, 200)};
    }
    return {};
}

// The hull outline (stern at the top, bow pointing down), scaled into w x h.
std::vector<Vec2> hull(float w, float h, float inset) {
    // The inset moves all four sides inwards, so the same shape can be nested in itself. At 80 x
    // 160 with inset 1 it spans 1 to 79 across and 1 to 159 down; the sides stay straight to about
    // y 99, then narrow to the bow at (40, 159). The points go round in order and the shape has no
    // dents, as the convex fill needs.
    const float x0 = inset, x1 = w - inset, y0 = inset, y1 = h - inset;
    const float mid = w / 2;
    return {{x0 + 4, y0}, {x1 - 4, y0}, {x1, y0 + 10}, {x1, y0 + (y1 - y0) * 0.62f}, {mid, y1}, {x0, y0 + (y1 - y0) * 0.62f}, {x0, y0 + 10}};
}

void paintBoat(Painter& p, float w, float h, Art::BoatLook look) {
    const BoatColors c = boatColors(look);
    // Insets 1, 5 and 12 leave a dark outline about 4 pixels wide, then a band of hull colour
    // about 7 wide around the deck. Each smaller hull covers the middle of the one before.
    p.convex(hull(w, h, 1), shade(c.hull, 0.6f));
    p.convex(hull(w, h, 5), c.hull);
    p.convex(hull(w, h, 12), c.deck);
    const float mid = w / 2;
    // Fittings are placed sideways from the centre line but at fixed rows and sizes. Another
    // canvas size would stretch the hull and leave the cabins as they are.
    switch (look) {
    case Art::BoatLook::Skiff:
        p.roundedRect(Rect(mid - 20, 34, 40, 40), 8, c.cabin);
        p.roundedRect(Rect(mid - 14, 66, 28, 8), 3, Color::rgba8(170, 220, 250));
        p.line({mid - 24, 22}, {mid + 24, 22}, 4, shade(c.deck, 0.7f));
        break;
    case Art::BoatLook::Launch:
        p.roundedRect(Rect(mid - 22, 40, 44, 30), 10, c.cabin);
        p.roundedRect(Rect(mid - 16, 44, 32, 10), 4, Color::rgba8(170, 220, 250));
        for (float y : {86.0f, 104.0f}) p.line({mid - 22, y}, {mid + 22, y}, 5, shade(c.deck, 0.75f));
        break;
    case Art::BoatLook::Fisher:
        p.roundedRect(Rect(mid - 18, 26, 36, 30), 7, c.cabin);
        p.roundedRect(Rect(mid - 13, 48, 26, 7), 3, Color::rgba8(170, 220, 250));
        // The two loops draw a net: one set of lines falls by 6 pixels, the other rises by 6 over
        // the same rows. Each pair crosses on the centre line, at y 75, 87, 99 and 111.
        for (int i = 0; i < 4; ++i) p.line({mid - 20, 72.0f + i * 12}, {mid + 20, 78.0f + i * 12}, 2, shade(c.deck, 0.6f));
        for (int i = 0; i < 4; ++i) p.line({mid - 20, 78.0f + i * 12}, {mid + 20, 72.0f + i * 12}, 2, shade(c.deck, 0.6f));
        p.circle({mid + 14, 110}, 6, c.trim);
        break;
    case Art::BoatLook::Tug:
        p.roundedRect(Rect(mid - 24, 28, 48, 56), 10, c.cabin);
        p.roundedRect(Rect(mid - 18, 74, 36, 9), 3, Color::rgba8(170, 220, 250));
        p.circle({mid, 46}, 11, c.trim);
        // A factor above 1 lightens here: the trim's red of 40 becomes 64, enough to show against
        // the funnel's dark disc.
        p.circle({mid, 46}, 6, shade(c.trim, 1.6f));
        for (float y : {100.0f, 116.0f}) p.circle({mid, y}, 6, Color::rgba8(40, 40, 46));
        break;
    case Art::BoatLook::Trawler:
        p.roundedRect(Rect(mid - 22, 24, 44, 36), 8, c.cabin);
        p.roundedRect(Rect(mid - 16, 52, 32, 7), 3, Color::rgba8(170, 220, 250));
        p.line({mid, 64}, {mid, 120}, 5, shade(c.deck, 0.55f));
        p.line({mid - 22, 92}, {mid + 22, 92}, 4, shade(c.deck, 0.55f));
        p.roundedRect(Rect(mid - 18, 98, 36, 22), 6, c.trim);
        break;
    case Art::BoatLook::Yacht:
        p.roundedRect(Rect(mid - 22, 22, 44, 70), 20, c.cabin);
        p.roundedRect(Rect(mid - 16, 70, 32, 18), 9, Color::rgba8(60, 90, 130));
        // The rails stand 2 pixels inside the deck's edge and stop at y 96, just before the
        // 160-high deck starts to narrow at about 96.3. Longer rails would soon run over the hull
        // band.
        p.line({14, 24}, {14, 96}, 3, c.trim);
        p.line({w - 14, 24}, {w - 14, 96}, 3, c.trim);
        break;
    case Art::BoatLook::PartyBoat: {
        p.roundedRect(Rect(mid - 26, 22, 52, 80), 12, c.cabin);
        const Color flags[] = {Color::rgba8(240, 70, 90), Color::rgba8(60, 200, 230), Color::rgba8(120, 220, 90), Color::rgba8(250, 250, 250)};
        // Column is i % 4 and row is i / 4 in whole numbers, so i = 5 lands in column 1 of the
        // second row, at (mid - 7, 80). The colour follows the column, so both rows repeat the
        // same four.
        for (int i = 0; i < 8; ++i) p.circle({mid - 21 + (i % 4) * 14.0f, 36.0f + (i / 4) * 44.0f}, 5, flags[i % 4]);
        p.roundedRect(Rect(mid - 16, 54, 32, 20), 6, Color::rgba8(90, 40, 150));
        break;
    }
    }
}

} // namespace

// The services whose icons come from the shared harbour code take their colours from there as
// well, so a change there reaches both. The rest are set here, and paintService reads them back
// for its icons.
Color RurudiZurezudazoArt::serviceColor(RequestType type) {
    switch (type) {
    case RequestType::Repair: return games::harbour::serviceColor(games::harbour::ShipService::Repair);
    case RequestType::Battery: return games::harbour::serviceColor(games::harbour::ShipService::Battery);
    case RequestType::Oil: return games::harbour::serviceColor(games::harbour::ShipService::Oil);
    case RequestType::Fuel: return Color::rgba8(222, 60, 48);
    case RequestType::Cleaning: return Color::rgba8(236, 186, 60);
    case RequestType::Food: return Color::rgba8(242, 136, 40);
    case RequestType::Water: return Color::rgba8(40, 140, 232);
    case RequestType::Waste: return Color::rgba8(92, 128, 100);
    case RequestType::Security: return Color::rgba8(38, 66, 150);
    case RequestType::Communication: return Color::rgba8(140, 70, 196);
    case RequestType::Emergency: return Color::rgba8(222, 38, 50);
    case RequestType::PassengerR: return Color::rgba8(224, 60, 60);
    case RequestType::PassengerY: return Color::rgba8(236, 186, 30);
    case RequestType::PassengerB: return Color::rgba8(56, 108, 224);
    }
    // A value outside the enumerators gets the dark ink colour instead of running off the end of
    // the function.
    return kInk;
}

// The enum's number ends the sprite's name, giving each type a name of its own. The type is
// captured by value, so the painter doesn't depend on this call's parameter still existing.
SpritePtr RurudiZurezudazoArt::serviceIcon(RequestType type) {
    return paintedSprite("RurudiService" + std::to_string(static_cast<int>(type)), kIcon, kIcon,
                   [type](Painter& p, float, float) { paintService(p, type); });
}

// Named and sized like the service icons but with its own prefix, so power-up 0 and service 0
// don't share a name. A type without a case would leave the canvas unpainted.
SpritePtr RurudiZurezudazoArt::powerUpIcon(PowerUpType type) {
    return paintedSprite("RurudiPowerUp" + std::to_string(static_cast<int>(type)), kIcon, kIcon, [type](Painter& p, float, float) {
        switch (type) {
        case PowerUpType::Score:
            p.star({64, 66}, 58, 26, 5, 0, Color::rgba8(250, 196, 40));
            p.text("x2", {64, 70}, 40, Color::rgba8(120, 60, 10));
            break;
        case PowerUpType::Speed:
            // The bolt has inward corners, which one convex shape can't give, so it is made of two
            // triangles. They overlap between y 56 and 72 and share a colour, which hides the
            // join.
            p.convex({{78, 8}, {34, 72}, {62, 72}}, Color::rgba8(255, 150, 30));
            p.convex({{62, 56}, {94, 56}, {48, 120}}, Color::rgba8(255, 150, 30));
            break;
        case PowerUpType::Time:
            p.circle({64, 66}, 52, Color::rgba8(60, 190, 110));
            p.circle({64, 66}, 42, Color::white());
            p.line({64, 66}, {64, 36}, 8, kInk);
            p.line({64, 66}, {86, 78}, 8, kInk);
            p.roundedRect(Rect(54, 4, 20, 12), 4, Color::rgba8(60, 190, 110));
            break;
        case PowerUpType::Boat:
            p.convex({{14, 76}, {114, 76}, {96, 108}, {32, 108}}, Color::rgba8(140, 70, 200));
            p.roundedRect(Rect(38, 50, 52, 28), 8, Color::rgba8(255, 200, 60));
            p.line({64, 50}, {64, 10}, 5, kInk);
            p.convex({{66, 10}, {100, 20}, {66, 32}}, Color::rgba8(240, 70, 90));
            break;
        }
    });
}

// 80 x 160 is the size that the fixed rows in paintBoat are laid out for; the last fittings, on
// the Trawler and the Tug, end at y 120 and 122.
SpritePtr RurudiZurezudazoArt::boat(BoatLook look) {
    return paintedSprite("RurudiBoat" + std::to_string(static_cast<int>(look)), 80, 160,
                   [look](Painter& p, float w, float h) { paintBoat(p, w, h, look); });
}

// Radii 23 and 20 on one centre leave a dark rim 3 pixels wide.
SpritePtr RurudiZurezudazoArt::vipBadge() {
    return paintedSprite("RurudiVipBadge", 48, 48, [](Painter& p, float, float) {
        p.circle({24, 24}, 23, Color::rgba8(120, 80, 10));
        p.circle({24, 24}, 20, Color::rgba8(250, 206, 70));
        p.star({24, 25}, 15, 7, 5, 0, Color::white());
    });
}

// Has the same discs as the VIP badge, so the two match in size and differ by colour and emblem.
SpritePtr RurudiZurezudazoArt::eventBadge() {
    return paintedSprite("RurudiEventBadge", 48, 48, [](Painter& p, float, float) {
        p.circle({24, 24}, 23, Color::rgba8(70, 20, 110));
        p.circle({24, 24}, 20, Color::rgba8(60, 210, 200));
        p.convex({{14, 36}, {22, 12}, {36, 30}}, Color::rgba8(250, 250, 250));
        p.circle({34, 14}, 3.5f, Color::rgba8(240, 70, 90));
        p.circle({12, 20}, 3, Color::rgba8(255, 220, 60));
        p.circle({36, 38}, 3, Color::rgba8(240, 70, 90));
    });
}

// Only outlines are drawn, so the middle stays clear. The canvas is 32 pixels larger each way than
// a boat's, which leaves 16 on every side when both are centred at the same scale.
SpritePtr RurudiZurezudazoArt::selectionRing() {
    return paintedSprite("RurudiSelection", 112, 192, [](Painter& p, float w, float h) {
        p.roundedRectOutline(Rect(3, 3, w - 6, h - 6), 40, 9, Color{1, 0.92f, 0.3f, 0.95f});
        p.roundedRectOutline(Rect(12, 12, w - 24, h - 24), 32, 4, Color{1, 1, 1, 0.6f});
    });
}

SpritePtr RurudiZurezudazoArt::quay() {
    return paintedSprite(
        "RurudiQuay", 64, 64,
        [](Painter& p, float w, float h) {
            p.roundedRect(Rect(0, 0, w, h), 10, Color::rgba8(150, 146, 136));
            p.roundedRect(Rect(5, 5, w - 10, h - 10), 8, Color::rgba8(176, 172, 160));
        },
        {16, 16, 16, 16});
}

SpritePtr RurudiZurezudazoArt::pier() {
    return paintedSprite(
        "RurudiPier", 64, 64,
        [](Painter& p, float w, float h) {
            p.roundedRect(Rect(0, 0, w, h), 8, Color::rgba8(110, 74, 46));
            p.roundedRect(Rect(3, 3, w - 6, h - 6), 6, Color::rgba8(168, 120, 76));
            // Plank gaps fall at x 14, 26, 38 and 50; the next, 62, is past the limit of 58. They
            // stop 6 pixels from the top and bottom, clear of the 3-pixel dark border.
            for (float x = 14; x < w - 6; x += 12) p.line({x, 6}, {x, h - 6}, 2, Color::rgba8(130, 90, 56));
        },
        {14, 14, 14, 14});
}

SpritePtr RurudiZurezudazoArt::bollard() {
    return paintedSprite("RurudiBollard", 32, 32, [](Painter& p, float, float) {
        p.circle({16, 16}, 15, Color::rgba8(40, 42, 48));
        p.circle({16, 16}, 9, Color::rgba8(90, 94, 104));
    });
}

SpritePtr RurudiZurezudazoArt::craneBase() {
    return paintedSprite("RurudiCraneBase", 48, 48, [](Painter& p, float, float) {
        p.circle({24, 24}, 23, Color::rgba8(60, 60, 66));
        p.circle({24, 24}, 18, Color::rgba8(250, 192, 40));
        p.circle({24, 24}, 7, Color::rgba8(60, 60, 66));
    });
}

SpritePtr RurudiZurezudazoArt::craneArm() {
    return paintedSprite("RurudiCraneArm", 24, 128, [](Painter& p, float w, float h) {
        p.roundedRect(Rect(2, 0, w - 4, h - 22), 6, Color::rgba8(250, 192, 40));
        // Six braces start at y 12, 28, 44, 60, 76 and 92. The limit of h - 28 is 100, so the last
        // one ends at 102, still on the beam, which stops at 106.
        for (float y = 12; y < h - 28; y += 16) p.line({4, y}, {w - 4, y + 10}, 3, Color::rgba8(60, 60, 66));
        // The cable starts at y 104, under the beam's end, and reaches 116, past the hook's top at
        // 114, so no gap shows at either joint.
        p.line({w / 2, h - 24}, {w / 2, h - 12}, 2, Color::rgba8(60, 60, 66));
        // From 180 to 450 is 270 degrees, which leaves a quarter of the circle open as the hook's
        // mouth.
        p.arc({w / 2, h - 8}, 6, 3, 180, 450, Color::rgba8(60, 60, 66));
    });
}

SpritePtr RurudiZurezudazoArt::ripple() {
    // The arcs' centres, 20 and 44, lie equally far from the middle at 32, so the pair is
    // symmetrical.
    return paintedSprite("RurudiRipple", 64, 24, [](Painter& p, float, float) {
        p.arc({20, 22}, 14, 3, 30, 150, Color{1, 1, 1, 0.9f});
        p.arc({44, 22}, 14, 3, 30, 150, Color{1, 1, 1, 0.9f});
    });
}

SpritePtr RurudiZurezudazoArt::water() {
    return paintedSprite("RurudiWater", 16, 256, [](Painter& p, float, float) {
        p.gradient(Color::rgba8(54, 150, 200), Color::rgba8(22, 92, 150), true);
    });
}

// The number is part of the name as well as the picture, so berths 1 and 2 get separate names.
SpritePtr RurudiZurezudazoArt::berthNumber(int number) {
    return paintedSprite("RurudiBerth" + std::to_string(number), 48, 48, [number](Painter& p, float, float) {
        p.circle({24, 24}, 22, Color{1, 1, 1, 0.85f});
        p.text(std::to_string(number), {24, 25}, 30, Color::rgba8(40, 60, 90));
    });
}

SpritePtr RurudiZurezudazoArt::bubble() {
    return paintedSprite("RurudiBubble", 128, 128, [](Painter& p, float, float) {
        // The translucent disc is the shadow. Its top edge meets the white disc's at y 4, but it
        // reaches down to 128 against 124, so it shows mainly below. It has to be painted first.
        p.circle({64, 66}, 62, Color{0, 0, 0, 0.25f});
        p.circle({64, 64}, 60, Color::white());
    });
}

// Shadow and outer disc match the plain bubble's in place and size, so swapping the two sprites
// doesn't shift the outline. The inner disc leaves a darker rim 8 wide.
SpritePtr RurudiZurezudazoArt::waitingBubble() {
    return paintedSprite("RurudiWaitingBubble", 128, 128, [](Painter& p, float, float) {
        p.circle({64, 66}, 62, Color{0, 0, 0, 0.25f});
        p.circle({64, 64}, 60, Color::rgba8(46, 184, 92));
        p.circle({64, 64}, 52, Color::rgba8(70, 206, 112));
        p.text("GO", {64, 66}, 50, Color::white());
    });
}

// Both hands start at the dial's centre, (48, 50), which sits 2 pixels below the canvas's middle
// to make room for the button on top.
SpritePtr RurudiZurezudazoArt::clockIcon() {
    return paintedSprite("RurudiClock", 96, 96, [](Painter& p, float, float) {
        p.circle({48, 50}, 42, Color::white());
        p.circle({48, 50}, 34, Color::rgba8(30, 60, 100));
        p.line({48, 50}, {48, 26}, 7, Color::white());
        p.line({48, 50}, {66, 60}, 7, Color::white());
        p.roundedRect(Rect(40, 0, 16, 10), 3, Color::white());
    });
}

// Radii 44 and 36 leave a darker rim 8 wide, with 4 pixels of the canvas free around the coin.
SpritePtr RurudiZurezudazoArt::coinIcon() {
    return paintedSprite("RurudiCoin", 96, 96, [](Painter& p, float, float) {
        p.circle({48, 48}, 44, Color::rgba8(200, 140, 20));
        p.circle({48, 48}, 36, Color::rgba8(250, 200, 50));
        p.star({48, 50}, 24, 11, 5, 0, Color::rgba8(255, 236, 150));
    });
}

} // namespace Quorvel_RurudiZurezudazo
