// Raycasts across canvases and canvas groups, clicks, drags in nested scroll views, toggle
// groups and typed text in input fields, all through scripted pointer input.
#include <SDL_keycode.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "tests/engine/render/UiTestSupport.h"

using namespace engine;

namespace {

// Builds small UI scenes and drives them with pointer, key and text input, then checks which
// object was hit, which events arrived and in what order, and what state the widgets ended in.
// Positions given to widgets are in canvas units, while pointer positions are in screen pixels; at
// this screen size one pixel is two units. Tests usually step a frame after building, so that
// input meets a scene that is already set up, and advance time where scrolling has to settle.
class Events : public qtest::UiFixture {
protected:
    Image* box(Canvas* c, const std::string& name, Vec2 pos, Vec2 size = {400, 400}) {
        Image* img = UI::image(c->gameObject(), name, Color::white(), nullptr, size);
        img->rectTransform()->setAnchoredPosition(pos);
        return img;
    }
    // Names the first hit, which is the topmost one. A miss gives "none", so hits and misses can
    // be compared the same way.
    std::string topAt(Vec2 p) {
        auto hits = UISystem::raycastAll(p);
        return hits.empty() ? std::string("none") : hits.front().gameObject->name();
    }
};

TEST_F(Events, HitTestingOrderAcrossCanvasesAndGroups) {
    Canvas* low = UI::canvas("Low", 0);
    Canvas* high = UI::canvas("High", 5);
    box(low, "LowA", {0, 0});
    box(low, "LowB", {100, 0});  // later sibling: on top within its canvas
    Image* h = box(high, "HighBox", {-100, 0});
    // In pixels HighBox spans x 120 to 320, LowA 170 to 370 and LowB 220 to 420, so the centre at
    // 270 lies in all three, while 360 lies only in the two low ones.
    Vec2 centre{270, 480};
    EXPECT_EQ(topAt(centre), "HighBox");
    EXPECT_EQ(topAt({270 + 90, 480}), "LowB");  // right of HighBox
    auto all = UISystem::raycastAll(centre);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].gameObject->name(), "LowB");
    EXPECT_EQ(all[2].gameObject->name(), "LowA");

    // A group that does not block raycasts lets the pointer through; one that blocks does not.
    auto* g = high->gameObject()->addComponent<CanvasGroup>();
    g->blocksRaycasts = false;
    EXPECT_EQ(topAt(centre), "LowB");
    g->blocksRaycasts = true;
    EXPECT_EQ(topAt(centre), "HighBox");
    // Invisible but blocking still blocks (alpha does not matter for raycasts).
    g->alpha = 0;
    EXPECT_EQ(topAt(centre), "HighBox");
    // raycastTarget off and inactive objects are skipped.
    h->raycastTarget = false;
    EXPECT_EQ(topAt(centre), "LowB");
    h->raycastTarget = true;
    h->gameObject()->setActive(false);
    EXPECT_EQ(topAt(centre), "LowB");
    // Sorting order decides, not creation order.
    high->sortingOrder = -1;
    // HighBox can be hit again, so only its canvas order of -1 against Low's 0 keeps it from the
    // top.
    h->gameObject()->setActive(true);
    EXPECT_EQ(topAt(centre), "LowB");
    // A nested canvas with its own order rises above its parent's siblings.
    Image* nested = box(low, "Nested", {0, 0}, {100, 100});
    auto* nc = nested->gameObject()->addComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 10;
    // As first sibling it would lie below LowA and LowB; only its own order of 10 can bring it to
    // the top.
    nested->transform()->setAsFirstSibling();
    EXPECT_EQ(topAt(centre), "Nested");
}

TEST_F(Events, MaskClipsRaycasts) {
    Canvas* c = UI::canvas("C");
    RectTransform* clip = UI::object(c->gameObject(), "Clip", {200, 200});
    clip->gameObject()->addComponent<Mask>();
    Image* big = UI::image(clip->gameObject(), "Big", Color::white(), nullptr, {1000, 1000});
    (void)big;
    EXPECT_EQ(topAt({270, 480}), "Big");
    // Big would reach this point, as it spans 500 px, but the 200 unit clip ends 50 px from the
    // centre.
    EXPECT_EQ(topAt({270 + 80, 480}), "none");  // 160 reference units right: outside the clip
}

