/*
 * Paints the pictures of the maze game from simple shapes. A pose function lists ellipses on a 160
 * by 160 canvas whose y grows downwards, drawFigure lays them down with a common rim, and the pose
 * then puts eyes and other details on top. frames pairs a pose with the frame numbers 0 and 1,
 * which move only the feet or legs. Apart from stunStar, the public methods keep their sprites in
 * function-local statics, built on the first call and shared by later ones.
 */
#include "games/Rodada_Dovo/Q27_Art.h"

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/SpriteFactory.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using games::scene::paintedSprite;
using Q27::eQ27Picture;

namespace {

// A filled ellipse, turned by rotationDeg.
void ellipse(Painter& p, Vec2 c, float rx, float ry, Color col, float rotationDeg = 0) {
    p.convex(games::scene::ellipsePoints(c, rx, ry, 48, rotationDeg), col);
}

constexpr int kFigurePixels = 160;  // 1.6 world units at 100 pixels to the unit

// An ellipse of a figure; outlined ones get a dark rim drawn under every fill.
struct Blob {
    Vec2 c;
    float rx, ry;
    Color fill;
    float rotation = 0;
    bool outlined = true;
};

// All rims go down before the first fill, so the dark line shows only around the joined
// silhouette; drawing blob by blob would cut lines across the body where parts overlap. Fills
// follow list order, so a later blob covers an earlier one.
void drawFigure(Painter& p, const std::vector<Blob>& blobs, Color outline, float rim = 4.5f) {
    for (const Blob& b : blobs)
        if (b.outlined) ellipse(p, b.c, b.rx + rim, b.ry + rim, outline, b.rotation);
    for (const Blob& b : blobs) ellipse(p, b.c, b.rx, b.ry, b.fill, b.rotation);
}

// --- The rabbit ----------------------------------------------------------------------------

const Color kFur = Color::rgba8(240, 236, 228), kFurShade = Color::rgba8(212, 204, 194), kEarPink = Color::rgba8(242, 168, 182);
const Color kRabbitLine = Color::rgba8(74, 62, 58), kEye = Color::rgba8(36, 28, 30), kNose = Color::rgba8(226, 112, 138);

void rabbitSide(Painter& p, int f) {
    // Frame 1 moves both feet 8 pixels forward and lifts the front one: it goes from (100, 130) to
    // (108, 126.8), as a smaller y is higher.
    const float k = f ? 8 : 0;
    drawFigure(p,
               {{{52 + k, 128}, 18, 8, kFurShade},
                {{100 + k, 130 - k * 0.4f}, 9, 7, kFurShade},
                {{72, 102}, 40, 28, kFur},
                {{31, 94}, 12, 12, Color::white()},
                {{98, 34}, 8, 24, kFur, -12},
                {{113, 32}, 8, 24, kFur, 14},
                {{112, 72}, 24, 22, kFur}},
               kRabbitLine);
    // The pink of each ear repeats the angle of its ear in the list above, -12 and 14, with the
    // centre 2 pixels lower. Change the two together, or the pink slips out of the ear.
    ellipse(p, {98, 36}, 3.5f, 15, kEarPink, -12);
    ellipse(p, {113, 34}, 3.5f, 15, kEarPink, 14);
    p.circle({122, 68}, 4.5f, kEye);
    p.circle({123.5f, 66.5f}, 1.5f, Color::white());
    p.circle({135, 77}, 4, kNose);
    ellipse(p, {72, 110}, 26, 12, kFurShade);
}

// The feet take turns: one rests at y 139 while the other is raised to 134, and the next frame
// swaps them. Front and back poses call this before drawing the body, which then covers the tops
// of the feet.
void rabbitFeet(Painter& p, int f) {
    drawFigure(p, {{{62, f ? 134.0f : 139.0f}, 13, 7, kFurShade}, {{98, f ? 139.0f : 134.0f}, 13, 7, kFurShade}}, kRabbitLine);
}

void rabbitFront(Painter& p, int f) {
    rabbitFeet(p, f);
    drawFigure(p,
               {{{80, 108}, 32, 29, kFur},
                {{67, 27}, 8, 24, kFur, -8},
                {{93, 27}, 8, 24, kFur, 8},
                {{80, 68}, 27, 24, kFur}},
               kRabbitLine);
    ellipse(p, {80, 114}, 18, 16, Color::white());
    ellipse(p, {67, 29}, 3.5f, 15, kEarPink, -8);
    ellipse(p, {93, 29}, 3.5f, 15, kEarPink, 8);
    p.circle({70, 64}, 4.5f, kEye);
    p.circle({90, 64}, 4.5f, kEye);
    p.circle({71.5f, 62.5f}, 1.5f, Color::white());
    p.circle({91.5f, 62.5f}, 1.5f, Color::white());
    p.circle({80, 75}, 4, kNose);
    p.line({80, 79}, {80, 84}, 2, kRabbitLine);
}

void rabbitBack(Painter& p, int f) {
    rabbitFeet(p, f);
    drawFigure(p,
               {{{80, 106}, 32, 29, kFur},
                {{67, 27}, 8, 24, kFur, -8},
                {{93, 27}, 8, 24, kFur, 8},
                {{80, 68}, 26, 24, kFur}},
               kRabbitLine);
    ellipse(p, {80, 96}, 20, 14, kFurShade);
    // The tail needs a drawFigure call of its own, after the body. In the body's list its rim
    // would be painted before the body's fill and vanish under it wherever the two overlap.
    drawFigure(p, {{{80, 124}, 12, 11, Color::white()}}, kRabbitLine, 3);
}

// --- The tortoise --------------------------------------------------------------------------

const Color kShell = Color::rgba8(78, 156, 74), kShellDark = Color::rgba8(46, 106, 50), kRim = Color::rgba8(150, 112, 58);
const Color kSkin = Color::rgba8(200, 182, 100), kTortoiseLine = Color::rgba8(40, 52, 30);

// Call this after drawFigure, since the shell's fill would hide marks drawn earlier.
void shellPattern(Painter& p, const std::vector<Vec2>& at, float r) {
    for (Vec2 c : at) p.polygon(c, r, 6, 30, kShellDark);
}

void tortoiseSide(Painter& p, int f) {
    // In frame 1 the legs draw together, from x 50 and 104 to 57 and 97. The rim and shell come
    // last in the list and cover the tops of the legs, so the legs seem to come out from under
    // them.
    const float a = f ? 7 : 0;
    drawFigure(p,
               {{{50 + a, 116}, 10, 14, kSkin},
                {{104 - a, 118}, 10, 14, kSkin},
                {{24, 106}, 9, 5, kSkin},
                {{133, 98}, 18, 14, kSkin},
                {{78, 106}, 54, 11, kRim},
                {{78, 88}, 50, 32, kShell}},
               kTortoiseLine);
    shellPattern(p, {{56, 86}, {80, 78}, {104, 88}, {80, 100}}, 10);
    p.circle({140, 93}, 3.5f, kEye);
    p.line({138, 104}, {148, 103}, 2, kTortoiseLine);
}

// The head is last in the list so that it lies over the shell's lower edge: it spans y 98 to 130,
// while the shell ends at 116. The feet alternate between y 118 and 126.
void tortoiseFront(Painter& p, int f) {
    drawFigure(p,
               {{{36, f ? 118.0f : 126.0f}, 14, 10, kSkin},
                {{124, f ? 126.0f : 118.0f}, 14, 10, kSkin},
                {{80, 104}, 56, 13, kRim},
                {{80, 78}, 52, 38, kShell},
                {{80, 114}, 18, 16, kSkin}},
               kTortoiseLine);
    shellPattern(p, {{80, 66}, {56, 78}, {104, 78}}, 11);
    p.circle({73, 110}, 3.5f, kEye);
    p.circle({87, 110}, 3.5f, kEye);
    p.line({74, 121}, {86, 121}, 2, kTortoiseLine);
}

// The tail comes before the rim, which hides its upper half: the rim ends at y 132, the tail at
// 141.
void tortoiseBack(Painter& p, int f) {
    drawFigure(p,
               {{{40, f ? 116.0f : 124.0f}, 12, 10, kSkin},
                {{120, f ? 124.0f : 116.0f}, 12, 10, kSkin},
                {{80, 132}, 6, 9, kSkin},
                {{80, 86}, 56, 46, kRim},
                {{80, 84}, 52, 42, kShell}},
               kTortoiseLine);
    shellPattern(p, {{80, 82}, {56, 68}, {104, 68}, {56, 98}, {104, 98}}, 11);
    // A disc of shell colour inside the middle mark, radius 8 against 11, leaves only the mark's
    // border showing.
    ellipse(p, {80, 82}, 8, 8, kShell);
}

using Painting = void (*)(Painter&, int);

// Each frame gets a name of its own, such as Q27_RabbitSide0 and Q27_RabbitSide1. The lambda
// captures paint and f by value, so it does not depend on the loop variable.
Q27_Art::Frames frames(const char* name, Painting paint) {
    Q27_Art::Frames out;
    for (int f = 0; f < 2; ++f)
        out[static_cast<size_t>(f)] = paintedSprite(std::string("Q27_") + name + std::to_string(f), kFigurePixels, kFigurePixels,
                                                    [paint, f](Painter& p, float, float) { paint(p, f); });
    return out;
}

int index(eQ27Picture picture) { return static_cast<int>(picture); }

} // namespace

