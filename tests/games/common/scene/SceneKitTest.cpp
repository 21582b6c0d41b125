// The scene pieces every game is built from.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/EventHandlers.h"
#include "engine/render/SpriteFactory.h"
#include "games/common/scene/SceneKit.h"
#include "games/common/scene/TimerTexts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Checks the building blocks of a game scene: timer texts, the game camera, world sprites and
// labels, pointer targets, painted sprites, canvas pictures and meshes. The text cases call plain
// functions, while the fixture tests build objects through games::scene, step the engine and then
// read back a screen point, a captured pixel or a click count. The text table separates the three
// roundings. At 59.99 s the clock truncates to 00:59 while the rounded text says 60. At -2.5 the
// clock stops at 00:00, rounding goes away from zero to -3 and the whole text drops the fraction
// to -2.
TEST(TimerTextsTest, MinutesSecondsRoundedAndWholeSeconds) {
    struct Case {
        float seconds;
        const char* minutesSeconds;
        const char* rounded;
        const char* whole;
    } cases[] = {
        {0.0f, "00:00", "0", "0"},
        {6.5f, "00:06", "7", "6"},
        {6.49f, "00:06", "6", "6"},
        {59.99f, "00:59", "60", "59"},
        {60.0f, "01:00", "60", "60"},
        {65.9f, "01:05", "66", "65"},
        {-0.4f, "00:00", "0", "0"},
        {-2.5f, "00:00", "-3", "-2"},
        {754.0f, "12:34", "754", "754"},
    };
    // The trace adds the seconds to a failure message, since the three expectations share one line
    // each for all rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(games::scene::minutesSecondsText(c.seconds), c.minutesSeconds);
        EXPECT_EQ(games::scene::roundedSecondsText(c.seconds), c.rounded);
        EXPECT_EQ(games::scene::wholeSecondsText(c.seconds), c.whole);
    }
}

class SceneKitTest : public qtest::EngineFixture {};

TEST_F(SceneKitTest, TheGameCameraDrawsOverTheMainCameraAndItsWorldShowsSpritesAndLabels) {
    Camera* main = GameObject::create("Main Camera")->addComponent<Camera>();
    main->gameObject()->setTag("MainCamera");
    // Red here and black for the game camera let a single background pixel tell which camera
    // cleared the screen.
    main->backgroundColor = Color(1, 0, 0);
    Camera* cam = games::scene::gameCamera({.orthographicSize = 6, .background = Color(0, 0, 0)});
    EXPECT_GT(cam->depth, main->depth);
    EXPECT_EQ(Camera::main(), main);  // the shell's camera keeps its role

    GameObject* board = GameObject::create("Board");
    board->transform()->setPosition({1, 2, 0});
    // The tile's position counts from its parent: {0, 0, 0} under the board puts its centre at
    // world (1, 2).
    SpriteRenderer* tile = games::scene::worldSprite(board, "Tile", SpriteFactory::roundedRect(12),
                                                     {.position = {0, 0, 0}, .size = {2, 2}, .color = Color(0, 0, 1)});
    Text* number = games::scene::worldLabel(tile->gameObject(), "Number", "8", {2, 2}, 120, Color::white(), cam);
    step();
    EXPECT_EQ(tile->drawMode, SpriteDrawMode::Sliced);
    Vec3 at = cam->worldToScreenPoint(number->rectTransform()->position());
    EXPECT_NEAR(at.x, 270 + 80, 0.5f);  // 80 px per unit at size 6 on a 960 px screen
    EXPECT_NEAR(at.y, 480 + 160, 0.5f);
    auto shot = RenderPipeline::capture();
    // The 2 x 2 tile reaches 80 px from its centre each way, so 70 px lands 10 px inside two of
    // its edges.
    Color corner = shot->colorAtScreenPoint(270 + 80 - 70, 480 + 160 - 70);  // the tile, off the glyph
    EXPECT_GT(corner.b, 0.9f);
    EXPECT_LT(corner.r, 0.1f);
    Color bg = shot->colorAtScreenPoint(20, 20);  // the game camera's background, not the main camera's
    EXPECT_LT(bg.r, 0.1f);
}

struct Clicks : Component, IPointerClickHandler {
    int count = 0;
    void onPointerClick(PointerEventData&) override { ++count; }
};

TEST_F(SceneKitTest, AWorldSpriteMadeAPointerTargetTakesClicksThroughTheGameCamera) {
    Camera* cam = games::scene::gameCamera({.orthographicSize = 6});
    SpriteRenderer* card = games::scene::worldSprite(nullptr, "Card", SpriteFactory::roundedRect(12),
                                                     {.position = {1, 0, 0}, .size = {1, 1}, .pointerTarget = true});
    auto* clicks = card->gameObject()->addComponent<Clicks>();
    // Press and release each get a frame of their own, so the input is seen first as down and then
    // as up at the same point.
    auto click = [&](Vec3 world) {
        Vec3 p = cam->worldToScreenPoint(world);
        Input::pointerDown(0, {p.x, p.y});
        step();
        Input::pointerUp(0, {p.x, p.y});
        step();
    };
    step();
    click({1, 0, 0});
    EXPECT_EQ(clicks->count, 1);
    // The card is centred on x = 1 and ends at 1.5, so 1.8 misses; at width 2 it ends at 2.0 and
    // the same point hits.
    click({1.8f, 0, 0});  // outside the 1 x 1 card
    EXPECT_EQ(clicks->count, 1);
    games::scene::setDrawnSize(card, {2, 1});
    step();
    click({1.8f, 0, 0});  // the collider grew with the card
    EXPECT_EQ(clicks->count, 2);
}

