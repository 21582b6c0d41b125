// World-space and camera canvases, world raycasters behind the UI, inline sprites in labels
// and sprites loaded from PNG files.
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

class CanvasModes : public qtest::UiFixture {
protected:
    static bool near(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08f; }
};

TEST_F(CanvasModes, WorldAndCameraCanvasesFollowTheirCamera) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->transform()->setPosition({0, 0, -10});
    cam->backgroundColor = Color(0, 0, 0);
    // A world canvas of 2 x 2 units at the origin (1 unit = 100 canvas units).
    Canvas* w = UI::canvas("World", 0, RenderMode::WorldSpace, cam);
    w->rectTransform()->setSizeDelta({200, 200});
    w->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    Image* img = UI::image(w->gameObject(), "Quad", Color(1, 0, 0), nullptr, {200, 200});
    step();
    auto shot = RenderPipeline::capture();
    // 1 unit = 96 px at this camera size: the quad spans 270 +- 96.
    EXPECT_TRUE(near(shot->colorAtScreenPoint(270 + 80, 480 + 80), Color(1, 0, 0)));
    EXPECT_TRUE(near(shot->colorAtScreenPoint(270 + 110, 480), Color(0, 0, 0)));
    auto hits = UISystem::raycastAll({270 + 80, 480});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic.get(), img);
    EXPECT_TRUE(UISystem::raycastAll({270 + 110, 480}).empty());

    // A camera canvas covers the view in front of its camera; points map like overlay ones.
    Canvas* cc = UI::canvas("Cam UI", 0, RenderMode::ScreenSpaceCamera, cam);
    cc->planeDistance = 5;
    Image* corner = UI::image(cc->gameObject(), "Corner", Color(0, 0, 1), nullptr, {200, 200});
    UI::place(corner->rectTransform(), {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
    step();
    Vec3 world = corner->rectTransform()->position();
    EXPECT_NEAR(world.z, -5, 1e-3f);
    Vec3 s = cam->worldToScreenPoint(world);
    EXPECT_NEAR(s.x, 0, 0.05f);
    EXPECT_NEAR(s.y, 0, 0.05f);
    shot = RenderPipeline::capture();
    EXPECT_TRUE(near(shot->colorAtScreenPoint(50, 50), Color(0, 0, 1)));
    hits = UISystem::raycastAll({50, 50});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic.get(), corner);
}

// A stand-in for a physics raycaster: one "world object" covering the left half of the screen.
class HalfScreenRaycaster : public WorldRaycaster {
public:
    Ref<GameObject> target;
    void raycast(Vec2 p, std::vector<RaycastResult>& out) override {
        if (p.x < 270 && target) out.push_back({target, {p.x, p.y, 0}, 10});
    }
};

struct ClickCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void onPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(CanvasModes, WorldObjectsGetPointerEventsBehindTheUi) {
    Canvas* c = UI::canvas("C");
    Button* b = UI::button(c->gameObject(), "Over", "", {200, 200});
    UI::place(b->rectTransform(), {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
    GameObject* thing = GameObject::create("Thing");
    auto* counter = thing->addComponent<ClickCounter>();
    HalfScreenRaycaster caster;
    caster.target = Ref<GameObject>(thing);
    EventSystem::addRaycaster(&caster);
    int buttonClicks = 0;
    b->onClick.add([&] { ++buttonClicks; });
    step();
    click({200, 500});  // no UI there: the world object
    click({50, 50});    // the button covers the world object
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(buttonClicks, 1);
    auto all = EventSystem::raycastAll({50, 50});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->name(), "Over");
    EXPECT_EQ(all[1].gameObject.get(), thing);
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());  // the mouse rests on the button
    EventSystem::removeRaycaster(&caster);
}

TEST_F(CanvasModes, InlineSpritesAndImageFiles) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0);
    Canvas* c = UI::canvas("C");
    Text* t = UI::text(c->gameObject(), "T", "<sprite=0 tint><sprite=1>", 200, Color(0, 1, 0), TextAnchor::MiddleLeft, {1000, 300});
    t->spriteAsset = {SpriteFactory::white(), SpriteFactory::white()};
    step();
    const auto& lay = t->currentLayout();
    ASSERT_EQ(lay.segments.size(), 2u);
    EXPECT_TRUE(lay.segments[0].isSprite);
    auto shot = RenderPipeline::capture();
    // The first sprite takes the label's colour, the second stays white.
    Rect r = t->rectTransform()->worldRect();
    float s = c->scaleFactor();
    float y = r.center().y;
    float w0 = lay.segments[0].w / s * s;  // pixels
    EXPECT_TRUE(near(shot->colorAtScreenPoint(int(r.x + w0 * 0.5f), int(y)), Color(0, 1, 0)));
    EXPECT_TRUE(near(shot->colorAtScreenPoint(int(r.x + w0 * 1.5f), int(y)), Color(1, 1, 1)));

    // A PNG in the data folder becomes a sprite; a missing one gives none; paths stay inside.
    Texture png(8, 4, 0xFFFF0000u);
    std::filesystem::path dir = rt->writableRoot() / "data";
    ASSERT_TRUE(png.savePng(dir / "img" / "red.png"));
    Assets::setDataRoot(dir);
    auto sp = SpriteFactory::fromFile("img/red.png");
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->rect().width, 8);
    EXPECT_EQ(sp->texture()->pixel(3, 2), 0xFFFF0000u);
    EXPECT_EQ(SpriteFactory::fromFile("img/red.png"), sp);  // cached
    EXPECT_EQ(SpriteFactory::fromFile("img/none.png"), nullptr);
    EXPECT_EQ(SpriteFactory::fromFile("../outside.png"), nullptr);
    // A missing file is not remembered as missing: once it exists it loads.
    ASSERT_TRUE(png.savePng(dir / "img" / "none.png"));
    EXPECT_TRUE(SpriteFactory::fromFile("img/none.png"));
}

} // namespace