TEST_F(Events, ClickReachesTheButtonUnderThePointer) {
    Canvas* c = UI::canvas("C");
    Button* b = UI::button(c->gameObject(), "Play", "Play", {400, 200});
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    step();
    Vec2 centre = centerOf(b->rectTransform());
    click(centre);
    EXPECT_EQ(clicks, 1);
    // Released elsewhere: no click.
    press(centre);
    move({10, 10});
    release({10, 10});
    EXPECT_EQ(clicks, 1);
    // Not interactable, or under a non-interactable group: no click.
    b->setInteractable(false);
    click(centre);
    EXPECT_EQ(clicks, 1);
    b->setInteractable(true);
    // The button's own flag stays on here; the group on its ancestor is enough to stop the click.
    c->gameObject()->addComponent<CanvasGroup>()->interactable = false;
    click(centre);
    EXPECT_EQ(clicks, 1);
    c->gameObject()->getComponent<CanvasGroup>()->interactable = true;
    click(centre);
    // Exactly one more click: those made while it was disabled were dropped, not kept for later.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, APressAndReleaseWithinOneFrameStillClicks) {
    Canvas* c = UI::canvas("C");
    Button* b = UI::button(c->gameObject(), "Play", "Play", {400, 200});
    auto* tr = b->gameObject()->addComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The label is copied into each handler, while the list is held by reference, so clearing it
    // later affects what the handlers append to.
    for (auto [type, label] : {std::pair{EventTriggerType::PointerDown, "down"}, {EventTriggerType::PointerUp, "up"},
                               {EventTriggerType::PointerClick, "click"}})
        tr->on(type).add([&seen, l = std::string(label)](BaseEventData&) { seen.push_back(l); });
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    step();
    const Vec2 centre = centerOf(b->rectTransform());
    // Script entries are set relative to this frame. The last one is at f + 9, so the 12 steps
    // below play them all.
    const int64_t f = Time::frameCount;

    ScriptedInput script;
    script.click(f + 1, centre);         // a quick tap between two frames
    script.tap(f + 3, centre);           // a held one, released in the next frame...
    script.click(f + 5, centre);         // ...and the same finger again right after its release
    script.click(f + 7, centre, 2);      // another finger
    script.click(f + 9, {10, 10});       // off the button: nothing
    step(12);
    // Three from the first finger and one from the second; the click at (10, 10) misses the
    // button.
    EXPECT_EQ(clicks, 4);
    std::vector<std::string> want;
    for (int i = 0; i < 4; ++i) want.insert(want.end(), {"down", "up", "click"});
    EXPECT_EQ(seen, want);

    // Pressed on the button and released off it within one frame: down and up, no click.
    seen.clear();
    // Both calls run in one callback, so press and release fall into the same frame although their
    // positions differ.
    script.call(Time::frameCount + 1, [&] {
        Input::pointerDown(0, centre);
        Input::pointerUp(0, {10, 10});
    });
    step(2);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Events, PointerTriggerGetsPointerData) {
    Canvas* c = UI::canvas("C");
    // As large as the whole reference screen, so the pointer is over it wherever the test drags.
    Image* area = UI::image(c->gameObject(), "Area", Color::white(), nullptr, {1080, 1920});
    auto* tr = area->gameObject()->addComponent<EventTrigger>();
    std::vector<std::string> seen;
    Vec2 downAt, lastDelta;
    tr->on(EventTriggerType::PointerDown).add([&](BaseEventData& e) {
        // Guards the cast below. A failed assertion leaves only this handler, and the test goes
        // on.
        ASSERT_TRUE(e.isPointerData());
        downAt = static_cast<PointerEventData&>(e).position;
        seen.push_back("down");
    });
    tr->on(EventTriggerType::BeginDrag).add([&](BaseEventData&) { seen.push_back("begin"); });
    tr->on(EventTriggerType::Drag).add([&](BaseEventData& e) {
        lastDelta = static_cast<PointerEventData&>(e).delta;
        seen.push_back("drag");
    });
    tr->on(EventTriggerType::EndDrag).add([&](BaseEventData&) { seen.push_back("end"); });
    tr->on(EventTriggerType::PointerUp).add([&](BaseEventData&) { seen.push_back("up"); });
    tr->on(EventTriggerType::PointerClick).add([&](BaseEventData&) { seen.push_back("click"); });
    // 60 px in three moves gives 20 px each, hence the last delta of (0, 20) and three drag
    // events. The first move raises both the begin and the first drag.
    dragPath({100, 100}, {100, 160}, 3);
    EXPECT_EQ(downAt, Vec2(100, 100));
    EXPECT_EQ(lastDelta, Vec2(0, 20));
    // Press and drag went to the same object: the click still comes, before the end of the drag.
    std::vector<std::string> want{"down", "begin", "drag", "drag", "drag", "up", "click", "end"};
    EXPECT_EQ(seen, want);
}

