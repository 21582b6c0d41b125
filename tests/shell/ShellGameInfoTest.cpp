// The game info view and the how-to-play view: what the info view shows, the play button's
// fade, the first and later Play, the how-to-play button alone, two quick video requests
// and the enjoyed toggle.
#include "core/audio/GameTagController.h"
#include "core/boot/QUtils.h"
#include "engine/render/ProceduralArt.h"
#include "shell/ui/HowToPlayViewController.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// Drives the game info view and the how-to-play view inside a signed-in shell, and checks the
// widgets together with the stored data, the analytics events and the log. A test opens a view
// straight through the UI manager, lets frames or seconds pass so that fades and loads can finish,
// then taps objects by name. Play depends on a stored "video watched" flag for each game: while it
// is unset, Play leads to the how-to-play view, and once set it loads the game. Taps on a play
// button must wait for its fade, since it is disabled until then.
class ShellGameInfoTest : public qtest::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        ASSERT_TRUE(startSignedIn());
        step(2);
    }
    // The id must be in the catalogue, because the lookup's result is dereferenced unchecked. The
    // model comes back as a copy, so a test can clear its tags or change its id without touching
    // the catalogue.
    GameModel model(const std::string& id) const { return *presets()->getModelById(id); }
    void open(const std::string& id) {
        ui()->activateGameInfoViewModel(model(id));
        step(2);
    }
    HowToPlayViewController* howTo() const { return ui()->HowToPlayViewController.get(); }
    // The first badge with the condition decides; a condition that no badge has counts as not
    // earned.
    static bool badgeEarned(IQBadgeManager::CONDITION c) {
        for (const auto& b : QManagers::QBDG->badges)
            if (b->condition == c) return b->IsBadgeEarned();
        return false;
    }
    // Reads the state from the first button's picture: sprite 1 of the list means enjoyed.
    bool enjoyedShown() const {
        auto* img = dynamic_cast<Image*>(ui()->didYouEnjoyButtons[0]->targetGraphic.get());
        return img->sprite() == ui()->didYouEnjoyButtonSprites[1];
    }
};

TEST_F(ShellGameInfoTest, TheInfoViewShowsTheGameAndFadesItsPlayButtonIn) {
    open("Zudod_Ezazozu");
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->gameInfoViewName->text(), "Zudod Ezazozu");
    EXPECT_EQ(ui()->gameInfoViewDescription->text(), model("Zudod_Ezazozu").description);
    ASSERT_EQ(ui()->gameTags.size(), 3u);
    EXPECT_EQ(ui()->gameTags[0]->TagText(), "Processing Speed");
    EXPECT_EQ(ui()->gameTags[0]->tagIconImage->sprite(), ui()->gameTagIcons[11]);
    // With no stored score the view shows words, which keeps this case apart from a real score of
    // 0, checked further down.
    EXPECT_EQ(ui()->gameInfoHighestScore->text(), "Not played yet");
    EXPECT_EQ(ui()->GameInfoViewGameImage->sprite(), ProceduralArt::cover("Zudod_Ezazozu", 768, 432));
    EXPECT_EQ(analyticsCount("Zudod_Ezazozu|GameStats|game_info_view"), 1);

    // The play button: disabled at 0.1, faded in over 1.5 s (in-sine), then enabled.
    Button* play = ui()->gameInfoViewPlayButton.get();
    auto* img = dynamic_cast<Image*>(play->targetGraphic.get());
    EXPECT_FALSE(play->interactable());
    // The tolerance leaves room for the two frames of fade that open() has already run.
    EXPECT_NEAR(img->alpha(), 0.1f, 0.02f);
    // Half of the 1.5 s has passed. In-sine gives about 0.1 + 0.9 * (1 - cos 45°) = 0.36, while a
    // linear fade would stand at 0.1 + 0.9 * 0.5 = 0.55, so the bound tells the two curves apart.
    advance(0.75);
    EXPECT_LT(img->alpha(), 0.55f);  // in-sine: slow at first
    EXPECT_FALSE(play->interactable());
    // 0.75 + 0.8 = 1.55 s, just past the end of the fade.
    advance(0.8);
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    EXPECT_TRUE(play->interactable());

    // A stored score of 0 shows the digit; the headline statistic's best shows with its label.
    const std::string id = "Zudod_Ezazozu";
    database()->otherClientSet(userPath("gameScores/" + id + "/highScores"),
                               {{"a", {{"score", 0}, {"stat", 0}, {"level", 1}, {"timestamp", 1}}}});
    // The description's key has a "0-" in front of the statistic's name, while the best value
    // below is stored under the bare name; the view has to bring the two together.
    database()->otherClientSet(userPath("stats/" + id + "/descriptions"), {{"0-numberOfCorrectAnswers", "Correct answers"}});
    database()->otherClientSet(userPath("stats/" + id + "/bests/numberOfCorrectAnswers"), 42);
    // The written values reach the app's own data some frames later. Opening the view before both
    // have arrived could still show the old texts.
    ASSERT_TRUE(stepUntil([&] { return rdb()->retrieveHighScore(id) == 0 && rdb()->retrieveMainBestStatTuple(id).second == 42; }));
    open(id);
    EXPECT_EQ(ui()->gameInfoHighestScore->text(), "0");
    EXPECT_EQ(ui()->gameInfoViewBestStatDescription->text(), "Correct answers");
    EXPECT_EQ(ui()->gameInfoViewBestStat->text(), "42");
}

