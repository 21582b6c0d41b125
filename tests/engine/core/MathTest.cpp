// Colour conversions to and from hue, saturation and brightness, and the angle between two
// rotations.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

void expectColor(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(ColorHsv, KnownColoursGiveTheirHueSaturationAndBrightness) {
    struct Case {
        Color c;
        float h, s, v;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0, 1, 1},          {{0, 1, 0}, 1.0f / 3, 1, 1},   {{0, 0, 1}, 2.0f / 3, 1, 1},
        {{1, 1, 0}, 1.0f / 6, 1, 1},   {{1, 0, 1}, 5.0f / 6, 1, 1},   {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{0, 0, 0}, 0, 0, 0},          {{0.8f, 0.4f, 0.2f}, 20.0f / 360, 0.75f, 0.8f},
    };
    for (const Case& k : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(k.c, h, s, v);
        EXPECT_NEAR(h, k.h, 1e-5f);
        EXPECT_NEAR(s, k.s, 1e-5f);
        EXPECT_NEAR(v, k.v, 1e-5f);
        expectColor(Color::HSVToRGB(h, s, v), {k.c.r, k.c.g, k.c.b, 1});
    }
}

TEST(ColorHsv, HueWrapsAndAKeptSaturationAndBrightnessChangeOnlyTheHue) {
    expectColor(Color::HSVToRGB(1, 1, 1), {1, 0, 0});
    expectColor(Color::HSVToRGB(-2.0f / 3, 1, 1), {0, 1, 0});
    expectColor(Color::HSVToRGB(4.0f / 3, 1, 1), {0, 1, 0});
    // A muted green ring turned red keeps how muted and how bright it was.
    float h, s, v;
    Color::RGBToHSV({0.3f, 0.9f, 0.45f}, h, s, v);
    Color red = Color::HSVToRGB(0, s, v);
    float h2, s2, v2;
    Color::RGBToHSV(red, h2, s2, v2);
    EXPECT_NEAR(h2, 0, 1e-5f);
    EXPECT_NEAR(s2, s, 1e-5f);
    EXPECT_NEAR(v2, v, 1e-5f);
}

TEST(QuatAngle, TwiceTheArcCosineOfTheDotWithNearlyEqualRotationsAtZero) {
    EXPECT_FLOAT_EQ(Quat::angle(Quat::identity(), Quat::identity()), 0);
    EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::euler(0, 0, 90)), 90, 1e-3f);
    EXPECT_NEAR(Quat::angle(Quat::euler(0, 0, -90), Quat::euler(0, 0, 90)), 180, 1e-3f);
    EXPECT_NEAR(Quat::angle(Quat::euler(0, 0, 10), Quat::euler(0, 0, 350)), 20, 1e-3f);
    // q and -q are the same rotation.
    Quat q = Quat::euler(0, 0, 30), minusQ{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quat::angle(q, minusQ), 0, 1e-3f);
    // Within the cut the angle is 0, just outside it is not.
    EXPECT_FLOAT_EQ(Quat::angle(Quat::identity(), Quat::euler(0, 0, 0.1f)), 0);
    EXPECT_GT(Quat::angle(Quat::identity(), Quat::euler(0, 0, 0.3f)), 0.2f);
}

} // namespace
