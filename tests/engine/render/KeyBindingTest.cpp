// Keys bound to UI controls act as a finger on them.
#include <SDL_keycode.h>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/KeyBinding.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// A control that takes presses and releases but no clicks (a held direction button).
struct HoldControl : Component, IPointerDownHandler, IPointerUpHandler {
    int downs = 0, ups = 0;
    bool down = false;
    void onPointerDown(PointerEventData&) override { ++downs, down = true; }
    void onPointerUp(PointerEventData&) override { ++ups, down = false; }
};

class KeyBindingTest : public qtest::UiFixture {
protected:
    void keyDown(int k) {
        Input::keyDown(k);
        step();
    }
    void keyUp(int k) {
        Input::keyUp(k);
        step();
    }
};

TEST_F(KeyBindingTest, AKeyPressesHoldsAndReleasesAButtonAndClicksIt) {
    Canvas* c = UI::canvas("C");
    Button* b = UI::button(c->gameObject(), "Submit", "Submit");
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    KeyBinding* k = KeyBinding::bind(b->gameObject(), {SDLK_SPACE, SDLK_s});
    step();

    keyDown(SDLK_SPACE);
    EXPECT_TRUE(b->isPressed());
    EXPECT_TRUE(k->isHeld());
    step(30);  // held
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, 0);
    keyUp(SDLK_SPACE);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(clicks, 1);

    // Two keys of one binding overlap: one press, one click when the last is up.
    keyDown(SDLK_s);
    keyDown(SDLK_SPACE);
    keyUp(SDLK_s);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, 1);
    keyUp(SDLK_SPACE);
    EXPECT_EQ(clicks, 2);

    // A key that is not bound does nothing; a button that is not interactable is not clicked.
    keyDown(SDLK_x);
    keyUp(SDLK_x);
    b->setInteractable(false);
    keyDown(SDLK_SPACE);
    keyUp(SDLK_SPACE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KeyBindingTest, AControlWithoutClicksGetsPressAndReleaseOnly) {
    Canvas* c = UI::canvas("C");
    RectTransform* rt = UI::object(c->gameObject(), "Left");
    auto* h = rt->gameObject()->addComponent<HoldControl>();
    KeyBinding::bind(rt->gameObject(), {SDLK_LEFT});
    step();
    keyDown(SDLK_LEFT);
    EXPECT_TRUE(h->down);
    step(10);
    keyUp(SDLK_LEFT);
    EXPECT_EQ(h->downs, 1);
    EXPECT_EQ(h->ups, 1);
}

TEST_F(KeyBindingTest, APressHeldWhenTheControlGoesAwayIsReleasedWithoutAClick) {
    Canvas* c = UI::canvas("C");
    Button* b = UI::button(c->gameObject(), "B", "B");
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    KeyBinding::bind(b->gameObject(), {SDLK_SPACE});
    step();
    keyDown(SDLK_SPACE);
    b->gameObject()->setActive(false);
    EXPECT_FALSE(b->isPressed());
    keyUp(SDLK_SPACE);
    b->gameObject()->setActive(true);
    step();
    EXPECT_EQ(clicks, 0);

    // Destroyed while held: nothing runs afterwards.
    keyDown(SDLK_SPACE);
    GameObject::destroy(b->gameObject());
    step();
    keyUp(SDLK_SPACE);
    step();
    EXPECT_EQ(clicks, 0);

    // An inactive control ignores its keys.
    Button* hidden = UI::button(c->gameObject(), "Hidden", "Hidden");
    KeyBinding::bind(hidden->gameObject(), {SDLK_h});
    int hiddenClicks = 0;
    hidden->onClick.add([&] { ++hiddenClicks; });
    hidden->gameObject()->setActive(false);
    keyDown(SDLK_h);
    keyUp(SDLK_h);
    EXPECT_EQ(hiddenClicks, 0);
}

} // namespace
