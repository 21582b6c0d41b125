// The small shell pieces: the colour table, the sprite swap of a selectable, the return home
// during a workout, and the developer option that opens a view.
#include "core/boot/QUtils.h"
#include "core/seams/IQWorkoutManager.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "shell/QShellDevOpen.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/ui/CustomSpriteSwapController.h"
#include "shell/ui/QUIColors.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Drives small shell pieces on the running harness app and checks the state they leave behind. The
// first test builds its own buttons on a new canvas, while the other two work through the shell's
// manager and its view parents. Workout mode is a flag on the shared workout manager, so setting
// it there changes what the next return home shows. The developer option is checked first as a
// pure name test, then by opening views one after another in the same signed-in session.
class ShellSmallPiecesTest : public qtest::ShellHarness {};

TEST_F(ShellSmallPiecesTest, TheColourTableIsRegisteredAndTheSpriteSwapFollowsSelection) {
    ASSERT_TRUE(QManagers::QUICOLORS);
    EXPECT_EQ(QUIColors::inst.get(), QManagers::QUICOLORS.get());
    EXPECT_EQ(QUIColors::inst->UI_COLOR_PRIMARY, QShellPalette::primary);

    Canvas* canvas = UI::canvas("Canvas");
    // Builds a button whose swap controller drives the button's own target graphic. Sprite 0 is
    // the normal look and sprite 1 the selected one, and the assertions below depend on that
    // order.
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
    // Nothing deselects A explicitly: selecting B alone must put A back to sprite 0.
    b->select();
    EXPECT_EQ(swapA->image->sprite(), swapA->buttonSprite[0]);
    EXPECT_EQ(swapB->image->sprite(), swapB->buttonSprite[1]);
}

TEST_F(ShellSmallPiecesTest, BackHomeDuringAWorkoutShowsItsInfoView) {
    ASSERT_TRUE(signInAnonymously());
    GameObject* workoutView = ui()->workoutInfoViewParent.get();
    ASSERT_TRUE(workoutView);
    EXPECT_FALSE(workoutView->activeSelf());
    ui()->OnReturnToHomeScreen();
    EXPECT_FALSE(workoutView->activeSelf());
    // The flag set next on the manager is therefore the one that code going through the seam
    // reads. The cast gives both sides the same base pointer type.
    EXPECT_EQ(&Seam<IQWorkoutManager>::get(), static_cast<IQWorkoutManager*>(QManagers::QWORKOUT.get()));
    QManagers::QWORKOUT->isWorkoutModeActive = true;
    ui()->OnReturnToHomeScreen();
    EXPECT_TRUE(workoutView->activeSelf());
    // Opened by hand so that the return has a game-over view to close; no game was played.
    ui()->GameOverParentView->setActive(true);
    ui()->OnReturnWorkoutInfoView(640);
    EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
    EXPECT_TRUE(workoutView->activeSelf());
}

TEST_F(ShellSmallPiecesTest, TheDeveloperOptionSignsInAndOpensANamedView) {
    struct Case {
        const char* view;
        bool known;
    };
    // A view that needs an id is known only with text after the colon, so "game-info" and
    // "game-info:" both fail. A view that takes none rejects an id, as in "games:Math".
    for (const Case& c : {Case{"games", true}, Case{"game-info:Math", true}, Case{"how-to-play:Math", true},
                          Case{"offline", true}, Case{"game-info", false}, Case{"game-info:", false}, Case{"games:Math", false},
                          Case{"nowhere", false}, Case{"workout:3", true}, Case{"workout-info:12", true}, Case{"workout", false},
                          Case{"workout-info:", false}})
        EXPECT_EQ(QShellDevOpen::isKnownView(c.view), c.known) << c.view;

    // Without a stored user it signs in anonymously, then opens the view once the views are built.
    QShellDevOpen::build("how-to-play:Zudod_Ezazozu");
    ASSERT_TRUE(stepUntil([&] { return ui()->howToPlayViewParent->activeSelf(); }, 900));
    EXPECT_TRUE(auth()->currentUser && auth()->currentUser->isAnonymous);
    EXPECT_GE(ui()->firstSnapshotWeekday(), 0);
    // The how-to-play view opens with the game's info view active as well, and the selected game
    // is set for it.
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, "Zudod_Ezazozu");
    EXPECT_FALSE(QManagers::QUTILS->checkPrefsForOnboarding("wholeOnboarding"));
    EXPECT_FALSE(QShellDevOpen::build("")->open("game-info:Not_A_Game"));
    EXPECT_TRUE(logged("Developer option: no game Not_A_Game in the catalogue"));
    // Workouts by their workoutID.
    advance(0.6);
    EXPECT_TRUE(QShellDevOpen::build("")->open("workout:3"));
    EXPECT_TRUE(ui()->workoutLandingViewParent->activeSelf());
    // The landing view records its workout in the UI manager, whereas the info view below hands
    // its workout to the workout manager's model.
    EXPECT_EQ(ui()->selectedWorkoutForInfoViewModel.workoutID, 3);
    EXPECT_TRUE(QShellDevOpen::build("")->open("workout-info:12"));
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(QManagers::QWORKOUT->model->workoutID, 12);
    // An id absent from the catalogue, one that is not a number and a negative one are all
    // refused; the log quotes the id as it was typed.
    for (const char* bad : {"workout:99", "workout:x1", "workout-info:-1"}) {
        EXPECT_FALSE(QShellDevOpen::build("")->open(bad)) << bad;
    }
    EXPECT_TRUE(logged("Developer option: no workout x1 in the catalogue"));
}

} // namespace
