// The software renderer draws a small UI scene and a small 3D scene into PNG files; pixels at
// known places prove the renderer right (a broken renderer fails here, not only looks wrong).
#include <filesystem>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Screens : public qtest::UiFixture {
protected:
    static bool near(Color a, Color b, float eps = 0.03f) {
        return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
    }
    std::shared_ptr<Texture> shoot(const std::string& name) {
        fs::path file = rt->writableRoot() / name;
        EXPECT_TRUE(RenderPipeline::saveScreenshot(file));
        auto img = Texture::loadPng(file);
        EXPECT_TRUE(img);
        return img;
    }
};

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kWhite{1, 1, 1};

TEST_F(Screens, UiSceneDrawsWhereItIsLaidOut) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    Canvas* c = UI::canvas("C");
    // Left half red (anchors), a blue square in the top-right corner, half-faded white over
    // the bottom-right quarter.
    Image* left = UI::image(c->gameObject(), "Left", kRed);
    UI::place(left->rectTransform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    Image* sq = UI::image(c->gameObject(), "Sq", kBlue, nullptr, {200, 200});
    UI::place(sq->rectTransform(), {1, 1}, {1, 1}, {0, 0}, {200, 200}, {1, 1});
    Image* faded = UI::image(c->gameObject(), "Faded", kWhite);
    UI::place(faded->rectTransform(), {0.5f, 0}, {1, 0.5f}, {0, 0}, {0, 0});
    faded->gameObject()->addComponent<CanvasGroup>()->alpha = 0.5f;
    // A filled bar: horizontal fill 0.25 of a green strip across the middle.
    Image* bar = UI::image(c->gameObject(), "Bar", kGreen, nullptr, {1080, 100});
    bar->setType(ImageType::Filled);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillAmount(0.25f);
    // Text: some white pixels inside its box on the red half.
    Text* t = UI::text(c->gameObject(), "Label", "Quorvel", 80, kWhite, TextAnchor::MiddleCenter, {500, 120});
    UI::place(t->rectTransform(), {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {500, 120});
    step();
    auto img = shoot("ui.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 540);
    EXPECT_EQ(img->height(), 960);
    EXPECT_TRUE(near(img->colorAtScreenPoint(50, 50), kRed));
    EXPECT_TRUE(near(img->colorAtScreenPoint(540 - 20, 960 - 20), kBlue));
    EXPECT_TRUE(near(img->colorAtScreenPoint(540 - 120, 960 - 120), Color(0, 0, 0)));  // beyond the square
    EXPECT_TRUE(near(img->colorAtScreenPoint(400, 100), Color(0.5f, 0.5f, 0.5f)));     // white at half over black
    EXPECT_TRUE(near(img->colorAtScreenPoint(60, 480), kGreen));                        // inside the fill
    EXPECT_TRUE(near(img->colorAtScreenPoint(200, 480), kRed));                         // past the fill
    int white = 0;
    for (int y = 690; y < 750; ++y)
        for (int x = 10; x < 260; ++x) white += near(img->colorAtScreenPoint(x, y), kWhite, 0.2f);
    EXPECT_GT(white, 200);
    // A radial fill of a quarter from the top, clockwise: the upper right quadrant only.
    bar->setFillAmount(1);
    bar->gameObject()->setActive(false);
    Image* dial = UI::image(c->gameObject(), "Dial", kGreen, nullptr, {400, 400});
    dial->setType(ImageType::Filled);
    dial->setFillMethod(FillMethod::Radial360);
    dial->setFillOrigin(2);
    dial->setFillAmount(0.25f);
    step();
    img = shoot("dial.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 + 50, 480 + 50), kGreen));
    EXPECT_FALSE(near(img->colorAtScreenPoint(270 - 50, 480 + 50), kGreen));
    EXPECT_FALSE(near(img->colorAtScreenPoint(270 + 50, 480 - 50), kGreen));
}

TEST_F(Screens, MasksClipAndInverseMasksCutOut) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    Canvas* c = UI::canvas("C");
    RectTransform* clip = UI::object(c->gameObject(), "Clip", {400, 400});
    clip->gameObject()->addComponent<Mask>();
    UI::image(clip->gameObject(), "Inside", kRed, nullptr, {1080, 1920});
    RectTransform* hole = UI::object(c->gameObject(), "Hole", {200, 200});
    hole->setAnchoredPosition({0, 600});
    hole->gameObject()->addComponent<Mask>()->inverse = true;
    Image* cover = UI::image(hole->gameObject(), "Cover", kBlue, nullptr, {600, 600});
    (void)cover;
    step();
    auto img = shoot("mask.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480), kRed));
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 + 150, 480), Color(0, 0, 0)));  // clipped away
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 780), Color(0, 0, 0)));        // the hole
    EXPECT_TRUE(near(img->colorAtScreenPoint(270 + 100, 780), kBlue));           // around it
}