const Q27_Art::Frames& Q27_Art::rabbit(eQ27Picture picture) {
    // The order here must follow the numeric values of eQ27Picture, because the value is used
    // directly as an index, without a range check. The array is static, so the returned reference
    // stays valid after the call.
    static const std::array<Frames, 3> all{frames("RabbitSide", rabbitSide), frames("RabbitBack", rabbitBack),
                                           frames("RabbitFront", rabbitFront)};
    return all[static_cast<size_t>(index(picture))];
}

const Q27_Art::Frames& Q27_Art::tortoise(eQ27Picture picture) {
    static const std::array<Frames, 3> all{frames("TortoiseSide", tortoiseSide), frames("TortoiseBack", tortoiseBack),
                                           frames("TortoiseFront", tortoiseFront)};
    return all[static_cast<size_t>(index(picture))];
}

SpritePtr Q27_Art::carrot() {
    static const SpritePtr s = paintedSprite("Q27_Carrot", 128, 128, [](Painter& p, float, float) {
        p.circle({64, 64}, 60, Color::rgba8(255, 236, 150, 235));
        p.ring({64, 64}, 58, 5, Color::rgba8(236, 164, 40));
        const Color leaf = Color::rgba8(64, 160, 60), line = Color::rgba8(110, 50, 20);
        ellipse(p, {53, 34}, 6, 17, leaf, -28);
        ellipse(p, {64, 28}, 6, 19, leaf, 0);
        ellipse(p, {75, 34}, 6, 17, leaf, 28);
        // The leaves are already drawn, so the root covers their lower ends. The dark triangle
        // comes first and the smaller orange one leaves its edge visible as an outline.
        p.convex({{42, 42}, {86, 42}, {64, 114}}, line);
        p.convex({{46, 45}, {82, 45}, {64, 107}}, Color::rgba8(244, 132, 36));
        // The left end of each groove moves right as the root narrows: x is 55.2 at y 58, 56 at 74
        // and 56.8 at 90.
        for (float y : {58.0f, 74.0f, 90.0f}) p.line({58 - (114 - y) * 0.05f, y}, {68, y + 3}, 2.5f, Color::rgba8(196, 92, 20));
    });
    return s;
}

