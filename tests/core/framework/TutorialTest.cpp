// The tutorial controller and its pop-ups on the demo game's three-item tutorial.
#include <string>
#include <vector>

#include "core/boot/QUtils.h"
#include "core/framework/tutorial/QTutorialManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/framework/tutorial/TutorialPopUpComponent.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Mask.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/GameHarness.h"

using namespace engine;
using Tutorial::TutorialController;
using Tutorial::TutorialPopUpComponent;

namespace {

// Plays the demo game's tutorial through real taps and direct controller calls, and checks what
// the player sees, the log and the stored flag. Tests first call startDemo, which loads the game
// and steps until play begins with the first pop-up on screen. The accessors look up the game, its
// controller and the current pop-up afresh on each call and give null once one is gone, so a wait
// can poll them. Tests hold a Ref where they need to see an object destroyed, since a raw pointer
// cannot show that.
class TutorialTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        DemoTapGame::registerScene();
    }

    DemoTapGame* demo() { return game<DemoTapGame>(); }
    TutorialController* controller() { return demo() ? demo()->gameTutorialController.get() : nullptr; }
    // Searches all live objects instead of asking the controller, so it also finds a pop-up that
    // is still sliding out or has outlived its controller.
    static std::vector<TutorialPopUpComponent*> popUps() { return Engine::findObjectsOfType<TutorialPopUpComponent>(); }
    TutorialPopUpComponent* current() { return controller() ? controller()->currentComponent.get() : nullptr; }

    // Loads the demo and steps until play (and so the first pop-up) has started.
    void startDemo() {
        // A failed ASSERT leaves only this helper, not the test that called it. The wait below
        // dereferences demo(), so the load has to succeed first.
        ASSERT_TRUE(loadGame(DemoTapGame::kGameId));
        ASSERT_TRUE(rt->stepUntil([&] { return demo()->playing; }, 600));
    }
    // The target's position is read at the moment of the tap, because the target moves after every
    // hit.
    void tapTarget() { tap(screenPointOf(demo()->target->gameObject())); }
    void tapBesideTarget() {
        Vec2 p = screenPointOf(demo()->target->gameObject());
        // Steps 150 sideways, to the right when the target is left of 270 and otherwise to the
        // left. A target at x = 200 is tapped at 350, one at 400 at 250.
        tap({p.x < 270 ? p.x + 150 : p.x - 150, p.y});
    }
    static std::string visitedKey() { return QUtils::tutorialKeyFor(DemoTapGame::kGameId); }
};

