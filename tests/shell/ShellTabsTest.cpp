// The tab state machine, the tab buttons' animations, view parents with and without a
// canvas group, the scroll resets and the call-to-action blink.
#include "core/ui/KitScrollRect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/TabButon.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Runs the tab bar, view parents, scroll views and button blink of a signed-in shell and checks
// them at chosen moments of their animations. Each test starts on the Workouts tab with the
// start's animations over, so a movement it sees comes from its own calls. Haptics and events pile
// up in the harness, so the tap test compares counts before and after. Timing matters throughout:
// the steps and advances between calls decide whether a check lands during an animation or after
// it.
class ShellTabsTest : public qtest::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        // Without a user the sign-in panel would cover the shell, and the views are filled only by
        // the first build, so both must be done before a test touches a tab.
        ASSERT_TRUE(continueAnonymously());
        ASSERT_TRUE(waitForFirstBuild());
        step(40);  // fades and the start's own animations settle
    }
    int lightImpacts() const {
        int n = 0;
        for (const auto& h : haptics()) n += h.type == HapticType::LightImpact;
        return n;
    }
    static std::string tabEvent(const char* name) { return std::string("tab_buttons|TabButtons|") + name; }
    // The enum value is the index into the view list, so the two orders must stay equal.
    RectTransform* view(eTabMenu t) const { return ui()->tabViewsParents[static_cast<size_t>(t)].get(); }
};

TEST_F(ShellTabsTest, OnlyARealSwitchChangesTheTabWithItsHapticAndEvents) {
    struct Tap {
        const char* button;
        eTabMenu expected;
        bool switches;
        const char* event;
        std::string_view attribution;
    };
    // The rows form one sequence, each starting on the tab the row before it left. The first
    // expects no switch because the shell starts on Workouts; the last does switch, because it
    // comes from Settings. Reordering rows changes which taps count as switches.
    const Tap taps[] = {
        {"WorkoutsTab", eTabMenu::Workouts, false, "tab_buton_workouts_clicked", QAttributionEvents::TabWorkouts},
        {"HomeTab", eTabMenu::Home, true, "tab_buton_home_clicked", QAttributionEvents::TabHome},
        {"HomeTab", eTabMenu::Home, false, "tab_buton_home_clicked", QAttributionEvents::TabHome},
        {"GamesTab", eTabMenu::Games, true, "tab_buton_games_clicked", QAttributionEvents::TabGames},
        {"GamesTab", eTabMenu::Games, false, "tab_buton_games_clicked", QAttributionEvents::TabGames},
        {"LabTab", eTabMenu::Lab, true, "tab_buton_lab_clicked", QAttributionEvents::TabLab},
        {"LabTab", eTabMenu::Lab, false, "tab_buton_lab_clicked", QAttributionEvents::TabLab},
        {"SettingsTab", eTabMenu::Settings, true, "tab_buton_settings_clicked", QAttributionEvents::TabSettings},
        {"WorkoutsTab", eTabMenu::Workouts, true, "tab_buton_workouts_clicked", QAttributionEvents::TabWorkouts},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.button);
        // Counts are taken before the tap because earlier rows have already added to them. The
        // second GamesTab row, for instance, must leave the haptic count as it was yet raise the
        // filter count by one.
        const int haptic = lightImpacts();
        const int events = analyticsCount(tabEvent(t.event));
        const int attributions = attributionCount(t.attribution);
        const int filters = analyticsCount("game_view_events|GameView|gameview_category_filter_all");
        ASSERT_TRUE(tapObject(t.button));
        EXPECT_EQ(ui()->tabMenuLastState, t.expected);
        EXPECT_EQ(lightImpacts(), haptic + (t.switches ? 1 : 0));
        EXPECT_EQ(analyticsCount(tabEvent(t.event)), events + (t.switches ? 1 : 0));
        EXPECT_EQ(attributionCount(t.attribution), attributions + (t.switches ? 1 : 0));
        // The Games button's pre-step runs on every tap: the ALL filter and its event.
        EXPECT_EQ(analyticsCount("game_view_events|GameView|gameview_category_filter_all"),
                  filters + (std::string(t.button) == "GamesTab" ? 1 : 0));
        // Long enough for the 0.2 s slide to end, so the views can be checked at rest.
        step(20);
        for (int i = 0; i < 5; ++i) {
            const bool current = i == static_cast<int>(t.expected);
            EXPECT_EQ(view(static_cast<eTabMenu>(i))->gameObject()->activeSelf(), current) << i;
            // Hidden views must be parked at the waiting position, since the next one chosen
            // slides in from there.
            if (!current) {
                EXPECT_FLOAT_EQ(view(static_cast<eTabMenu>(i))->localPosition().x, ui()->viewParentDeactivePosition.x);
            }
        }
        EXPECT_NEAR(view(t.expected)->localPosition().x, ui()->viewParentActivePosition.x, 0.01f);
    }
}