TEST_F(SceneKitTest, PaintedSpritesAreMadeOncePerKeyAndPicturesTakeNoPointerEvents) {
    int painted = 0;
    auto draw = [&painted](Painter& p, float w, float h) {
        ++painted;
        p.roundedRect({0, 0, w, h}, 4, Color::white());
    };
    SpritePtr a = games::scene::paintedSprite("SceneKitTest_Square", 40, 20, draw);
    SpritePtr b = games::scene::paintedSprite("SceneKitTest_Square", 40, 20, draw);
    ASSERT_TRUE(a);
    // Equal pointers and one run of draw show that the second call got the stored sprite. The
    // count has to be read before the other keys below, which paint again.
    EXPECT_EQ(a, b);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(a->texture()->width(), 40);
    EXPECT_EQ(a->texture()->height(), 20);
    EXPECT_NE(a->texture()->pixel(20, 10), 0u);  // painted in the middle
    EXPECT_NE(games::scene::paintedSprite("SceneKitTest_Other", 8, 8, draw), a);
    // 40 x 20 pixels at the default 100 pixels to the unit.
    EXPECT_EQ(a->size(), (Vec2{0.4f, 0.2f}));
    EXPECT_EQ(a->pivot(), (Vec2{0.5f, 0.5f}));
    // Another scale and pivot: 50 pixels to the unit, standing on its bottom edge.
    SpritePtr standing = games::scene::paintedSprite("SceneKitTest_Standing", 40, 20, draw, {}, 50, {0.5f, 0});
    // 40 / 50 = 0.8 and 20 / 50 = 0.4: fewer pixels to the unit make a larger sprite from the same
    // painting.
    EXPECT_EQ(standing->size(), (Vec2{0.8f, 0.4f}));
    EXPECT_EQ(standing->pivot(), (Vec2{0.5f, 0}));

    Canvas* c = games::scene::gameCanvas();
    Image* img = games::scene::picture(c->gameObject(), "Picture", a, {200, 100}, {30, -40});
    // A picture that took raycasts would catch the clicks meant for what lies under it.
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_EQ(img->sprite(), a);
    EXPECT_EQ(img->rectTransform()->anchoredPosition(), (Vec2{30, -40}));
    EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{200, 100}));
}

} // namespace

namespace {

// Four points are 90 degrees apart, starting on the first radius: from centre (1, 2) with radii 3
// and 1 they are (4, 2), (1, 3), (-2, 2) and (1, 1).
TEST_F(SceneKitTest, AWorldMeshShowsInItsColourAndEllipsePointsGoRoundTheCentre) {
    const auto pts = games::scene::ellipsePoints({1, 2}, 3, 1, 4);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_NEAR(pts[0].x, 4, 1e-5f);
    EXPECT_NEAR(pts[1].y, 3, 1e-5f);
    EXPECT_NEAR(pts[2].x, -2, 1e-5f);
    // Turned by 90 degrees (clockwise on a texture, whose y points down) the long axis stands
    // upright.
    const auto turned = games::scene::ellipsePoints({1, 2}, 3, 1, 4, 90);
    // The offset (3, 0) turns into (0, 3), giving (1, 5), and (0, 1) turns into (-1, 0), giving
    // (0, 2).
    EXPECT_NEAR(turned[0].x, 1, 1e-5f);
    EXPECT_NEAR(turned[0].y, 5, 1e-5f);
    EXPECT_NEAR(turned[1].x, 0, 1e-5f);
    EXPECT_NEAR(turned[1].y, 2, 1e-5f);

    Camera* cam = games::scene::gameCamera({.orthographic = false, .position = {0, 0, -10}});
    MeshRenderer* m = games::scene::worldMesh(nullptr, "Block", Mesh::box({4, 4, 4}), {0, 0, 0}, Color(1, 0, 0), 3);
    // Without shading the pixel keeps the plain red, so the tight colour limits below don't depend
    // on light or on the angle of the face.
    m->shaded = false;
    EXPECT_EQ(m->sortingOrder, 3);
    step();
    auto img = RenderPipeline::capture();
    // The camera stands on the z axis and the block on the origin, so the block covers the middle
    // of the image.
    const Color c = unpackColor(img->pixel(img->width() / 2, img->height() / 2));
    EXPECT_GT(c.r, 0.95f);
    EXPECT_LT(c.g, 0.05f);
    (void)cam;
}

} // namespace