TEST_F(TutorialTest, AFirstPlayWalksThroughThePopUpsInOrderAndStoresTheFlag) {
    startDemo();
    ASSERT_TRUE(demo()->isTutorialInitialized);
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(logged("has tutorial visited before? : False"));
    // The controller sits under the game's manager; its pop-ups beside it.
    EXPECT_EQ(controller()->gameObject()->parent(), demo()->gameObject());
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_EQ(current()->Description(), "Tap the blue target.");
    EXPECT_EQ(current()->gameObject()->parent(), demo()->gameObject());
    EXPECT_TRUE(demo()->IsTutorialComponentActive());

    // A right action slides the pop-up out to x = 2000 in 0.5 s and destroys it.
    Ref<TutorialPopUpComponent> first(current());
    // This raw pointer is valid only while the pop-up lives, so it is read only after first has
    // been checked.
    RectTransform* slide = first->popUpComponent.get();
    tapTarget();
    EXPECT_TRUE(logged("Hide current component"));
    // Half of the 0.5 s slide. The wide bounds below show that the panel is under way without
    // depending on the easing curve; the next 0.3 s bring the total to 0.55 s, past the end.
    advance(0.25);
    ASSERT_TRUE(first);
    EXPECT_GT(slide->anchoredPosition().x, 100);
    EXPECT_LT(slide->anchoredPosition().x, 2000);
    advance(0.3);
    EXPECT_FALSE(first);

    // The second item comes after the game's pause.
    ASSERT_TRUE(rt->stepUntil([&] { return current() && current() != first.get(); }, 120));
    EXPECT_EQ(current()->Description(), "It moves after every hit. Tap it again, not beside it.");
    EXPECT_EQ(controller()->currentTutorialComponentIndex, 1);
    tapTarget();
    // The controller is checked for null on each step, as it goes away when the tutorial ends.
    ASSERT_TRUE(rt->stepUntil([&] { return controller() && controller()->currentTutorialComponentIndex == 2; }, 120));
    EXPECT_EQ(current()->Description(), "You have 10 seconds. Go!");

    // The last hint hides itself after 2 s; the game then ends the tutorial.
    EXPECT_FALSE(Prefs::hasKey(visitedKey()));
    // 2 s for the hint's own timer, plus 0.6 s to cover the 0.5 s slide-out. The flag is stored
    // only after that, so a tutorial left halfway is not marked as visited.
    advance(2.0 + 0.6);
    EXPECT_TRUE(Prefs::hasKey(visitedKey()));
    // The controller's removal is checked one step after the flag.
    step();
    EXPECT_EQ(demo()->gameTutorialController.get(), nullptr);
    EXPECT_TRUE(popUps().empty());
    EXPECT_FALSE(demo()->IsTutorialComponentActive());

    // A second play gets no tutorial.
    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > 0; }, 60 * 20));
    ASSERT_TRUE(rt->stepUntil([] { return SceneManager::getSceneByBuildIndex(1) == nullptr; }, 60));
    ASSERT_TRUE(loadGame(DemoTapGame::kGameId));
    EXPECT_FALSE(demo()->isTutorialInitialized);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_TRUE(logged("has tutorial visited before? : True"));
}

TEST_F(TutorialTest, AWrongActionShakesThePopUpAndLogs) {
    startDemo();
    TutorialPopUpComponent* popUp = current();
    ASSERT_NE(popUp, nullptr);
    RectTransform* panel = popUp->_panelRectTr.get();
    step(20);  // the panel has moved into place
    tapBesideTarget();
    EXPECT_EQ(logCount("Publish message to not done to pop up component."), 1);
    // The game counts the tap as a miss as well: the tutorial does not swallow it.
    EXPECT_EQ(demo()->misses, 1);
    float most = 0;
    // The shake swings both ways and passes through zero, so every frame is sampled and the
    // largest tilt kept. One sample could land on an upright moment.
    for (int i = 0; i < 18; ++i) {
        step();
        float z = panel->localEulerAngles().z;
        // Maps angles above 180 to negative ones. A small tilt the other way reads as 356, becomes
        // -4 and counts as 4 degrees instead of 356.
        if (z > 180) z -= 360;
        most = std::max(most, std::abs(z));
    }
    EXPECT_GT(most, 3.0f);
    step(10);
    float z = panel->localEulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, 0, 0.5f);
    // Still on screen: a wrong action does not hide it.
    EXPECT_EQ(current(), popUp);
    EXPECT_TRUE(demo()->IsTutorialComponentActive());
}

TEST_F(TutorialTest, AHidingTimerThatOutlivesItsGameSceneDoesNothing) {
    startDemo();
    TutorialController* c = controller();
    c->DestroyLastComponent();
    c->createNextPopUpComponent(Tutorial::TutorialItemConfig{.IsContinueBtnVisible = true, .HidingTime = 2.0f}, 1);
    // Proves that a timer is really running; without one the rest of the test would pass for
    // nothing.
    ASSERT_EQ(current()->hidingTimersStarted(), 1);
    scenes()->UnloadAddressable(nullptr);
    ASSERT_TRUE(waitForTransition());
    ASSERT_EQ(gameScene(DemoTapGame::kGameId), nullptr);
    // Counted after the unload, so that only a line logged by the late timer could change it. The
    // 3 s that follow outlast the 2 s timer.
    const int hides = logCount("Hide current component");
    advance(3.0);
    EXPECT_EQ(logCount("Hide current component"), hides);
    EXPECT_TRUE(popUps().empty());
}