// A scroll view that hands drags across its axis to its ancestors.
class NestedScroll : public ScrollRect {
public:
    // Decided when a drag begins and kept until it ends, so one drag never changes its receiver
    // midway.
    bool routeToParent = false;
    // The direction is not known yet at this point, so both the ancestors and this view prepare
    // for the drag.
    void onInitializePotentialDrag(PointerEventData& e) override {
        ExecuteEvents::executeOnAncestors<IInitializePotentialDragHandler>(gameObject(), [&](auto& h) { h.onInitializePotentialDrag(e); });
        ScrollRect::onInitializePotentialDrag(e);
    }
    void onBeginDrag(PointerEventData& e) override {
        float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
        // Routes the drag when its larger part lies along an axis this view does not scroll. With
        // vertical off, a delta of (1, 25) goes to the ancestors and (-19, 1) stays here; equal
        // parts stay here too.
        routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
        if (routeToParent) ExecuteEvents::executeOnAncestors<IBeginDragHandler>(gameObject(), [&](auto& h) { h.onBeginDrag(e); });
        else ScrollRect::onBeginDrag(e);
    }
    void onDrag(PointerEventData& e) override {
        if (routeToParent) ExecuteEvents::executeOnAncestors<IDragHandler>(gameObject(), [&](auto& h) { h.onDrag(e); });
        else ScrollRect::onDrag(e);
    }
    void onEndDrag(PointerEventData& e) override {
        if (routeToParent) ExecuteEvents::executeOnAncestors<IEndDragHandler>(gameObject(), [&](auto& h) { h.onEndDrag(e); });
        else ScrollRect::onEndDrag(e);
        // Cleared only after the end event has gone to whoever received the drag.
        routeToParent = false;
    }
};

TEST_F(Events, DragInNestedScrollViewReachesItsParent) {
    Canvas* c = UI::canvas("C");
    RectTransform* outerContent = nullptr;
    ScrollRect* outer = UI::scrollView(c->gameObject(), "Page", {1080, 1920}, false, true, &outerContent);
    // Without inertia the content stops where the pointer leaves it, so the distances below can be
    // compared exactly.
    outer->inertia = false;
    outer->rectTransform()->stretchToParent();
    // Taller than the page's 1920 units, so there is room to scroll the 400 units used below.
    outerContent->setSizeDelta({0, 4000});
    // A horizontal strip inside the vertical page.
    RectTransform* strip = UI::object(outerContent->gameObject(), "Strip", {1080, 400});
    UI::place(strip, {0, 1}, {1, 1}, {0, -300}, {0, 400}, {0.5f, 1});
    // Fully transparent, but it gives the strip a graphic that raycasts can hit between its
    // contents.
    strip->gameObject()->addComponent<Image>()->setColor(Color(1, 1, 1, 0));
    RectTransform* vp = UI::object(strip->gameObject(), "Viewport");
    vp->stretchToParent();
    vp->gameObject()->addComponent<Mask>();
    RectTransform* inner = UI::object(vp->gameObject(), "Row", {3000, 400});
    UI::place(inner, {0, 0}, {0, 1}, {0, 0}, {3000, 0}, {0, 0.5f});
    auto* ns = strip->gameObject()->addComponent<NestedScroll>();
    ns->horizontal = true;
    ns->vertical = false;
    ns->inertia = false;
    ns->viewport = Ref<RectTransform>(vp);
    ns->content = Ref<RectTransform>(inner);
    step();
    Vec2 at = centerOf(strip);
    float outerY0 = outerContent->anchoredPosition().y, innerX0 = inner->anchoredPosition().x;

    // Mostly vertical (upwards): the page scrolls, the strip does not.
    dragPath(at, at + Vec2{10, 200}, 8);
    EXPECT_NEAR(inner->anchoredPosition().x, innerX0, 0.01f);
    float s = c->scaleFactor();
    // 200 px at a scale of 0.5 are 400 canvas units.
    EXPECT_NEAR(outerContent->anchoredPosition().y - outerY0, 200 / s, 1.0f);
    EXPECT_FALSE(ns->routeToParent);

    // Mostly horizontal (leftwards): the strip scrolls, the page does not.
    float outerY1 = outerContent->anchoredPosition().y;
    // The page has scrolled and taken the strip with it, so the old centre is out of date.
    at = centerOf(strip);
    dragPath(at, at + Vec2{-150, 8}, 8);
    EXPECT_NEAR(outerContent->anchoredPosition().y, outerY1, 0.01f);
    EXPECT_NEAR(inner->anchoredPosition().x - innerX0, -150 / s, 1.0f);
}

