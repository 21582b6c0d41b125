/*
 * Paints the game's pictures from simple shapes. Coordinates are fractions of the picture's width
 * W and height H, with y growing downwards, so a shape keeps its place if the pixel size changes.
 * Later shapes cover earlier ones, which makes the order of the calls part of the drawing. The
 * vehicles are white so that a tint can colour them, while the sign and the landscape carry their
 * own colours.
 */
#include "games/Highway_Control/Q59_Art.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

namespace {

using games::scene::ellipsePoints;

// A tyre ring with a separate hub dot, both scaled from r, so one radius sizes the whole wheel.
void wheel(Painter& p, Vec2 c, float r) {
    p.ring(c, r * 0.78f, r * 0.44f, Color::white());
    p.circle(c, r * 0.22f, Color::white());
}

} // namespace

// Each vehicle is seen from the side, facing right. The bus shares its case with default, so a
// value outside the enumeration still gets a picture.
SpritePtr Q59_Art::vehicleIcon(VEHICLE_TYPE type) {
    const Color w = Color::white();
    switch (type) {
    case VEHICLE_TYPE::CAR:
        return games::scene::paintedSprite("Q59Car", 192, 128, [&](Painter& p, float W, float H) {
            p.roundedRect({W * 0.06f, H * 0.44f, W * 0.88f, H * 0.26f}, H * 0.08f, w);
            // The cabin's foot at 0.46 H lies below the body's top at 0.44 H; the overlap keeps a
            // seam from showing between them.
            p.convex({{W * 0.24f, H * 0.46f}, {W * 0.34f, H * 0.22f}, {W * 0.68f, H * 0.22f}, {W * 0.8f, H * 0.46f}}, w);
            p.convex({{W * 0.3f, H * 0.44f}, {W * 0.37f, H * 0.28f}, {W * 0.49f, H * 0.28f}, {W * 0.49f, H * 0.44f}}, Color(1, 1, 1, 0.35f));
            p.convex({{W * 0.53f, H * 0.44f}, {W * 0.53f, H * 0.28f}, {W * 0.66f, H * 0.28f}, {W * 0.74f, H * 0.44f}}, Color(1, 1, 1, 0.35f));
            wheel(p, {W * 0.26f, H * 0.72f}, H * 0.13f);
            wheel(p, {W * 0.74f, H * 0.72f}, H * 0.13f);
        });
    case VEHICLE_TYPE::MOTORCYCLE:
        return games::scene::paintedSprite("Q59Motorcycle", 192, 128, [&](Painter& p, float W, float H) {
            wheel(p, {W * 0.24f, H * 0.7f}, H * 0.17f);
            wheel(p, {W * 0.76f, H * 0.7f}, H * 0.17f);
            // The frame starts at the rear wheel's centre and the fork two lines down ends at the
            // front wheel's centre, so moving a wheel means moving these ends too.
            p.line({W * 0.24f, H * 0.7f}, {W * 0.46f, H * 0.5f}, H * 0.07f, w);
            p.line({W * 0.46f, H * 0.5f}, {W * 0.7f, H * 0.5f}, H * 0.1f, w);
            p.line({W * 0.7f, H * 0.44f}, {W * 0.76f, H * 0.7f}, H * 0.06f, w);
            p.line({W * 0.66f, H * 0.34f}, {W * 0.74f, H * 0.42f}, H * 0.05f, w);
            // The rider.
            p.line({W * 0.5f, H * 0.44f}, {W * 0.56f, H * 0.22f}, H * 0.1f, w);
            p.line({W * 0.56f, H * 0.26f}, {W * 0.68f, H * 0.36f}, H * 0.06f, w);
            p.circle({W * 0.58f, H * 0.14f}, H * 0.08f, w);
        });
    case VEHICLE_TYPE::TRUCK:
        return games::scene::paintedSprite("Q59Truck", 192, 128, [&](Painter& p, float W, float H) {
            // The cargo box ends at 0.66 W and the cab starts at 0.68 W, which leaves a gap of
            // about 4 pixels at 192 wide. Both end at 0.66 H, so they stand level.
            p.roundedRect({W * 0.04f, H * 0.14f, W * 0.62f, H * 0.52f}, H * 0.04f, w);
            p.convex({{W * 0.68f, H * 0.66f}, {W * 0.68f, H * 0.26f}, {W * 0.84f, H * 0.26f}, {W * 0.96f, H * 0.46f}, {W * 0.96f, H * 0.66f}}, w);
            p.convex({{W * 0.72f, H * 0.44f}, {W * 0.72f, H * 0.32f}, {W * 0.83f, H * 0.32f}, {W * 0.9f, H * 0.44f}}, Color(1, 1, 1, 0.35f));
            wheel(p, {W * 0.18f, H * 0.76f}, H * 0.11f);
            wheel(p, {W * 0.42f, H * 0.76f}, H * 0.11f);
            wheel(p, {W * 0.82f, H * 0.76f}, H * 0.11f);
        });
    case VEHICLE_TYPE::BUS:
    default:
        return games::scene::paintedSprite("Q59Bus", 192, 128, [&](Painter& p, float W, float H) {
            p.roundedRect({W * 0.04f, H * 0.18f, W * 0.92f, H * 0.5f}, H * 0.08f, w);
            // Five windows, 0.15 W apart: the last starts at 0.69 W and ends at 0.80 W, just short
            // of the taller pane at 0.84 W. A sixth would run into it.
            for (int i = 0; i < 5; ++i)
                p.roundedRect({W * (0.09f + 0.15f * static_cast<float>(i)), H * 0.26f, W * 0.11f, H * 0.16f}, H * 0.02f,
                              Color(1, 1, 1, 0.35f));
            p.roundedRect({W * 0.84f, H * 0.26f, W * 0.08f, H * 0.3f}, H * 0.02f, Color(1, 1, 1, 0.35f));
            wheel(p, {W * 0.22f, H * 0.72f}, H * 0.12f);
            wheel(p, {W * 0.76f, H * 0.72f}, H * 0.12f);
        });
    }
}

