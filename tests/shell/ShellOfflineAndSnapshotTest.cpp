// The offline panel and its games, the first-snapshot build's retry after a failed server
// time, the streak report's close, the busy overlay's animation and a screenshot of the
// games view.
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/BlockerController.h"
#include "shell/ui/GameSelectorController.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Takes the app into states that are hard to reach by hand and checks what the interface makes of
// them. The offline event is raised directly, a server time read is made to fail, and the server
// clock and time zone are set by the test. Whatever the first snapshot depends on has to be
// arranged before signing in, because that snapshot triggers the build of the views and fixes the
// weekday. After that the tests step frames or seconds until the expected state appears.
class ShellOfflineAndSnapshotTest : public qtest::ShellHarness {};

TEST_F(ShellOfflineAndSnapshotTest, TheOfflinePanelFollowsTheConnectionWatchAndStartsItsGames) {
    giveDemoScene("Math");
    ASSERT_TRUE(startSignedIn());
    GameObject* panel = ui()->offlinePanelParent.get();
    rdb()->OnControlOfflinePanel.raise(true);
    EXPECT_TRUE(panel->activeSelf());
    // The panel is active at once but fades in, so its alpha is read only after the fade has had
    // time to end.
    advance(0.6);
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 1);
    // Reconnect does nothing itself: the panel goes when the connection comes back.
    ASSERT_TRUE(tapObject("ReconnectButton"));
    advance(0.6);
    EXPECT_TRUE(panel->activeSelf());
    rdb()->OnControlOfflinePanel.raise(false);
    // Hiding fades too: the object is switched off at the end of it, so an immediate check would
    // still find it active.
    advance(0.6);
    EXPECT_FALSE(panel->activeSelf());

    // Its games start at once, without the info or how-to-play view.
    rdb()->OnControlOfflinePanel.raise(true);
    advance(0.6);
    ASSERT_TRUE(tapObject("OfflineGame_Math"));
    // Checked right after the tap, with no time advanced, so a view opened in between would be
    // noticed.
    EXPECT_TRUE(scenes()->isTransitionRunning());
    EXPECT_FALSE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_FALSE(ui()->howToPlayViewParent->activeSelf());
    ASSERT_TRUE(waitForGame("Math"));
    // Past the count-down, whose panel covers the screen.
    ASSERT_TRUE(stepUntil([] {
        auto* demo = Engine::findObjectOfType<DemoTapGame>();
        // The game object may not exist yet in the early frames, so the pointer is tested before
        // the flag is read.
        return demo && demo->playing;
    }));
    ASSERT_TRUE(tapObject("ExitButton"));
    ASSERT_TRUE(stepUntil([&] { return ui()->cancellationSurveyContainer->activeSelf(); }, 900));
    EXPECT_EQ(ui()->lastCancelledGame, "Math");
    advance(0.6);
    ASSERT_TRUE(tapObject("SurveySkip"));
    advance(0.6);
    EXPECT_FALSE(ui()->cancellationSurveyContainer->activeSelf());
    EXPECT_EQ(analyticsCount("Math|survey_results|other"), 0);  // skipped: no answer sent
}

TEST_F(ShellOfflineAndSnapshotTest, AFailedServerTimeIsRetriedOnTheNextSnapshot) {
    // The server time of the first snapshot cannot be read.
    database()->failNext("serverTime", 1, services::DatabaseErrorCode::NetworkError, services::EmbeddedDatabase::Reads);
    // Signs in without waiting for the first build, which cannot happen while the server time is
    // missing.
    ASSERT_TRUE(signInAnonymously());
    ASSERT_TRUE(stepUntil([&] { return logged("The views of the first snapshot wait for the server time"); }));
    step(5);
    EXPECT_FALSE(ui()->isGameViewSelectorsCreated);
    // -1 means that no weekday is known yet; 0 would already be Sunday.
    EXPECT_EQ(ui()->firstSnapshotWeekday(), -1);
    EXPECT_TRUE(ui()->gameViewCreatedGameSelectors.empty());

    // The next snapshot builds the views, once.
    serverMs = 1736467200000;  // 2025-01-10 00:00 UTC, a Friday
    // The write is there to cause another snapshot. The failure was set for one read only, so this
    // time the server time is obtained.
    rdb()->saveGamePlayCountAsync("Math");
    ASSERT_TRUE(waitForFirstBuild());
    // Days count from Sunday as 0. The time is 20098 whole days after the epoch, a Thursday (4),
    // and (20098 + 4) % 7 = 5.
    EXPECT_EQ(ui()->firstSnapshotWeekday(), 5);
    EXPECT_EQ(ui()->gameViewCreatedGameSelectors.size(), 78u);
    rdb()->saveGamePlayCountAsync("Math");
    // A count of 2 proves that the later snapshot has arrived. A second build would have added to
    // the 78 selectors or replaced the log line's count of one.
    ASSERT_TRUE(stepUntil([&] { return rdb()->retrieveGamePlayCount("Math") == 2; }));
    step(5);
    EXPECT_EQ(ui()->gameViewCreatedGameSelectors.size(), 78u);
    EXPECT_EQ(logCount("The views of the first snapshot wait for the server time"), 1);
}