TEST_F(Screens, ThreeDSceneIsProjectedShadedAndSorted) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 60;
    cam->backgroundColor = Color(0, 0, 0);
    cam->transform()->setPosition({0, 0, -10});
    // A red box in the middle, seen face on; a green sphere to the right, in front of a blue
    // plane far behind everything.
    GameObject* box = GameObject::create("Box");
    box->addComponent<MeshFilter>()->mesh = Mesh::box({2, 2, 2});
    auto* br = box->addComponent<MeshRenderer>();
    br->material.color = kRed;
    br->shaded = false;
    GameObject* ball = GameObject::create("Ball");
    ball->transform()->setPosition({2.2f, 0, 0});
    ball->addComponent<MeshFilter>()->mesh = Mesh::sphere(1, 20, 12);
    ball->addComponent<MeshRenderer>()->material.color = kGreen;
    GameObject* wall = GameObject::create("Wall");
    wall->transform()->setPosition({0, 0, 20});
    wall->transform()->setLocalScale({40, 40, 1});
    wall->addComponent<MeshFilter>()->mesh = Mesh::quad(1);
    auto* wr = wall->addComponent<MeshRenderer>();
    wr->material.color = kBlue;
    wr->shaded = false;
    step();
    auto img = shoot("world.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480), kRed));  // the box's front face
    Vec3 ballPx = cam->worldToScreenPoint({2.2f, 0, -1});
    Color ballC = img->colorAtScreenPoint(int(ballPx.x), int(ballPx.y));
    EXPECT_GT(ballC.g, 0.3f);
    EXPECT_LT(ballC.r, 0.1f);
    EXPECT_LT(ballC.b, 0.1f);
    EXPECT_TRUE(near(img->colorAtScreenPoint(100, 800), kBlue));  // the wall behind
    // Rotated 45 degrees about y the box shows two faces; flat shading keeps it red-ish.
    box->transform()->setEulerAngles({0, 45, 0});
    br->shaded = true;
    step();
    img = shoot("world2.png");
    Color l = img->colorAtScreenPoint(255, 480), r = img->colorAtScreenPoint(285, 480);
    EXPECT_GT(l.r, 0.2f);
    EXPECT_GT(r.r, 0.2f);
    EXPECT_NE(l.r, r.r);  // the two faces catch the light differently
}

TEST_F(Screens, SpritesSortByLayerAndOrderAndReportVisibility) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    cam->transform()->setPosition({0, 0, -10});
    struct Watch : Component {
        int visible = 0, invisible = 0;
        void onBecameVisible() override { ++visible; }
        void onBecameInvisible() override { ++invisible; }
    };
    auto make = [&](const std::string& n, Color c, int order, float z) {
        GameObject* g = GameObject::create(n);
        g->transform()->setPosition({0, 0, z});
        auto* s = g->addComponent<SpriteRenderer>();
        s->sprite = SpriteFactory::white();
        s->drawMode = SpriteDrawMode::Sliced;
        s->size = {4, 4};
        s->color = c;
        s->sortingOrder = order;
        return s;
    };
    auto* back = make("Back", kBlue, -1, -1);   // nearer but order -1: below
    auto* front = make("Front", kRed, 0, 0);
    auto* w = front->gameObject()->addComponent<Watch>();
    step();
    auto img = shoot("sprites.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480), kRed));
    EXPECT_EQ(w->visible, 1);
    back->setSortingLayerName("Front");  // a later layer draws over everything in Default
    step();
    img = shoot("sprites2.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480), kBlue));
    front->transform()->setPosition({100, 0, 0});
    step();
    EXPECT_EQ(w->invisible, 1);
    EXPECT_FALSE(front->isVisible());
    // Same order and layer: the farther one draws first.
    back->setSortingLayerName("Default");
    back->sortingOrder = 0;
    front->transform()->setPosition({0, 0, 0});
    step();
    img = shoot("sprites3.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480), kBlue));  // z = -1 is nearer
}

TEST_F(Screens, LinesParticlesAndProceduralArt) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    cam->transform()->setPosition({0, 0, -10});
    auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
    line->setPositions({{-2, 1, 0}, {2, 1, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = kGreen;
    auto* ps = GameObject::create("Burst")->addComponent<ParticleSystem>();
    ps->transform()->setPosition({0, -2, 0});
    ps->bursts = {{0, 30}};
    ps->startLifetime = 0.5f;
    ps->duration = 0.1f;
    ps->startSpeedMin = ps->startSpeedMax = 1;
    ps->play();
    step();
    EXPECT_EQ(ps->particleCount(), 30);
    auto img = shoot("fx.png");
    EXPECT_TRUE(near(img->colorAtScreenPoint(270, 480 + 96), kGreen));
    advance(0.6);
    EXPECT_TRUE(ps->isStopped());
    // Art from keys: stable and distinct.
    auto a = ProceduralArt::cover("Riroz_Avava"), b = ProceduralArt::cover("Riroz_Avava"), other = ProceduralArt::cover("Zevud_Eziroz");
    EXPECT_EQ(a, b);
    ASSERT_TRUE(other);
    int differing = 0;
    for (int y = 0; y < a->texture()->height(); y += 8)
        for (int x = 0; x < a->texture()->width(); x += 8) differing += a->texture()->pixel(x, y) != other->texture()->pixel(x, y);
    EXPECT_GT(differing, 100);
    EXPECT_EQ(ProceduralArt::initials("Riroz_Avava"), "RA");
    EXPECT_EQ(ProceduralArt::initials("Q31"), "Q31");
    EXPECT_FALSE(ProceduralArt::keyColor("A") == ProceduralArt::keyColor("B"));
}

} // namespace