SpritePtr Q59_Art::signBoard() {
    return games::scene::paintedSprite("Q59Sign", 192, 128, [](Painter& p, float W, float H) {
        p.roundedRect({0, 0, W, H}, H * 0.12f, Color::white());
        // The insets differ as fractions but match in pixels: 0.04 x 192 and 0.06 x 128 are both
        // 7.68, so the rim is equally wide on all sides.
        p.roundedRect({W * 0.04f, H * 0.06f, W * 0.92f, H * 0.88f}, H * 0.09f, Color::rgba8(28, 88, 170));
    });
}

SpritePtr Q59_Art::flash() {
    return games::scene::paintedSprite("Q59Flash", 128, 128, [](Painter& p, float W, float H) {
        // Painted from the faint outer disc to the solid star, so the light grows stronger towards
        // the middle.
        p.circle({W * 0.5f, H * 0.5f}, W * 0.48f, Color(1, 1, 1, 0.25f));
        p.circle({W * 0.5f, H * 0.5f}, W * 0.3f, Color(1, 1, 1, 0.6f));
        p.star({W * 0.5f, H * 0.5f}, W * 0.46f, W * 0.1f, 8, 0, Color::white());
    });
}

SpritePtr Q59_Art::hills() {
    return games::scene::paintedSprite("Q59Hills", 1024, 128, [](Painter& p, float W, float H) {
        // The far row. Centres run from -0.02 W to 1.0 W so that hills reach past both edges, and
        // i % 3 varies the height factor through 0.55, 0.65 and 0.75.
        for (int i = 0; i < 7; ++i)
            p.convex(ellipsePoints({W * (static_cast<float>(i) * 0.17f - 0.02f), H * 0.95f}, W * 0.13f, H * (0.55f + 0.1f * static_cast<float>(i % 3))),
                     Color::rgba8(120, 160, 150));
        // The nearer, greener row covers the feet of the far one. Its centres are 0.125 W apart
        // and each hill is 0.18 W wide, so neighbours overlap.
        for (int i = 0; i < 9; ++i)
            p.convex(ellipsePoints({W * (static_cast<float>(i) * 0.125f + 0.04f), H * 1.02f}, W * 0.09f, H * 0.42f), Color::rgba8(96, 150, 90));
        for (int i = 0; i < 26; ++i) {
            // The wrapped step scatters the trees without a random source, so the picture is the
            // same each time. Tree 7 stands at 921.9; tree 8 would be at 1053.6 and wraps to 29.6.
            const float x = std::fmod(static_cast<float>(i) * 131.7f, W);
            p.circle({x, H * 0.78f}, H * 0.07f, Color::rgba8(60, 112, 64));
            p.line({x, H * 0.8f}, {x, H * 0.9f}, 2, Color::rgba8(90, 70, 50));
        }
    });
}

SpritePtr Q59_Art::cloud() {
    return games::scene::paintedSprite("Q59Cloud", 256, 112, [](Painter& p, float W, float H) {
        const Color c(1, 1, 1, 0.92f);
        p.circle({W * 0.3f, H * 0.58f}, H * 0.3f, c);
        p.circle({W * 0.5f, H * 0.42f}, H * 0.38f, c);
        p.circle({W * 0.7f, H * 0.56f}, H * 0.3f, c);
        // The flat slab joins the three puffs and gives the cloud an even base.
        p.roundedRect({W * 0.12f, H * 0.55f, W * 0.76f, H * 0.33f}, H * 0.16f, c);
    });
}
