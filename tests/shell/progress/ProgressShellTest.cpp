// The daily goal and the badges in the running app: a finished play moves the goal on and
// earns the first-game badge over the game-over view, a registration earns its badge, a
// sign-out forgets the badges in memory only, and the streak panel's buttons.
#include "core/boot/QUtils.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/shell/progress/ProgressFixture.h"

using namespace qtest;
using CONDITION = IQBadgeManager::CONDITION;

namespace {

class ProgressShellTest : public ProgressFixture {
protected:
    // An empty list or a null first page gives an empty name, so a missing pop-up page fails the
    // comparison instead of crashing the test.
    static std::string firstPageName() {
        const auto& pages = badges()->createdBadgeDetails;
        return pages.empty() || !pages.front() ? std::string() : pages.front()->badgeNameText->text();
    }
};

TEST_F(ProgressShellTest, AFinishedPlayMovesTheGoalOnAndEarnsTheFirstGameBadgeOverTheGameOverView) {
    const std::string game = "Math";
    giveDemoScene(game);
    ASSERT_TRUE(signIn());
    // The app's start brings badge passes of its own. They are let through here, so that what
    // shows up later comes from the finished play.
    quiet();
    QManagers::QUTILS->setHowToPlayVideoWatched(game);
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(2.1);
    EXPECT_EQ(streaks()->TopBarPercentText->text(), "0%");

    ui()->startSelectedGame(game);
    advance(1.6);
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    ASSERT_TRUE(waitForGame(game));
    // The play is followed stage by stage: the game object has to go, then the game-over view has
    // to open, then the pop-up has to appear. Each stage has its own frame limit, so a failure
    // tells where the play got stuck.
    ASSERT_TRUE(stepUntil([] { return engine::Engine::findObjectOfType<DemoTapGame>() == nullptr; }, 1800));
    ASSERT_TRUE(stepUntil([] { return ui()->GameOverParentView->activeSelf(); }, 900));
    ASSERT_TRUE(stepUntil([] { return badgePopUpShown(); }, 120));
    EXPECT_EQ(firstPageName(), "First Game");
    EXPECT_TRUE(storedEarned("CompleteFirstGame"));
    // The pop-up lies over the game-over view.
    engine::GameObject* panel = badges()->badgePopUpPanel.get();
    EXPECT_GT(panel->siblingIndex(), ui()->GameOverParentView->siblingIndex());
    ASSERT_TRUE(closeBadgePopUp());
    EXPECT_EQ(badges()->earnedBadgesSwipeParent->pageCount(), 0);

    settle();
    // This count comes from a real play and not from finishGames(). One game of the default goal
    // of 5 gives the 20% below.
    EXPECT_EQ(storedStreak().numberOfGamesPlayedToday, 1);
    EXPECT_EQ(streaks()->TopBarPercentText->text(), "20%");
    EXPECT_EQ(streaks()->topBarMessageText->text(), QStreakManager::kGoalOpenMessage);
}

TEST_F(ProgressShellTest, ARegistrationEarnsItsBadgeAndASignOutForgetsTheBadgesInMemoryOnly) {
    ASSERT_TRUE(registerMember("ada@example.com", "correct horse"));
    ASSERT_TRUE(stepUntil([&] { return storedEarned("UserRegistered"); }));
    ASSERT_TRUE(stepUntil([] { return badgePopUpShown(); }, 120));
    EXPECT_EQ(firstPageName(), "Registered");
    ASSERT_TRUE(closeBadgePopUp());
    // The id is taken while the member is signed in, because the last check builds the stored path
    // from it after the sign-out.
    const std::string member = uid();
    quiet();
    EXPECT_TRUE(badge(CONDITION::USERREGISTERED)->IsBadgeEarned());
    EXPECT_GT(badge(CONDITION::USERREGISTERED)->GetBadgeEarnedTimestamp(), 0);

    auth()->signOutClicked();
    step(30);
    // Memory and database must differ here: each badge object reads as not earned, while the
    // member's entry on the server keeps its flag for the next sign-in.
    for (const auto& b : badges()->badges) EXPECT_FALSE(b->IsBadgeEarned()) << b->path;
    EXPECT_TRUE(db()->serverValue("users/" + member + "/achievements/UserRegistered/isEnabled").boolValue().value_or(false));
}

TEST_F(ProgressShellTest, TheStreakPanelFoldsAndItsEditGoalButtonOpensTheSettings) {
    ASSERT_TRUE(signIn());
    quiet();
    ASSERT_TRUE(tapObject("HomeTab"));
    advance(0.6);
    QStreakManager* m = streaks();
    ASSERT_TRUE(m->isPanelExpanded);
    ASSERT_TRUE(tapObject("StreakExpandButton"));
    EXPECT_FALSE(m->isPanelExpanded);
    EXPECT_FALSE(m->StreakBottomPanel->activeSelf());
    // The event is counted on the tap that folds the panel. The second tap, which unfolds it,
    // leaves the count at 1.
    EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_panel_open_clicked"), 1);
    advance(1.1);
    // Folded, the button's arrow stands at 0 degrees and the curtain is opaque; unfolded, it is
    // half a turn round and the curtain is clear. The bottom panel itself switches at the tap,
    // before the animation has run.
    EXPECT_NEAR(m->expandButton->transform()->localEulerAngles().z, 0, 0.5f);
    EXPECT_FLOAT_EQ(m->StreakCurtain->alpha(), 1.0f);
    ASSERT_TRUE(tapObject("StreakExpandButton"));
    EXPECT_TRUE(m->StreakBottomPanel->activeSelf());
    advance(1.1);
    // A half turn can be read back as 180 or as -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(m->expandButton->transform()->localEulerAngles().z), 180, 0.5f);
    EXPECT_FLOAT_EQ(m->StreakCurtain->alpha(), 0.0f);
    EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_panel_open_clicked"), 1);

    ASSERT_TRUE(tapObject("EditGoalButton"));
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Settings);
    EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_edit_goal_clicked"), 1);
}

TEST_F(ProgressShellTest, ARestartOnADayAlreadyCompletedGoesOnCountingFromTheStoredCount) {
    ASSERT_TRUE(signIn());
    goTo(2025, 1, 8);
    StreakModel done;
    // 8 January 2025 is a Wednesday, which is slot 3 of a week that starts on Sunday. The slot
    // holds 09:00 while the clock stands at noon, so completing the day a second time would show
    // as a changed time.
    done.week = {0, 0, 0, localMs(2025, 1, 8, 9), 0, 0, 0};
    done.lastCompletedDayIndex = 3;
    done.lastActiveDayIndex = 3;
    done.totalActiveDay = 1;
    done.activeStreak = done.continuousCurrentStreak = done.continuousBestStreak = 1;
    done.numberOfGamesPlayedToday = 6;
    done.numberOfGamesTarget = 5;
    done.monthlyTotalActiveDay = 1;
    done.lastCompletedDayEpoch = done.week[3];
    plantStreak(done);
    restart();
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && auth()->currentUser.has_value(); }));
    ASSERT_TRUE(waitForFirstBuild());
    settle();
    EXPECT_EQ(streaks()->TopBarPercentText->text(), "100%");
    finishGames(1);
    StreakModel after = storedStreak();
    EXPECT_EQ(after.numberOfGamesPlayedToday, 7);
    // With the count put back from 7 to 6, the whole records can be compared, and a change to any
    // other member shows up.
    after.numberOfGamesPlayedToday = 6;
    EXPECT_EQ(describe(after), describe(done));
}

}  // namespace
