// The small shell pieces: the colour table, the sprite swap of a selectable, the return home
// during a workout, and the developer option that opens a view.
#include "core/boot/QUtils.h"
#include "core/seams/IQWorkoutManager.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "shell/QShellDevOpen.h"
#include "shell/ui/CustomSpriteSwapController.h"
#include "shell/ui/QUIColors.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

class ShellSmallPiecesTest : public qtest::ShellHarness {};

TEST_F(ShellSmallPiecesTest, TheColourTableIsRegisteredAndTheSpriteSwapFollowsSelection) {
    ASSERT_TRUE(QManagers::QUICOLORS);
    EXPECT_EQ(QUIColors::inst.get(), QManagers::QUICOLORS.get());
    EXPECT_EQ(QUIColors::inst->UI_COLOR_PRIMARY, QShellPalette::primary);

    Canvas* canvas = UI::canvas("Canvas");
    auto swapper = [&](const char* name) {
        Button* b = UI::button(canvas->gameObject(), name, name);
        auto* swap = b->gameObject()->addComponent<CustomSpriteSwapController>();
        swap->image = dynamic_cast<Image*>(b->targetGraphic.get());
        swap->buttonSprite = {SpriteFactory::circle(32), SpriteFactory::star(32)};
        return std::pair{b, swap};
    };
    auto [a, swapA] = swapper("A");
    auto [b, swapB] = swapper("B");
    step();
    a->select();
    EXPECT_EQ(swapA->image->sprite(), swapA->buttonSprite[1]);
    b->select();
    EXPECT_EQ(swapA->image->sprite(), swapA->buttonSprite[0]);
    EXPECT_EQ(swapB->image->sprite(), swapB->buttonSprite[1]);
}

TEST_F(ShellSmallPiecesTest, BackHomeDuringAWorkoutShowsItsInfoView) {
    ASSERT_TRUE(signInAnonymously());
    GameObject* workoutView = UI::object(ui()->mainCanvas->gameObject(), "WorkoutInfoView")->gameObject();
    workoutView->setActive(false);
    ui()->workoutInfoViewParent = workoutView;
    ui()->OnReturnToHomeScreen();
    EXPECT_FALSE(workoutView->activeSelf());
    static_cast<IQWorkoutManager::InMemory&>(Seam<IQWorkoutManager>::fallback()).isWorkoutModeActive = true;
    ui()->OnReturnToHomeScreen();
    EXPECT_TRUE(workoutView->activeSelf());
    ui()->GameOverParentView->setActive(true);
    ui()->OnReturnWorkoutInfoView(640);
    EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
}

TEST_F(ShellSmallPiecesTest, TheDeveloperOptionSignsInAndOpensANamedView) {
    struct Case {
        const char* view;
        bool known;
    };
    for (const Case& c : {Case{"games", true}, Case{"game-info:Math", true}, Case{"how-to-play:Math", true},
                          Case{"offline", true}, Case{"game-info", false}, Case{"game-info:", false}, Case{"games:Math", false},
                          Case{"nowhere", false}})
        EXPECT_EQ(QShellDevOpen::isKnownView(c.view), c.known) << c.view;

    // Without a stored user it signs in anonymously, then opens the view once the views are built.
    QShellDevOpen::build("how-to-play:Zudod_Ezazozu");
    ASSERT_TRUE(stepUntil([&] { return ui()->howToPlayViewParent->activeSelf(); }, 900));
    EXPECT_TRUE(auth()->currentUser && auth()->currentUser->isAnonymous);
    EXPECT_GE(ui()->firstSnapshotWeekday(), 0);
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, "Zudod_Ezazozu");
    EXPECT_FALSE(QManagers::QUTILS->checkPrefsForOnboarding("wholeOnboarding"));
    EXPECT_FALSE(QShellDevOpen::build("")->open("game-info:Not_A_Game"));
    EXPECT_TRUE(logged("Developer option: no game Not_A_Game in the catalogue"));
}

} // namespace