SpritePtr Q27_Art::floorTile() {
    static const SpritePtr s = paintedSprite("Q27_Floor", 100, 100, [](Painter& p, float, float) {
        p.roundedRect({0, 0, 100, 100}, 6, Color::rgba8(170, 212, 124));
        // The lighter square is inset by 5 pixels on each side, which leaves the darker one as a
        // border.
        p.roundedRect({5, 5, 90, 90}, 6, Color::rgba8(182, 222, 136));
        for (Vec2 d : {Vec2{26, 30}, Vec2{70, 22}, Vec2{52, 62}, Vec2{20, 78}, Vec2{80, 72}})
            p.circle(d, 2.5f, Color::rgba8(150, 196, 108));
    });
    return s;
}

SpritePtr Q27_Art::upMarker() {
    static const SpritePtr s = paintedSprite("Q27_UpMarker", 100, 100, [](Painter& p, float, float) {
        p.circle({50, 50}, 46, Color::rgba8(30, 60, 34, 210));
        p.convex({{50, 14}, {84, 56}, {16, 56}}, Color::rgba8(255, 214, 64));
        // The shaft starts at y 50, above the base of the arrowhead at 56, so the two overlap
        // without a gap.
        p.roundedRect({38, 50, 24, 36}, 4, Color::rgba8(255, 214, 64));
    });
    return s;
}

SpritePtr Q27_Art::stunStar() { return SpriteFactory::star(64, 5, Color::rgba8(255, 226, 70)); }
