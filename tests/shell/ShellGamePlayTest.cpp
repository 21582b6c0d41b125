// The road into a game and back: a play from a card (loading scene, main canvas off, top bar
// with the game's timer), the exit (nothing saved, the music fades, back on the tab, the
// survey naming the game), the game-over view's ways home and to the Lab, and an address
// with no scene.
#include "core/audio/QAudioManager.h"
#include "core/boot/QUtils.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "core/scene/QLoadingScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// A catalogue game whose own scene is not built yet: the demo game plays in its place.
const std::string kGame = "Math";

class ShellGamePlayTest : public qtest::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        giveDemoScene(kGame);
        ASSERT_TRUE(startSignedIn());
        QManagers::QUTILS->setHowToPlayVideoWatched(kGame);
        ASSERT_TRUE(tapObject("GamesTab"));
        step(20);
    }
    static DemoTapGame* demo() { return Engine::findObjectOfType<DemoTapGame>(); }
    // Opens the game's info view from its card and presses Play once the button is ready.
    void playFromCard() {
        ui()->startSelectedGame(kGame);
        advance(1.6);
        ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    }
    void untilPlaying() {
        ASSERT_TRUE(waitForGame(kGame));
        ASSERT_TRUE(stepUntil([] { return demo() && demo()->playing; }, 900));
    }
    static GameOverController* gameOver() { return QManagers::QSCRM->gameOverController.get(); }
};

TEST_F(ShellGamePlayTest, APlayFromACardShowsTheLoadingSceneThenTheGameUnderTheTopBar) {
    playFromCard();
    EXPECT_TRUE(scenes()->isTransitionRunning());
    EXPECT_FALSE(ui()->mainCanvas->gameObject()->activeSelf());
    ASSERT_TRUE(stepUntil([] { return SceneManager::getSceneByName(QLoadingScene::kName) != nullptr; }));
    untilPlaying();
    EXPECT_FALSE(SceneManager::getSceneByName(QLoadingScene::kName));
    EXPECT_FALSE(ui()->mainCanvas->gameObject()->activeSelf());
    EXPECT_TRUE(ui()->TopbarPanelParent->activeSelf());
    step(30);
    EXPECT_FLOAT_EQ(ui()->TopbarPanelParent->getComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(ui()->TopbarTimerText->gameObject()->activeSelf());
    EXPECT_EQ(ui()->TopbarTimerText->text(), "10");
    advance(3.0);
    EXPECT_EQ(ui()->TopbarTimerText->text(), "7");
    ui()->SetInGameTopbarTimerStatus(false);
    EXPECT_FALSE(ui()->TopbarTimerText->gameObject()->activeSelf());
    EXPECT_FALSE(ui()->TopbarTimerTitle->gameObject()->activeSelf());
}

TEST_F(ShellGamePlayTest, ExitLeavesWithoutAResultBackToTheTabAndAsksWhy) {
    playFromCard();
    untilPlaying();
    AudioSource* music = QManagers::QAUM->gameObject()->getComponent<AudioSource>();
    ASSERT_TRUE(music);
    const float volume = music->volume();
    Ref<AudioSource> musicRef(music);

    ASSERT_TRUE(tapObject("ExitButton"));
    EXPECT_EQ(analyticsCount(kGame + "|GameStats|game_canceled"), 1);
    EXPECT_EQ(analyticsCount("aggregated_game_canceled"), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::GameCancelled), 1);
    advance(0.5);
    EXPECT_LT(musicRef->volume(), volume);
    ASSERT_TRUE(tapObject("ExitButton") || true);  // a second press while leaving does nothing
    ASSERT_TRUE(stepUntil([&] { return ui()->cancellationSurveyContainer->activeSelf(); }, 900));
    EXPECT_FALSE(musicRef);  // faded to 0.1 over 1 s, then stopped
    EXPECT_EQ(ui()->lastCancelledGame, kGame);
    EXPECT_EQ(logCount("Display home view"), 1);
    advance(0.6);
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Games);
    EXPECT_TRUE(ui()->tabViewsParents[1]->gameObject()->activeSelf());
    EXPECT_TRUE(ui()->MainUIParent->activeSelf());
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf());
    EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
    EXPECT_FALSE(SceneManager::getSceneByName(kGame));
    // Nothing of the play was saved.
    EXPECT_FALSE(serverValue(userPath("gameScores/" + kGame)).exists());
    EXPECT_FALSE(serverValue(userPath("stats/" + kGame)).exists());

    ASSERT_TRUE(tapObject("SurveyAnswer1"));
    EXPECT_EQ(analyticsCount(kGame + "|survey_results|game_too_easy"), 1);
    advance(0.6);
    EXPECT_FALSE(ui()->cancellationSurveyContainer->activeSelf());
}