TEST_F(Events, ScrollViewSpringsBackAndKeepsInertia) {
    Canvas* c = UI::canvas("C");
    RectTransform* content = nullptr;
    ScrollRect* sv = UI::scrollView(c->gameObject(), "List", {800, 1000}, false, true, &content);
    content->setSizeDelta({0, 3000});
    step();
    Vec2 at = centerOf(sv->rectTransform());
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1, 1e-3f);  // starts at the top
    // Pulling down past the top is elastic: it moves less than the pointer and springs back.
    dragPath(at, at + Vec2{0, -200}, 5);
    EXPECT_LT(content->anchoredPosition().y, 0);
    // The pointer moved 200 px, or 400 units. Content that followed it fully would be at -400, so
    // the pull must stay short of that.
    EXPECT_GT(content->anchoredPosition().y, -400);
    advance(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1.0f);
    // A quick flick up keeps moving after release.
    press(at);
    move(at + Vec2{0, 60});
    move(at + Vec2{0, 120});
    move(at + Vec2{0, 180});
    release(at + Vec2{0, 180});
    float afterRelease = content->anchoredPosition().y;
    step(10);
    // More than 5 units of further travel in ten frames without a pointer down can only come from
    // the flick.
    EXPECT_GT(content->anchoredPosition().y, afterRelease + 5);
    // Normalised positions: 0 is the bottom end.
    sv->setVerticalNormalizedPosition(0);
    step();
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 0, 1e-3f);
    // 3000 units of content in a view of 1000 leave 2000 to scroll.
    EXPECT_NEAR(content->anchoredPosition().y, 2000, 1.0f);
}

TEST_F(Events, ToggleGroupKeepsOneOn) {
    Canvas* c = UI::canvas("C");
    auto* group = UI::object(c->gameObject(), "Group", {600, 600})->gameObject()->addComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Toggle* tg = UI::toggle(group->gameObject(), "T" + std::to_string(i), "Option", i == 0, group, {500, 100});
        tg->rectTransform()->setAnchoredPosition({0, 200.0f - 200 * i});
        // Added after the toggle is created, so the first one's starting state is not counted as a
        // change.
        tg->onValueChanged.add([&changes, i](bool) { ++changes[i]; });
        t.push_back(tg);
    }
    step();
    click(centerOf(t[1]->rectTransform()));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[2]->isOn());
    // One click raises two changes: the old choice going off and the new one coming on.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
    // Clicking the one that is on keeps it on (no switching off), and raises nothing.
    click(centerOf(t[1]->rectTransform()));
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
    group->allowSwitchOff = true;
    click(centerOf(t[1]->rectTransform()));
    EXPECT_FALSE(group->anyTogglesOn());
    t[2]->setIsOn(true);
    group->setAllTogglesOff();
    EXPECT_FALSE(t[2]->isOn());
    // The second toggle was switched off by the click; the third went on and off from code, which
    // raises changes just as clicks do.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 2}));
}