TEST_F(ShellGameInfoTest, AGameWithoutSubCategoriesShowsNoChipsAndTheRest) {
    GameModel g = model("Math");
    g.gameSubCategoryList.clear();
    // A game with three tags comes first, so there are chips to remove; otherwise an empty row
    // would prove nothing.
    open("Zevud_Eziroz");
    ASSERT_EQ(ui()->gameTags.size(), 3u);
    ui()->activateGameInfoViewModel(g);
    step(2);
    EXPECT_TRUE(ui()->gameTags.empty());
    EXPECT_TRUE(logged("Please check inspector assignments of tag controllers, and game special workoutsList from model"));
    EXPECT_EQ(ui()->gameInfoViewName->text(), "Math");
    EXPECT_EQ(ui()->gameInfoHighestScore->text(), "Not played yet");
    int chips = 0;
    // Adds 1 for each active child, so chips that are merely hidden pass as well as removed ones.
    for (auto& ch : ui()->gameInfoViewTagParent->children()) chips += ch->activeSelf();
    EXPECT_EQ(chips, 0);
}

TEST_F(ShellGameInfoTest, TheFirstPlayOpensHowToPlayAndTheNextLoadsTheGame) {
    giveDemoScene("Math");
    open("Math");
    // Longer than the 1.5 s fade, so the button accepts the tap.
    advance(1.6);
    EXPECT_FALSE(QManagers::QUTILS->getHowToPlayVideoWatched("Math"));
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    EXPECT_TRUE(ui()->howToPlayViewParent->activeSelf());
    // No load has begun: the first Play only opens the instructions and sets the watched flag.
    EXPECT_FALSE(scenes()->isTransitionRunning());
    EXPECT_TRUE(QManagers::QUTILS->getHowToPlayVideoWatched("Math"));
    EXPECT_TRUE(badgeEarned(IQBadgeManager::CONDITION::HOWTOPLAYUSED));
    // Using the how-to-play view earns a badge, and its pop-up is closed before the view's own
    // buttons are tapped.
    EXPECT_TRUE(closeBadgePopUp(60));
    EXPECT_EQ(analyticsCount("Math|GameStats|game_howto_play"), 1);
    // Its pages: one image and one page dot per picture.
    EXPECT_EQ(howTo()->createdImages.size(), howTo()->howToPlayViewSpriteList.size());
    EXPECT_EQ(howTo()->createdPagination.size(), howTo()->howToPlayViewSpriteList.size());
    EXPECT_EQ(howTo()->scrollParent->gameObject()->siblingIndex(), 0);

    // Back: the info view stays underneath; the next Play loads the game.
    advance(1.6);
    ASSERT_TRUE(tapObject("HowToPlayBackButton"));
    EXPECT_EQ(analyticsCount("howto_play_panel|howtoplay_go_back|Math"), 1);
    advance(0.6);
    EXPECT_FALSE(ui()->howToPlayViewParent->activeSelf());
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    // The same button now takes the other path, because the watched flag was set by the first
    // press.
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    EXPECT_TRUE(scenes()->isTransitionRunning());
    ASSERT_TRUE(waitForGame("Math"));
    advance(0.6);
    EXPECT_FALSE(ui()->gameInfoViewParent->activeSelf());
}