TEST_F(TutorialTest, AHidingTimerHidesThePopUpAfterItsTime) {
    startDemo();
    TutorialController* c = controller();
    c->DestroyLastComponent();
    step();
    c->createNextPopUpComponent(Tutorial::TutorialItemConfig{.HidingTime = 1.0f}, 1);
    Ref<TutorialPopUpComponent> popUp(current());
    int completions = 0;
    popUp->OnReadyForNextTutorialItem.add([&](int id) {
        ++completions;
        EXPECT_EQ(id, 1);
    });
    // Brackets the 1 s timer: nothing at 0.9 s, hidden by 1.1 s. The last 0.6 s cover the
    // slide-out, after which the pop-up is destroyed.
    advance(0.9);
    EXPECT_FALSE(logged("Hide current component"));
    advance(0.2);
    EXPECT_TRUE(logged("Hide current component"));
    advance(0.6);
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(demo()->IsTutorialComponentActive());

    // A time of 0 starts no timer; through the property even 0 starts one.
    c->createNextPopUpComponent(Tutorial::TutorialItemConfig{.HidingTime = 0.0f}, 0);
    EXPECT_EQ(current()->hidingTimersStarted(), 0);
    current()->setHidingTime(0);
    EXPECT_EQ(current()->hidingTimersStarted(), 1);
}

TEST_F(TutorialTest, TheFlagStaysTrueWhileAnyPopUpIsOnScreen) {
    startDemo();
    TutorialController* c = controller();
    std::vector<bool> raised;
    // Subscribed after the first pop-up appeared, so the list starts with the event of the second
    // one.
    c->OnTutorialComponentActive.add([&](bool a) { raised.push_back(a); });
    c->HideCurrentComponent();     // the first pop-up slides out for 0.5 s
    advance(0.3);
    c->createNextPopUpComponent({}, 1);  // a new one while the old one is still leaving
    // The first pop-up has now had 0.7 s and is gone, yet no false was raised, because the second
    // is still on screen. A controller that raised false for each pop-up that left would give
    // {true, false} here.
    advance(0.4);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(demo()->IsTutorialComponentActive());
    EXPECT_EQ(popUps().size(), 1u);
    c->HideCurrentComponent();
    advance(0.6);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(demo()->IsTutorialComponentActive());
}

TEST_F(TutorialTest, SkipEndsTheTutorialOnceAndLeavesThePopUpInert) {
    startDemo();
    TutorialController* c = controller();
    // Tells when the controller is destroyed; c itself must not be used after the step below.
    Ref<TutorialController> ref(c);
    int skips = 0;
    c->OnSkipTutorial.add([&] { ++skips; });
    TutorialPopUpComponent* popUp = current();
    // Three ways to end the tutorial, called in the same frame while the controller still exists.
    // Together they may raise the skip event only once.
    popUp->OnSkipTutorial();
    c->setIsTutorialDone(true);
    c->CompleteTutorial();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(Prefs::hasKey(visitedKey()));
    // Nothing more is shown once done.
    const size_t before = popUps().size();
    bool raisedAfter = false;
    c->OnTutorialComponentActive.add([&](bool) { raisedAfter = true; });
    c->createNextPopUpComponent({}, 1);
    EXPECT_EQ(popUps().size(), before);
    EXPECT_FALSE(raisedAfter);
    step();
    EXPECT_FALSE(ref);
    // The pop-up stays on screen, and its buttons do nothing now.
    ASSERT_EQ(popUps().size(), 1u);
    const int hides = logCount("Hide current component");
    // The pop-up and the game both outlive the controller here, so their calls must cope with its
    // absence.
    popUp->OnContinuePlay();
    popUp->OnSkipTutorial();
    demo()->MarkExpectedAction(true);
    EXPECT_EQ(logCount("Hide current component"), hides);
}