TEST_F(ShellOfflineAndSnapshotTest, TheWeekdayIsTheServersInTheDevicesTimeZone) {
    setTimeZoneMinutes(-10 * 60);  // 2025-01-06 12:00 UTC is 02:00 on Monday there
    serverMs = kServerMs - 3 * 3600 * 1000;  // 09:00 UTC: Sunday 23:00 there
    ASSERT_TRUE(startSignedIn());
    // The UTC day is still Monday (1) at this moment, so only a weekday taken in the local zone
    // gives 0.
    EXPECT_EQ(ui()->firstSnapshotWeekday(), 0);
}

TEST_F(ShellOfflineAndSnapshotTest, TheStreakReportClosesAndTheBusyOverlayKeepsItsAnimation) {
    ASSERT_TRUE(signInAnonymously());
    ui()->steakWeeklyReportContainer->setActive(true);
    ASSERT_TRUE(tapObject("CloseStreakReportButton"));
    EXPECT_FALSE(ui()->steakWeeklyReportContainer->activeSelf());

    GameObject* overlay = auth()->blockerContainer.get();
    auto* blocker = overlay->getComponent<BlockerController>();
    ASSERT_TRUE(blocker);
    auth()->showBlocker();
    step(2);
    ASSERT_TRUE(blocker->loadingAnimator);
    EXPECT_TRUE(blocker->loadingAnimator->keepStateOnDisable);
    advance(0.3);
    const float t = blocker->loadingAnimator->normalizedTime();
    auth()->hideBlocker();
    advance(1.0);
    auth()->showBlocker();
    // No frame is stepped between showing the overlay and reading the time, as the animation would
    // move on. A restart would give a time near 0 instead of t.
    EXPECT_NEAR(blocker->loadingAnimator->normalizedTime(), t, 1e-3f);
    auth()->hideBlocker();
}

TEST_F(ShellOfflineAndSnapshotTest, AScreenshotOfTheGamesViewShowsTheFirstCardsCover) {
    ASSERT_TRUE(continueAnonymously());
    ASSERT_TRUE(waitForFirstBuild());
    ASSERT_TRUE(tapObject("GamesTab"));
    advance(1.0);
    GameSelectorController* first = nullptr;
    // Takes the first child that carries a selector; children without one leave the pointer null
    // and the search goes on.
    for (auto& ch : ui()->gameScreenCategoriesParents[5]->gameObject()->children())
        if (!first) first = ch->getComponent<GameSelectorController>();
    ASSERT_TRUE(first);
    const std::string file = (folder() / "games.png").string();
    ASSERT_TRUE(screenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    auto frame = RenderPipeline::capture();
    ASSERT_TRUE(frame);
    // Inside the card's rectangle, near the cover's left edge: the cover's own colour there.
    UISystem::updateLayout();
    const Rect card = RectTransform::of(first->gameObject())->worldRect();
    const Rect cover = first->SelectorImage->rectTransform()->worldRect();
    EXPECT_TRUE(card.contains(cover.center()));
    SpritePtr art = first->SelectorImage->sprite();
    ASSERT_TRUE(art);
    // Compares sprite pointers, so cover() has to hand out the same object again for the same
    // scene and size.
    EXPECT_EQ(art, ProceduralArt::cover(first->sceneToSelect, 512, 320));
    const Texture& tex = *art->texture();
    // Maps six screen pixels from the cover's left edge to a texture column: on a cover 256 wide
    // with a texture 512 wide that is column 12. The middle row is used on both sides, so the
    // vertical direction does not matter.
    const Color expected = unpackColor(tex.pixel(static_cast<int>(6.0f / cover.width * tex.width()), tex.height() / 2));
    const Color seen = frame->colorAtScreenPoint(static_cast<int>(cover.x + 6), static_cast<int>(cover.center().y));
    EXPECT_NEAR(seen.r, expected.r, 0.08f);
    EXPECT_NEAR(seen.g, expected.g, 0.08f);
    EXPECT_NEAR(seen.b, expected.b, 0.08f);
    // Four pixels left of the card lies the page. Its colour has to differ, or a frame without the
    // card could pass the comparison above.
    const Color page = frame->colorAtScreenPoint(static_cast<int>(card.x - 4), static_cast<int>(card.center().y));
    EXPECT_NE(page, seen);
}

} // namespace