TEST_F(Events, InputFieldReceivesTypedText) {
    Canvas* c = UI::canvas("C");
    InputField* f = UI::inputField(c->gameObject(), "Name", "Your name");
    std::vector<std::string> ended;
    f->onEndEdit.add([&](const std::string& s) { ended.push_back(s); });
    step();
    Input::text("ignored");  // not focused yet
    step();
    EXPECT_EQ(f->text(), "");
    click(centerOf(f->rectTransform()));
    ASSERT_TRUE(f->isFocused());
    Input::text("Ada <b>");
    step();
    EXPECT_EQ(f->text(), "Ada <b>");
    // Rich text has to be off, or the typed "<b>" would be taken as a tag instead of being shown.
    EXPECT_FALSE(f->textComponent->supportRichText());
    Input::keyDown(SDLK_BACKSPACE);
    step();
    Input::keyUp(SDLK_BACKSPACE);
    EXPECT_EQ(f->text(), "Ada <b");
    Input::keyDown(SDLK_RETURN);
    step();
    Input::keyUp(SDLK_RETURN);
    step();
    EXPECT_FALSE(f->isFocused());
    // Return ends the edit once and passes on the text as it stood after the backspace.
    EXPECT_EQ(ended, std::vector<std::string>{"Ada <b"});

    // Password masking, character limit, e-mail filtering.
    InputField* pw = UI::inputField(c->gameObject(), "Pw", "Password", {700, 110}, ContentType::Password);
    pw->rectTransform()->setAnchoredPosition({0, -300});
    pw->characterLimit = 4;
    step();
    click(centerOf(pw->rectTransform()));
    Input::text("sécret");
    step();
    // The limit counts characters, not bytes: "sécr" is four characters but five bytes in UTF-8.
    // The mask likewise shows one star per character.
    EXPECT_EQ(pw->text(), "sécr");
    EXPECT_EQ(pw->displayText(), "****");
    // Pressing elsewhere ends the edit.
    click({5, 5});
    EXPECT_FALSE(pw->isFocused());
    InputField* mail = UI::inputField(c->gameObject(), "Mail", "E-mail", {700, 110}, ContentType::EmailAddress);
    mail->activateInputField();
    mail->typeText("a b@c@d.e");
    // The space and the second @ are dropped, and the rest is kept in order.
    EXPECT_EQ(mail->text(), "ab@cd.e");
}

TEST_F(Events, DropdownChoosesAnOption) {
    Canvas* c = UI::canvas("C");
    Dropdown* d = UI::dropdown(c->gameObject(), "Lang", {"English", "Türkçe"});
    // A start value that is neither an option nor the -1 for no choice, so an unwanted event would
    // show.
    int changed = -2;
    d->onValueChanged.add([&](int v) { changed = v; });
    step();
    EXPECT_EQ(d->value(), -1);
    EXPECT_TRUE(d->placeholder->activeSelf());
    click(centerOf(d->rectTransform()));
    ASSERT_TRUE(d->isExpanded());
    // Items are numbered from 0, so this is the second option.
    auto* item = RectTransform::of(d->listObject()->findChild("Item 1"));
    ASSERT_NE(item, nullptr);
    click(centerOf(item));
    step();
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(d->captionText->text(), "Türkçe");
    EXPECT_FALSE(d->placeholder->activeSelf());
    EXPECT_TRUE(d->selectOption("English"));
    EXPECT_EQ(d->value(), 0);
    EXPECT_FALSE(d->selectOption("Deutsch"));
    // An unknown option returns false and leaves the current choice alone.
    EXPECT_EQ(d->value(), 0);
}