TEST_F(ShellGameInfoTest, TheHowToPlayButtonAloneDoesNotCountAsTheFirstPlay) {
    open("Doz_Aza");
    advance(1.6);
    ASSERT_TRUE(tapObject("GameInfoHowToPlayButton"));
    EXPECT_TRUE(ui()->howToPlayViewParent->activeSelf());
    // The view opened from its own button leaves the flag unset, although the badge is still
    // awarded.
    EXPECT_FALSE(QManagers::QUTILS->getHowToPlayVideoWatched("Doz_Aza"));
    EXPECT_TRUE(closeBadgePopUp(60));
    advance(1.6);
    ASSERT_TRUE(tapObject("HowToPlayBackButton"));
    advance(0.6);
    // Play: still the how-to-play view, once.
    ASSERT_TRUE(tapObject("GameInfoPlayButton"));
    // As the flag was still unset, this Play opens the instructions again, and only now sets it.
    EXPECT_TRUE(ui()->howToPlayViewParent->activeSelf());
    EXPECT_FALSE(scenes()->isTransitionRunning());
    EXPECT_TRUE(QManagers::QUTILS->getHowToPlayVideoWatched("Doz_Aza"));
    // Its own play button starts the game (here an address with no scene: the shell stays).
    advance(1.6);
    ASSERT_TRUE(tapObject("HowToPlayPlayButton"));
    EXPECT_EQ(analyticsCount("howto_play_panel|howtoplay_game_start|Doz_Aza"), 1);
    EXPECT_TRUE(logged("No scene at address Doz_Aza"));
    ASSERT_TRUE(waitForTransition());
    advance(0.6);
    // Both views close even though no game was loaded, and the main UI and its canvas are on
    // screen again.
    EXPECT_FALSE(ui()->howToPlayViewParent->activeSelf());
    EXPECT_FALSE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_TRUE(ui()->MainUIParent->activeSelf());
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
}

TEST_F(ShellGameInfoTest, OnlyTheLatestVideoRequestPlaysWithItsPosterAndProgress) {
    // Two requests with no frame between them: the second must win, whichever video finishes
    // loading first.
    ui()->activateHowToPlayView(model("Math"));
    ui()->activateHowToPlayView(model("Doz_Aza"));
    step(3);
    VideoPlayer* player = howTo()->videoPlayer.get();
    ASSERT_TRUE(player->clip());
    EXPECT_EQ(player->clip()->address(), "Assets/Videos/Doz_Aza");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(howTo()->videoPlayerParent->activeSelf());
    advance(2.0);
    EXPECT_NEAR(player->time(), 2.0, 0.05);
    // Checked again after two seconds, in case the first request's clip arrived late and replaced
    // the current one.
    EXPECT_EQ(player->clip()->address(), "Assets/Videos/Doz_Aza");

    // Shown again, the view starts from a cleared video; a game without a video leaves it so.
    ui()->setStateOfViewParent(ui()->howToPlayViewParent.get(), false, true);
    // A copy of a real model with an unknown id, so that only the video is missing.
    GameModel unknown = model("Math");
    unknown.gameId = "No_Video_Game";
    ui()->activateHowToPlayView(unknown);
    step(3);
    EXPECT_FALSE(player->clip());
    EXPECT_FALSE(howTo()->videoPlayerParent->activeSelf());
    EXPECT_TRUE(ui()->howToPlayViewParent->activeSelf());
}

TEST_F(ShellGameInfoTest, TheEnjoyedTogglePressedTwiceEndsWhereItStarted) {
    open("Math");
    const std::string flag = userPath("gameScores/Math/activity/enjoyed");
    EXPECT_FALSE(enjoyedShown());
    auto first = ui()->OnEnjoyedThisGameButtonClicked(ui()->didYouEnjoyButtons[0].get());
    ASSERT_TRUE(stepUntil([&] { return first.isCompleted(); }));
    // A missing flag reads as false here and as true in the check after the second press, so each
    // check passes only if the expected value was really written.
    EXPECT_TRUE(serverValue(flag).boolValue().value_or(false));
    EXPECT_TRUE(enjoyedShown());
    EXPECT_EQ(analyticsCount("Math|GameStats|game_enjoy_this_game"), 1);
    auto second = ui()->OnEnjoyedThisGameButtonClicked(ui()->didYouEnjoyButtons[0].get());
    ASSERT_TRUE(stepUntil([&] { return second.isCompleted(); }));
    EXPECT_FALSE(serverValue(flag).boolValue().value_or(true));
    EXPECT_FALSE(enjoyedShown());
    // Switching off sends the event too, one for each saved press.
    EXPECT_EQ(analyticsCount("Math|GameStats|game_enjoy_this_game"), 2);
    // The shake ends where it started.
    advance(1.2);
    EXPECT_NEAR(RectTransform::of(ui()->didYouEnjoyButtons[0]->gameObject())->anchoredPosition().x, -40, 0.01f);

    // A failed write ends the toggle with a log line: sprites and event stay.
    database()->failNext(userPath("gameScores/Math"), 1, services::DatabaseErrorCode::PermissionDenied);
    auto failed = ui()->OnEnjoyedThisGameButtonClicked(ui()->didYouEnjoyButtons[0].get());
    ASSERT_TRUE(stepUntil([&] { return failed.isCompleted(); }));
    EXPECT_TRUE(logged("The enjoyed flag of Math was not saved"));
    EXPECT_FALSE(enjoyedShown());
    // Still 2: the event is sent only once the write has succeeded.
    EXPECT_EQ(analyticsCount("Math|GameStats|game_enjoy_this_game"), 2);
}

} // namespace