TEST_F(ShellTabsTest, TheChosenViewSlidesInAndTabButtonsReachTheirEndLooks) {
    ui()->handleTabMenuClick(eTabMenu::Games);
    // The view starts where the others wait and slides to x 0 in 0.2 s.
    step(3);
    // Strictly between the two ends, which rules out a view that jumps straight to its place.
    const float mid = view(eTabMenu::Games)->localPosition().x;
    EXPECT_GT(mid, 1);
    EXPECT_LT(mid, ui()->viewParentDeactivePosition.x);
    step(12);
    EXPECT_NEAR(view(eTabMenu::Games)->localPosition().x, 0, 0.01f);

    // The button looks are read only after their own animations have ended, as the sizes are
    // compared exactly.
    advance(1.0);
    TabButon* games = ui()->TabMenuButtons[1].get();
    TabButon* workouts = ui()->TabMenuButtons[2].get();
    EXPECT_EQ(games->buttonBGRect->sizeDelta(), TabButon::kSelectedSize);
    EXPECT_FLOAT_EQ(games->buttonBG->alpha(), 1);
    EXPECT_FLOAT_EQ(games->tabText->alpha(), 1);
    EXPECT_EQ(games->icon->sprite(), games->iconImages[1]);
    EXPECT_EQ(workouts->buttonBGRect->sizeDelta(), TabButon::kUnselectedSize);
    EXPECT_FLOAT_EQ(workouts->buttonBG->alpha(), 0);
    EXPECT_FLOAT_EQ(workouts->tabText->alpha(), 0);
    EXPECT_EQ(workouts->icon->sprite(), workouts->iconImages[0]);

    // A switch back before the opening has ended completes it at once and closes.
    ui()->handleTabMenuClick(eTabMenu::Workouts);
    step(2);
    ui()->handleTabMenuClick(eTabMenu::Games);
    // Workouts was still opening when Games was chosen. It has its full selected size right after
    // the call, so the closing animation starts from a finished state and not from a half-grown
    // button.
    EXPECT_EQ(workouts->buttonBGRect->sizeDelta(), TabButon::kSelectedSize);
    advance(1.0);
    EXPECT_EQ(workouts->buttonBGRect->sizeDelta(), TabButon::kUnselectedSize);
    EXPECT_EQ(games->buttonBGRect->sizeDelta(), TabButon::kSelectedSize);
}