TEST_F(TutorialTest, MarksWithoutAPopUpAndIndexStepsStayInRange) {
    startDemo();
    TutorialController* c = controller();
    c->DestroyLastComponent();
    step();
    const int hides = logCount("Hide current component");
    // A right action with no pop-up on screen still logs the hide, but must not fail.
    c->MarkExpectedActionStatus(true);
    EXPECT_EQ(logCount("Hide current component"), hides + 1);
    // With three items the index goes from 2 to 3 and then stays, so 3 means past the last item.
    // With the list cleared the limit is 0, and the index stays at 0.
    c->currentTutorialComponentIndex = 2;
    c->ShowNextComponent();
    c->ShowNextComponent();
    EXPECT_EQ(c->currentTutorialComponentIndex, 3);
    c->ClearTutorialComponentsList();
    c->currentTutorialComponentIndex = 0;
    c->ShowNextComponent();
    EXPECT_EQ(c->currentTutorialComponentIndex, 0);
    // An item the list does not hold shows an empty pop-up rather than failing.
    c->createNextPopUpComponent({}, 7);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->Description(), "");
}

TEST_F(TutorialTest, PopUpOptionsPlaceTheIndicatorAndReplaceTheText) {
    startDemo();
    TutorialController* c = controller();
    c->DestroyLastComponent();
    step();
    RectTransform* hand = nullptr;
    // Zero position: the hand stays where the template put it.
    c->createNextPopUpComponent({.IsIndicatorVisible = true, .HasCustomItemPosition = true}, 0);
    hand = current()->handIndicator.get();
    // Read before any time passes, to compare with the place after the 0.3 s in which a move would
    // show.
    const Vec2 start = hand->anchoredPosition();
    advance(0.3);
    EXPECT_EQ(hand->anchoredPosition(), start);
    c->DestroyLastComponent();
    c->createNextPopUpComponent({.IsIndicatorVisible = true,
                                 .HasCustomItemPosition = true,
                                 .IndicatorPosition = {120, -300, 0},
                                 .PopUpPositionState = eTutorialPopUpPositionState::BOTTOM,
                                 .HasCustomMessage = true,
                                 .CustomMessage = "Over here"},
                                0);
    TutorialPopUpComponent* p = current();
    advance(0.3);
    EXPECT_NEAR(p->handIndicator->anchoredPosition().x, 120, 0.01f);
    EXPECT_NEAR(p->handIndicator->anchoredPosition().y, -300, 0.01f);
    EXPECT_NEAR(p->_panelRectTr->anchoredPosition().y, p->PositionBottom.y, 0.01f);
    EXPECT_EQ(p->Description(), "Over here");
    EXPECT_EQ(p->tmDescription->text(), "Over here");
    EXPECT_TRUE(p->handIndicator->gameObject()->activeSelf());
    // Neither button was asked for in the options, so both are inactive.
    EXPECT_FALSE(p->skipButton->gameObject()->activeSelf());
    EXPECT_FALSE(p->continueButton->gameObject()->activeSelf());
}