TEST_F(Events, SliderAndJoystickFollowThePointer) {
    Canvas* c = UI::canvas("C");
    Slider* s = UI::slider(c->gameObject(), "S", {800, 80});
    float last = -1;
    s->onValueChanged.add([&](float v) { last = v; });
    step();
    Rect r = s->rectTransform()->worldRect();
    click({r.x + r.width * 0.75f, r.center().y});
    EXPECT_NEAR(s->value(), 0.75f, 0.01f);
    EXPECT_NEAR(last, 0.75f, 0.01f);
    s->setWholeNumbers(true);
    s->setMaxValue(10);
    s->setValue(3.4f);
    // Whole numbers round the value: 3.4 becomes 3 within the new range up to 10.
    EXPECT_EQ(s->value(), 3);

    Joystick* j = UI::joystick(c->gameObject(), "J", 400);
    j->rectTransform()->setAnchoredPosition({0, -600});
    step();
    Vec2 at = centerOf(j->rectTransform());
    press(at);
    // The offset is given in canvas units and scaled to pixels. The stick is 400 units wide, so
    // 100 units are half of its 200 unit radius.
    move(at + Vec2{100 * c->scaleFactor(), 0});
    EXPECT_NEAR(j->horizontal(), 0.5f, 0.02f);
    EXPECT_NEAR(j->vertical(), 0, 0.02f);
    move(at + Vec2{0, -1000});
    // The pointer is far outside the stick, and the value stops at -1.
    EXPECT_NEAR(j->vertical(), -1, 0.02f);
    release(at);
    // Letting go brings the stick back to its centre.
    EXPECT_EQ(j->horizontal(), 0);
}

TEST_F(Events, CarouselSnapsToPages) {
    Canvas* c = UI::canvas("C");
    PagedCarousel* pc = UI::carousel(c->gameObject(), "Pages", {800, 600});
    for (int i = 0; i < 3; ++i) pc->addPageObject(UI::image(c->gameObject(), "Page" + std::to_string(i), Color::white())->gameObject());
    std::vector<int> pages;
    // Added after the pages, so only changes from here on are recorded.
    pc->onPageChanged.add([&](int p) { pages.push_back(p); });
    step();
    EXPECT_EQ(pc->pageCount(), 3);
    EXPECT_EQ(pc->pageAt(1)->name(), "Page1");
    Vec2 at = centerOf(pc->rectTransform());
    dragPath(at, at + Vec2{-200, 0}, 6);
    advance(1.0);
    EXPECT_EQ(pc->currentPage(), 1);
    // Page 1 of 800 unit pages rests at -800. The drag covered only 200 px, or 400 units; snapping
    // did the rest.
    EXPECT_NEAR(pc->content->anchoredPosition().x, -800, 1.0f);
    // A small nudge snaps back.
    dragPath(at, at + Vec2{-30, 0}, 10);
    advance(1.0);
    EXPECT_EQ(pc->currentPage(), 1);
    // The dots follow and can be used to jump.
    auto* dots = pc->pageDots->gameObject();
    ASSERT_EQ(dots->children().size(), 3u);
    EXPECT_TRUE(dots->children()[1]->getComponent<Toggle>()->isOn());
    click(centerOf(RectTransform::of(dots->children()[2].get())));
    advance(1.0);
    EXPECT_EQ(pc->currentPage(), 2);
    pc->removePage(0);
    EXPECT_EQ(pc->pageCount(), 2);
    // The drag, the dot and the removal each report once, and the nudge reports nothing. Removing
    // page 0 moves the current page from index 2 to 1, which counts as a change.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1}));
}

} // namespace

namespace {

// Copies a widget together with its children and checks that references to its own parts lead into
// the copy. If they still led to the template, using the copy would change the original's parts.
TEST_F(Events, CopiedWidgetsPointAtTheirOwnParts) {
    Canvas* c = UI::canvas("C");
    Toggle* templ = UI::toggle(c->gameObject(), "Templ", "A", false);
    ScrollRect* sv = UI::scrollView(c->gameObject(), "SV", {400, 400}, false, true);
    GameObject* copy = GameObject::instantiate(*templ->gameObject(), c->gameObject());
    auto* t2 = copy->getComponent<Toggle>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->graphic->gameObject()->parent()->parent(), copy);  // its own check mark
    EXPECT_EQ(t2->targetGraphic->gameObject()->parent(), copy);
    GameObject* svCopy = GameObject::instantiate(*sv->gameObject(), c->gameObject());
    auto* sv2 = svCopy->getComponent<ScrollRect>();
    // The content sits two levels below the scroll view's root, so its grandparent must be the
    // copy.
    EXPECT_EQ(sv2->content->gameObject()->parent()->parent(), svCopy);
    step();
    t2->setIsOn(true);
    EXPECT_FALSE(templ->isOn());
}

} // namespace
