// Screen / world / viewport conversions of orthographic and perspective cameras.
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Checks a camera's conversions against hand-worked numbers on a 540 x 960 screen, then against
// their own inverses. Points carry their distance in front of the camera as z, and the inverse
// conversions need that z to find the way back. The last test covers a camera that fills part of
// the screen and the choice of main camera.
class Cameras : public qtest::EngineFixture {};

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Cameras, OrthographicMapsTheViewToTheScreen) {
    auto* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->transform()->setPosition({0, 0, -10});
    cam->orthographicSize = 5;
    // 540 x 960: half height 5 units -> 96 px per unit.
    expectNear(cam->worldToScreenPoint({0, 0, 0}), {270, 480, 10});
    // One unit right and two up at 96 px per unit: (366, 672).
    expectNear(cam->worldToScreenPoint({1, 2, 0}), {270 + 96, 480 + 192, 10});
    expectNear(cam->screenToWorldPoint({0, 0, 10}), {-5 * 540.0f / 960.0f, -5, 0});
    expectNear(cam->worldToViewportPoint({0, 5, 3}), {0.5f, 1, 13});
    for (Vec3 p : {Vec3{1.5f, -2, 0}, Vec3{-2.8f, 4.9f, 7}, Vec3{0.01f, 0, 100}}) {
        Vec3 s = cam->worldToScreenPoint(p);
        expectNear(cam->screenToWorldPoint(s), p);
        Vec3 v = cam->worldToViewportPoint(p);
        expectNear(cam->viewportToWorldPoint(v), p);
    }
    // Pixel 366 is 96 px right of the centre, so the ray starts at x = 1 and runs parallel to the
    // view axis.
    Ray r = cam->screenPointToRay({270 + 96, 480, 0});
    expectNear(r.direction, {0, 0, 1});
    EXPECT_NEAR(r.origin.x, 1, 1e-3f);
}

TEST_F(Cameras, PerspectiveRoundTripsWithDepth) {
    auto* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 60;
    cam->transform()->setPosition({1, 2, -10});
    cam->transform()->setEulerAngles({15, -20, 5});
    Vec3 fwd = cam->transform()->forward();
    // A point straight ahead lands at the screen centre with its distance as z.
    Vec3 ahead = cam->transform()->position() + fwd * 12;
    expectNear(cam->worldToScreenPoint(ahead), {270, 480, 12});
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -1, 5}, Vec3{-4, 6, 20}}) {
        Vec3 s = cam->worldToScreenPoint(p);
        // The checks below assume a point in front of the camera, so stop here if it is not.
        ASSERT_GT(s.z, 0);
        expectNear(cam->screenToWorldPoint(s), p, 2e-3f);
        Ray r = cam->screenPointToRay({s.x, s.y, 0});
        // The ray passes through the point.
        Vec3 toP = p - r.origin;
        // For unit vectors the cross product's length is the sine of the angle between them, near
        // 0 when they line up.
        Vec3 c = Vec3::cross(toP.normalized(), r.direction);
        EXPECT_LT(c.length(), 1e-3f);
    }
    // The top edge of the view at distance d is d * tan(30 deg) above the axis.
    Vec3 top = cam->viewportToWorldPoint({0.5f, 1, 10});
    Vec3 view = cam->worldToView(top);
    EXPECT_NEAR(view.y, 10 * std::tan(30 * kDeg2Rad), 1e-3f);
}

TEST_F(Cameras, ViewportRectAndMainCamera) {
    auto* a = GameObject::create("A")->addComponent<Camera>();
    auto* b = GameObject::create("B")->addComponent<Camera>();
    b->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    a->rect = {0.5f, 0, 0.5f, 0.5f};
    a->transform()->setPosition({0, 0, -10});
    Vec3 s = a->worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 540 * 0.75f, 1e-3f);
    EXPECT_NEAR(s.y, 960 * 0.25f, 1e-3f);
    // Viewport coordinates are relative to the camera's own rect, so screen point (405, 240) is
    // its middle.
    expectNear(a->screenToViewportPoint(s), {0.5f, 0.5f, 10});
    b->setEnabled(false);
    EXPECT_EQ(Camera::main(), a);
}

} // namespace