TEST_F(TutorialTest, TheCardGrowsWithItsTextAndNeverDrawsItOutside) {
    startDemo();
    TutorialController* c = controller();
    c->DestroyLastComponent();
    step();
    // Repeats the sentence and cuts it to exactly the given number of characters, possibly in
    // mid-word.
    auto words = [](size_t chars) {
        std::string t;
        while (t.size() < chars) t += "Tap the glowing target whenever it appears ";
        return t.substr(0, chars);
    };
    constexpr float kTopBarBottom = 960 - 170;  // reference units from the screen's centre
    struct Case {
        eTutorialPopUpPositionState where;
        size_t chars;
    };
    // Short, medium and far too long texts. CENTER is held only to the general limits, since the
    // edge checks below apply to TOP and BOTTOM.
    for (Case k : {Case{eTutorialPopUpPositionState::TOP, 40}, Case{eTutorialPopUpPositionState::TOP, 200},
                   Case{eTutorialPopUpPositionState::TOP, 2000}, Case{eTutorialPopUpPositionState::CENTER, 200},
                   Case{eTutorialPopUpPositionState::BOTTOM, 200}, Case{eTutorialPopUpPositionState::BOTTOM, 2000},
                   Case{eTutorialPopUpPositionState::BOTTOM, 20000}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.where)) + ": " + std::to_string(k.chars) + " characters");
        c->createNextPopUpComponent({.IsContinueBtnVisible = true,
                                     .IsSkipButtonVisible = true,
                                     .PopUpPositionState = k.where,
                                     .HasCustomMessage = true,
                                     .CustomMessage = words(k.chars)},
                                    0);
        TutorialPopUpComponent* p = current();
        ASSERT_NE(p, nullptr);
        advance(0.3);  // the panel's move to its place
        RectTransform* panel = p->_panelRectTr.get();
        Text* text = p->tmDescription.get();
        const float h = panel->height();
        // Works for any pivot. With a pivot of 0.5 and a height of 330 the edges lie 165 above and
        // below the anchored position.
        const float top = panel->anchoredPosition().y + (1 - panel->pivot().y) * h;
        const float bottom = panel->anchoredPosition().y - panel->pivot().y * h;
        // The card stays on the screen, below the top bar, and no taller than its limit.
        EXPECT_LE(top, kTopBarBottom);
        EXPECT_GE(bottom, -960);
        EXPECT_LE(h, TutorialPopUpComponent::kMaxPanelHeight + 0.01f);
        // It grows from the edge nearest its screen edge: at TOP its top edge, at BOTTOM its
        // bottom edge stays where a one-line card has it.
        if (k.where == eTutorialPopUpPositionState::TOP) {
            // 165 is half the 330 height of a one-line card, so this edge stays put however tall
            // the card grows.
            EXPECT_NEAR(top, p->PositionTop.y + 165, 0.5f);
        }
        if (k.where == eTutorialPopUpPositionState::BOTTOM) {
            EXPECT_NEAR(bottom, p->PositionBottom.y - 165, 0.5f);
        }
        if (k.chars <= 40) {
            EXPECT_FLOAT_EQ(h, 330);
        } else if (k.chars <= 200) {
            EXPECT_GT(h, 330);
            EXPECT_LT(h, TutorialPopUpComponent::kMaxPanelHeight);
        } else {
            EXPECT_NEAR(h, TutorialPopUpComponent::kMaxPanelHeight, 0.01f);
        }
        // The text lies inside its box, the box inside the card, above the buttons.
        const float scale = text->canvas()->rootCanvas()->scaleFactor();
        const TextLayoutResult& layout = text->currentLayout();
        RectTransform* box = text->rectTransform()->gameObject()->parent()->getComponent<RectTransform>();
        // Above the smallest font size the text must fit completely. At the smallest size it may
        // overflow, and then the box needs a Mask.
        if (text->resolvedFontSize() > TutorialPopUpComponent::kMinDescriptionFontSize) {
            EXPECT_LE(layout.height / scale, text->rectTransform()->height() + 0.5f);
        } else {
            EXPECT_TRUE(box->gameObject()->getComponent<Mask>());  // what still does not fit is clipped
        }
        EXPECT_LE(box->height() + 30, h);
        const float buttonsTop = 75 + 50;
        // The box, its margin of 30 and the 125 taken by the buttons must fit in the card: at a
        // height of 330 the box may be at most about 175.
        EXPECT_LE(box->height() + 30 + buttonsTop, h + 0.5f);
        // The card grows first and the font shrinks only afterwards: up to 200 characters the size
        // does not drop below 44, while the longer texts need a smaller one.
        EXPECT_EQ(text->resolvedFontSize() < 44, k.chars > 200);
        // Clears the pop-up and steps once, so the next case starts without the old card.
        c->DestroyLastComponent();
        step();
    }
}

} // namespace