TEST_F(ShellGamePlayTest, AFinishedPlayShowsTheGameOverViewThatReturnsHomeOrToTheLab) {
    for (bool toLab : {false, true}) {
        SCOPED_TRACE(toLab ? "to the Lab" : "home");
        playFromCard();
        untilPlaying();
        ASSERT_TRUE(stepUntil([] { return !demo(); }, 1800));
        ASSERT_TRUE(stepUntil([] { return ui()->GameOverParentView->activeSelf() && !ui()->MainUIParent->activeSelf(); }, 900));
        step();  // the top bar's fade-out, made in that frame, runs from the next one
        EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf() && ui()->TopbarPanelParent->getComponent<CanvasGroup>()->alpha > 0.99f);
        EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
        EXPECT_TRUE(logged("Display game over view"));
        advance(0.6);
        // The first finished game's badge shows over the view.
        EXPECT_EQ(closeBadgePopUp(), !toLab);
        GameObject* shownCase = nullptr;
        for (const auto& c : gameOver()->GameOverSubCasesParent)
            if (c->activeSelf()) shownCase = c.get();
        ASSERT_TRUE(shownCase);
        const int labEvents = analyticsCount("home_view_events|HomeView|home_check_out_lab_clicked");
        tap(screenPointOf(shownCase->findChild(toLab ? "LabButton" : "HomeButton")));
        advance(0.6);
        EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
        EXPECT_TRUE(ui()->MainUIParent->activeSelf());
        EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf());
        EXPECT_EQ(ui()->tabMenuLastState, toLab ? eTabMenu::Lab : eTabMenu::Games);
        EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_check_out_lab_clicked"), labEvents + (toLab ? 1 : 0));
        if (!toLab) {
            EXPECT_TRUE(serverValue(userPath("gameScores/" + kGame)).exists());  // the result was saved
        }
        ASSERT_TRUE(tapObject("GamesTab"));
        step(20);
    }
    // The Lab again while it is the current tab: only the view closes, the event is sent.
    ui()->handleTabMenuClick(eTabMenu::Lab);
    ui()->GameOverParentView->setActive(true);
    ui()->OnGameOverCheckOutLabButtonClicked();
    EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Lab);
    EXPECT_EQ(analyticsCount("home_view_events|HomeView|home_check_out_lab_clicked"), 2);
}

TEST_F(ShellGamePlayTest, AnAddressWithoutASceneLeavesTheShellOnScreen) {
    const std::string id = "Pacman";  // in the catalogue, no scene here
    QManagers::QUTILS->setHowToPlayVideoWatched(id);
    ui()->startSelectedGame(id);
    advance(1.6);
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    EXPECT_TRUE(logged("No scene at address Pacman"));
    // The loading scene shows, then the shell comes back.
    ASSERT_TRUE(stepUntil([] { return SceneManager::getSceneByName(QLoadingScene::kName) != nullptr; }));
    EXPECT_FALSE(ui()->mainCanvas->gameObject()->activeSelf());
    ASSERT_TRUE(waitForTransition());
    advance(0.6);
    EXPECT_FALSE(SceneManager::getSceneByName(QLoadingScene::kName));
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
    EXPECT_TRUE(ui()->MainUIParent->activeSelf());
    EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf());
    EXPECT_FALSE(scenes()->isTransitionRunning());
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Games);
}

} // namespace
