/*
 * Places nine screen anchors in the world through an orthographic camera and compares them with
 * points worked out by hand. The fixture publishes the camera through the UI manager seam's
 * fallback, then creates the anchor manager and its markers. The tests change the window size, the
 * camera or the debug switch and ask the manager again. Window size and fallback are static state
 * shared between tests, so a test should set what it relies on.
 */
#include <array>

#include "core/QManagers.h"
#include "core/anchors/QAnchorManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AnchorTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fallback is static and may still hold a camera from an earlier test, so it is reset
        // before this test's camera goes in.
        Seam<IQUIManager>::resetFallback();
        auto* camGo = GameObject::create("Main Camera");
        cam = camGo->addComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        // The camera stands away from the origin on purpose: a calculation that forgot its
        // position would be wrong by 3 and 2 units.
        camGo->transform()->setPosition({3, 2, -10});
        Seam<IQUIManager>::fallback().mainCamera = cam;
        anchors = GameObject::create("QAnchorManager")->addComponent<QAnchorManager>();
        anchors->createMarkers();
        step();
    }
    // The world point of a screen point, worked out by hand for the orthographic camera.
    Vec2 expected(float sx, float sy, float w, float h) const {
        // The orthographic size is half the visible height, so 10 units span h pixels. In a 540 x
        // 960 window the bottom left corner is at x = 3 - 270 x 10 / 960 = 0.1875 and y = 2 - 5 =
        // -3.
        const float unitsPerPixel = 2 * 5.0f / h;
        return {3 + (sx - w / 2) * unitsPerPixel, 2 + (sy - h / 2) * unitsPerPixel};
    }
    Camera* cam = nullptr;
    QAnchorManager* anchors = nullptr;
};

TEST_F(AnchorTest, NineScreenPositionsForTwoWindowSizes) {
    EXPECT_EQ(QManagers::QANCHOR.get(), anchors);
    ASSERT_EQ(anchors->UIAnchorTransformList.size(), 9u);
    struct Size {
        int w, h;
    };
    // One tall and one wide window. The markers are not created again after the size changes, so
    // each position must be worked out from the size at the time of the call.
    for (Size size : {Size{540, 960}, Size{1280, 720}}) {
        SCOPED_TRACE(size.w);
        Application::screenWidth = size.w;
        Application::screenHeight = size.h;
        const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
        // The order must match the values of eAnchorType, since the loop casts its index to that
        // type: top row first, each row from left to right, with screen y counted upwards from the
        // bottom.
        const std::array<Vec2, 9> screen{Vec2{0, h},     Vec2{w / 2, h},     Vec2{w, h},
                                         Vec2{0, h / 2}, Vec2{w / 2, h / 2}, Vec2{w, h / 2},
                                         Vec2{0, 0},     Vec2{w / 2, 0},     Vec2{w, 0}};
        for (int i = 0; i < 9; ++i) {
            Vec3 p = anchors->getAnchorPositionByType(static_cast<eAnchorType>(i));
            Vec2 e = expected(screen[i].x, screen[i].y, w, h);
            EXPECT_NEAR(p.x, e.x, 1e-3f) << i;
            EXPECT_NEAR(p.y, e.y, 1e-3f) << i;
            EXPECT_EQ(p.z, 0.0f) << i;
        }
        // The centre is the camera's own x and y.
        Vec3 c = anchors->getAnchorPositionByType(eAnchorType::MIDDLECENTER);
        EXPECT_NEAR(c.x, 3.0f, 1e-4f);
        EXPECT_NEAR(c.y, 2.0f, 1e-4f);
    }
}

TEST_F(AnchorTest, DepthNeverShowsAndAMissingMarkerOrCameraIsLoggedNotFatal) {
    cam->transform()->setPosition({3, 2, -250});
    EXPECT_EQ(anchors->getAnchorPositionByType(eAnchorType::TOPRIGHT).z, 0.0f);
    // Twelve lies beyond the nine markers, so the answer is the zero vector and a log line, not a
    // read past the end of the list.
    EXPECT_EQ(anchors->getAnchorPositionByType(static_cast<eAnchorType>(12)), Vec3{});
    EXPECT_TRUE(logged("Screen anchor 12 has no marker"));
    // The step lets the destruction take effect. The fallback's mainCamera is not reset by hand,
    // so the destroyed camera itself has to count as missing.
    GameObject::destroy(cam->gameObject());
    step();
    EXPECT_EQ(anchors->getAnchorPositionByType(eAnchorType::TOPLEFT), Vec3{});
    EXPECT_TRUE(logged("Screen anchors need a main camera"));
}

TEST_F(AnchorTest, DebugSwitchRecoloursTheNineMarkersOnly) {
    // An image that is no marker, with a colour of its own, catches a switch that recolours every
    // image in the scene.
    auto* other = GameObject::create("Other")->addComponent<Image>();
    other->setColor(Color(0.1f, 0.2f, 0.3f, 1));
    anchors->IsAnchorDebug(true);
    EXPECT_TRUE(anchors->IsAnchorDebug());
    for (auto& m : anchors->UIAnchorTransformList) EXPECT_EQ(m->getComponent<Image>()->color(), anchors->anchorDebugColor);
    anchors->IsAnchorDebug(false);
    for (auto& m : anchors->UIAnchorTransformList) EXPECT_EQ(m->getComponent<Image>()->color(), anchors->anchorNonVisibleColor);
    EXPECT_EQ(other->color(), Color(0.1f, 0.2f, 0.3f, 1));
}

} // namespace