TEST_F(ShellTabsTest, ViewParentsFadeWithACanvasGroupAndSwitchAtOnceWithout) {
    GameObject* plain = GameObject::create("Plain");
    GameObject* faded = ui()->gameInfoViewParent.get();
    CanvasGroup* group = faded->getComponent<CanvasGroup>();
    ASSERT_TRUE(group);

    // A plain object has no canvas group to fade, so it changes at once even though the last
    // argument does not ask for that.
    ui()->setStateOfViewParent(plain, true, false);
    EXPECT_TRUE(plain->activeSelf());
    ui()->setStateOfViewParent(plain, false, false);
    EXPECT_FALSE(plain->activeSelf());

    ui()->setStateOfViewParent(faded, true, false);
    EXPECT_TRUE(faded->activeSelf());
    // The object is active at once but fully transparent; the fade then raises alpha, passing 0.2
    // by 0.25 s and reaching 1 by 0.55 s.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    advance(0.25);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 1);
    advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    ui()->setStateOfViewParent(faded, false, false);
    advance(0.3);
    EXPECT_TRUE(faded->activeSelf());  // still fading out
    // Shown again mid-fade: the fade out's end does not hide it.
    ui()->setStateOfViewParent(faded, true, false);
    // Longer than the rest of the interrupted fade out, so a leftover end step would have hidden
    // the view by now.
    advance(0.6);
    EXPECT_TRUE(faded->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1);

    // With the last argument true the canvas group is bypassed and the view is inactive as soon as
    // the call returns.
    ui()->setStateOfViewParent(faded, false, true);
    EXPECT_FALSE(faded->activeSelf());
    ui()->setStateOfViewParent(nullptr, true, false);  // nothing to show: nothing happens
}

TEST_F(ShellTabsTest, ScrollResetsWaitTwoFramesAndFollowTheAxisRule) {
    ui()->handleTabMenuClick(eTabMenu::Games);
    advance(0.5);
    ScrollRect* list = ui()->GamesViewCategoryScrollRectsList[5].get();   // all games: vertical
    ScrollRect* strip = ui()->GamesViewScrollRectsList[0].get();          // the filters: sideways
    ASSERT_TRUE(list->vertical && !list->horizontal);
    ASSERT_TRUE(strip->horizontal && !strip->vertical);
    // Both positions lie away from their reset values, 1 for the vertical list and 0 for the
    // sideways strip, so a reset cannot go unnoticed.
    list->setVerticalNormalizedPosition(0.25f);
    strip->setHorizontalNormalizedPosition(0.8f);
    step(2);
    ui()->handleTabMenuClick(eTabMenu::Home);  // leaving Games resets its scroll views
    // The call itself moves nothing, and neither does the first frame after it; the reset shows
    // only after the second.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.25f, 1e-3f);
    step(1);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.25f, 1e-3f);  // after the end of two frames
    step(1);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3f);  // a vertical list ends at its top
    EXPECT_NEAR(strip->horizontalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(ShellTabsTest, BlinkingLoopsUntilStoppedAndTwoStartsRunTwoLoops) {
    Button* play = ui()->gameInfoViewPlayButton.get();
    auto* img = dynamic_cast<Image*>(play->targetGraphic.get());
    // Alpha falls from 1 to 0.7 in one second and climbs back in the next, so a full cycle takes
    // two seconds.
    ui()->StartButtonBlinking(play, 1, 0.7f, 1);
    advance(1.0);
    EXPECT_NEAR(img->alpha(), 0.7f, 0.02f);
    advance(1.0);
    EXPECT_NEAR(img->alpha(), 1, 0.02f);
    // Now 5.5 s after the start: two full cycles and 1.5 s, which is halfway through the climb and
    // clearly below 1.
    advance(3.5);
    EXPECT_LT(img->alpha(), 0.95f);  // still looping
    ui()->StartButtonBlinking(play, 1, 0.7f, 1);
    // A second start does not replace the first. The kill returns how many tweens it ended and
    // clears both, so the next start runs alone.
    EXPECT_EQ(Tweens::kill(img), 2);  // two loops on the image
    ui()->StartButtonBlinking(play, 1, 0.7f, 1);
    // Stops partway down, when alpha is below 1, so the check shows that stopping restores full
    // alpha as well as ending the loop.
    advance(0.5);
    ui()->StopButtonBlinking(play);
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    EXPECT_FALSE(Tweens::isTweening(img));
}

} // namespace
