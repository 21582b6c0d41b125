// Pointer events reach world objects with 2D colliders through the event system's 2D
// raycaster: topmost sprite first, UI above taking the press first, drags with a card.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "tests/engine/physics2d/Physics2DTestSupport.h"

using namespace engine;

namespace {

// Records the pointer callbacks it receives, in order, so a test can compare the whole sequence.
// Drag moves are acted on but not logged, which keeps the list independent of how many moves a
// drag takes.
class Card : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
             public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> events;
    Vec3 pressedAt;
    void onPointerDown(PointerEventData& e) override {
        events.push_back("down");
        pressedAt = e.pointerPressRaycast.worldPosition;
    }
    void onPointerUp(PointerEventData&) override { events.push_back("up"); }
    void onPointerClick(PointerEventData&) override { events.push_back("click"); }
    void onBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void onDrag(PointerEventData& e) override {
        // Follows the pointer in the world, as a dragged card does.
        Camera* cam = Camera::main();
        // The depth of 10 is the distance from the camera at z = -10 to the plane z = 0 where the
        // cards lie. The card's centre jumps to the pointer, with no grab offset kept, and its own
        // z is preserved.
        Vec3 w = cam->screenToWorldPoint({e.position.x, e.position.y, 10});
        transform()->setPosition({w.x, w.y, transform()->position().z});
    }
    void onEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class Raycaster : public qtest::Physics2DFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        auto* camGo = GameObject::create("Main Camera");
        camGo->setTag("MainCamera");
        camGo->transform()->setPosition({0, 0, -10});
        cam = camGo->addComponent<Camera>();
        camGo->addComponent<Physics2DRaycaster>();
    }
    // The box collider is what the pointer can hit; the sprite supplies the sorting order that
    // decides between overlapping cards. With the centre at x = 0, a card spans -0.5 to 0.5 across
    // and -0.7 to 0.7 up.
    Card* card(const std::string& name, Vec2 pos, int order) {
        auto* c = box(name, pos, {1, 1.4f});
        auto* r = c->gameObject()->addComponent<SpriteRenderer>();
        r->sprite = SpriteFactory::white();
        r->sortingOrder = order;
        return c->gameObject()->addComponent<Card>();
    }
    Vec2 screenOf(Vec2 world) {
        Vec3 s = cam->worldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Runs one frame after queuing the input, so callbacks have arrived by the time a test checks
    // them.
    void press(Vec2 p) {
        Input::pointerDown(0, p);
        step();
    }
    void release(Vec2 p) {
        Input::pointerUp(0, p);
        step();
    }
    Camera* cam = nullptr;
};

TEST_F(Raycaster, APressReachesTheTopmostSpriteWithACollider) {
    Card* under = card("Under", {0, 0}, 1);
    Card* over = card("Over", {0.3f, 0}, 4);
    // Under covers x from -0.5 to 0.5 and Over from -0.2 to 0.8, so 0.1 lies on both and order 4
    // wins over 1. At -0.4 only Under is left.
    press(screenOf({0.1f, 0}));
    release(screenOf({0.1f, 0}));
    EXPECT_EQ(over->events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(under->events.empty());
    EXPECT_NEAR(over->pressedAt.x, 0.1f, 0.02f);
    // Beside the top card only the lower one is under the pointer.
    press(screenOf({-0.4f, 0}));
    EXPECT_EQ(under->events, (std::vector<std::string>{"down"}));
    release(screenOf({-0.4f, 0}));
}

TEST_F(Raycaster, UiAboveAWorldObjectTakesThePressFirst) {
    Card* c = card("Card", {0, 0}, 0);
    Canvas* canvas = UI::canvas("Overlay", 10);
    Button* b = UI::button(canvas->gameObject(), "Cover", "", {400, 400});
    int clicks = 0;
    b->onClick.add(b, [&] { ++clicks; });
    // The centre of the view lies over both the button and the card, so the two compete for the
    // same press.
    Vec2 at = screenOf({0, 0});
    press(at);
    release(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(c->events.empty());
    // With the UI gone the card gets it.
    canvas->gameObject()->setActive(false);
    press(at);
    release(at);
    EXPECT_EQ(c->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Raycaster, ACardIsDraggedThroughThePhysicsRaycaster) {
    Card* c = card("Card", {0, 0}, 0);
    Vec2 from = screenOf({0, 0}), to = screenOf({2, 1});
    press(from);
    for (int i = 1; i <= 6; ++i) {
        // Moves in sixths of the way, one per frame: i = 3 is over world (1, 0.5), and i = 6 lands
        // exactly on the target. As the press was on the card's centre, the card should end at (2,
        // 1).
        Input::pointerMove(0, from + (to - from) * (i / 6.0f));
        step();
    }
    release(to);
    EXPECT_EQ(c->events.front(), "down");
    // The end of the drag is reported after the pointer-up.
    EXPECT_EQ(c->events.back(), "end");
    EXPECT_NEAR(c->transform()->position().x, 2, 0.02f);
    EXPECT_NEAR(c->transform()->position().y, 1, 0.02f);
    // The collider went with it: queries find it at its new place.
    EXPECT_EQ(Physics2D::overlapPoint({2, 1}), c->getComponent<Collider2D>());
    // Masked out of the raycaster, it no longer hears the pointer.
    cam->getComponent<Physics2DRaycaster>()->eventMask = 0;
    // Drops the drag's events, so anything logged from here on comes from the masked press, made
    // right where the card now lies.
    c->events.clear();
    press(to);
    release(to);
    EXPECT_TRUE(c->events.empty());
}

} // namespace
