// A workout run on the whole app: a three-game workout whose games play the demo game, from
// its info view through each game's game-over view back to the ticked rows and the moving
// progress bar, the finish (the three writes, the events, the badge, the completed panel)
// and the reset; leaving before and after the first game; a first step through the
// how-to-play view; an exit during a run.
#include <algorithm>
#include <string>

#include "core/boot/QUtils.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/ui/HowToPlayViewController.h"
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

// "Morning Brain Warm up": Math, Ru_Dozu_Ro_Dadov, Stock_It_Up.
constexpr int kWorkoutId = 5;
const char* const kWorkoutEvent = "Morning_brain_warm_up";

class ShellWorkoutRunTest : public qtest::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        ASSERT_TRUE(startSignedIn());
        for (const auto& w : presets()->WorkoutModels)
            if (w.workoutID == kWorkoutId) workout = w;
        ASSERT_EQ(workout.includedGames.size(), 3u);
        for (const auto& id : workout.includedGames) giveDemoScene(id);
    }
    static QWorkoutManager* run() { return QManagers::QWORKOUT.get(); }
    static DemoTapGame* demo() { return Engine::findObjectOfType<DemoTapGame>(); }
    static GameOverController* gameOver() { return QManagers::QSCRM->gameOverController.get(); }
    void markVideosWatched() {
        for (const auto& id : workout.includedGames) QManagers::QUTILS->setHowToPlayVideoWatched(id);
    }

    // From the Workouts tab's card through the landing view to the info view.
    void openInfoView() {
        ASSERT_TRUE(tapObject("WorkoutsTab") || ui()->tabMenuLastState == eTabMenu::Workouts);
        ui()->activateWorkoutLandingViewModel(workout);
        advance(0.6);
        ASSERT_TRUE(tapObject("WorkoutLandingStartButton"));
        advance(0.6);
        ASSERT_TRUE(ui()->workoutInfoViewParent->activeSelf());
        ASSERT_FALSE(ui()->workoutLandingViewParent->activeSelf());
    }
    // Until the game of the current step plays, after the count-down.
    void untilPlaying(const std::string& id) {
        ASSERT_TRUE(waitForGame(id));
        ASSERT_TRUE(stepUntil([] { return demo() && demo()->playing; }, 900));
    }
    // Plays the step's game to its end (two hits) and continues the workout from the
    // game-over view.
    void finishGameAndContinue(const std::string& id) {
        untilPlaying(id);
        demo()->onTargetTapped();
        demo()->onTargetTapped();
        ASSERT_TRUE(stepUntil([] { return !demo(); }, 1800));
        ASSERT_TRUE(stepUntil([] { return ui()->GameOverParentView->activeSelf(); }, 900));
        advance(1.6);
        // A badge the play earned is announced over the view first.
        while (badgePopUpShown()) {
            ASSERT_TRUE(closeBadgePopUp());
            advance(0.6);
        }
        GameObject* shownCase = nullptr;
        for (const auto& c : gameOver()->GameOverSubCasesParent)
            if (c->activeSelf()) shownCase = c.get();
        ASSERT_TRUE(shownCase);
        GameObject* goOn = shownCase->findChild("ContinueWorkoutButton");
        ASSERT_TRUE(goOn && goOn->activeInHierarchy());
        EXPECT_FALSE(shownCase->findChild("HomeButton")->activeSelf());
        tap(screenPointOf(goOn));
    }
    void pressContinue() { ASSERT_TRUE(tapObject("WorkoutInfoContinueButton")); }

    float fill() const { return run()->progressBar->fillAmount(); }
    Vec2 indicatorAnchor() const { return run()->progressBarIndicator->anchorMin(); }
    std::string counter() const { return run()->progressBarIndicatorText->text(); }
    WorkoutInfoViewIncludedGameController* row(size_t i) const { return ui()->workoutInfoViewGameIconsList.at(i).get(); }

    WorkoutModel workout;
};

TEST_F(ShellWorkoutRunTest, AThreeGameWorkoutTicksItsRowsMovesTheBarAndFinishes) {
    markVideosWatched();
    openInfoView();
    EXPECT_EQ(run()->model->name, workout.name);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(counter(), "0");

    struct Step {
        float fill;
        int from, to;  // the counter's percentages
    };
    const Step steps[] = {{1 / 3.0f, 0, 33}, {2 / 3.0f, 33, 66}, {1.0f, 66, 100}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(workout.includedGames[i]);
        const int started = analyticsCount(std::string(kWorkoutEvent) + "|WorkoutStats|workout_started");
        pressContinue();
        EXPECT_TRUE(run()->isWorkoutModeActive);
        EXPECT_EQ(analyticsCount(std::string(kWorkoutEvent) + "|WorkoutStats|workout_started"), started + 1);
        EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, workout.includedGames[i]);
        finishGameAndContinue(workout.includedGames[i]);
        EXPECT_FALSE(ui()->GameOverParentView->activeSelf());
        EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
        EXPECT_EQ(run()->activeGameIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(row(i)->gameScore, DemoTapGame::scoreFor(2, 0));
        EXPECT_EQ(row(i)->gameScoreText->text(), std::to_string(DemoTapGame::scoreFor(2, 0)));
        EXPECT_TRUE(row(i)->completedIcon->gameObject()->activeSelf());
        if (i + 1 < 3) {
            EXPECT_FALSE(row(i + 1)->completedIcon->gameObject()->activeSelf());
        }
        advance(1.5);
        const int halfway = std::stoi(counter());
        EXPECT_GT(halfway, steps[i].from);
        EXPECT_LT(halfway, steps[i].to);
        EXPECT_GT(fill(), i / 3.0f);
        EXPECT_LT(fill(), steps[i].fill);
        advance(1.6);
        EXPECT_NEAR(fill(), steps[i].fill, 1e-5f);
        EXPECT_NEAR(indicatorAnchor().x, steps[i].fill, 1e-5f);
        EXPECT_FLOAT_EQ(indicatorAnchor().y, 1);
        EXPECT_NEAR(run()->progressBarIndicator->anchorMax().x, steps[i].fill, 1e-5f);
        EXPECT_EQ(run()->progressBarIndicator->anchoredPosition(), QWorkoutManager::kIndicatorPosition);
        EXPECT_EQ(counter(), std::to_string(steps[i].to));
        EXPECT_FLOAT_EQ(row(i)->completedIcon->color().a, 1);
    }
    EXPECT_FALSE(serverValue(userPath("workoutActivity")).exists());

    // The Continue after the last game finishes the workout.
    const std::string firstWorkoutBadge = userPath(std::string("achievements/") + QBadgeManager::kFirstWorkoutKey + "/isEnabled");
    EXPECT_FALSE(serverValue(firstWorkoutBadge).boolValue().value_or(false));
    pressContinue();
    EXPECT_FALSE(run()->isWorkoutModeActive);
    EXPECT_TRUE(run()->workoutCompletedPanel->activeSelf());
    EXPECT_EQ(analyticsCount(std::string(kWorkoutEvent) + "|WorkoutStats|workout_completed"), 1);
    EXPECT_EQ(analyticsCount(std::string("workouts|") + kWorkoutEvent + "|workout_completed"), 1);
    EXPECT_EQ(analyticsCount("aggregated_workout_completed"), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::WorkoutCompleted), 1);
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 0);

    ASSERT_TRUE(stepUntil([&] { return serverValue(firstWorkoutBadge).boolValue().value_or(false); }));

    // The three writes.
    ASSERT_TRUE(stepUntil([&] { return serverValue(userPath("workoutActivity/workoutLastPlayedDates/" + workout.name)).exists(); }));
    EXPECT_EQ(serverValue(userPath("workoutActivity/workoutLastPlayedDates/" + workout.name)).valueText(), std::to_string(serverMs));
    EXPECT_EQ(serverValue(userPath("workoutActivity/totalWorkoutCount")).valueText(), "1");
    const auto scores = serverValue(userPath("workoutActivity/workoutScore"));
    ASSERT_EQ(scores.childrenCount(), 1u);
    scores.forEachChild([&](const services::DataSnapshot& entry) {
        EXPECT_EQ(entry.child("workoutName").valueText(), workout.name);
        EXPECT_EQ(entry.child("timestamp").valueText(), std::to_string(serverMs));
        return true;
    });

    // After the panel's animation: the cancel events and the Workouts tab with the bar at 0.
    const float clip = run()->WorkoutCompletedAnimationClip->length();
    EXPECT_NEAR(clip, 2.5f, 1e-6f);
    advance(clip - 0.2);
    EXPECT_TRUE(run()->workoutCompletedPanel->activeSelf());
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 0);
    advance(0.3);
    EXPECT_FALSE(run()->workoutCompletedPanel->activeSelf());
    EXPECT_EQ(analyticsCount(std::string(kWorkoutEvent) + "|WorkoutStats|workout_canceled"), 1);
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::WorkoutCancelled), 1);
    const auto events = analyticsEvents();
    const auto completedAt = std::find(events.begin(), events.end(), "aggregated_workout_completed");
    const auto cancelledAt = std::find(events.begin(), events.end(), "aggregated_workout_canceled");
    EXPECT_LT(completedAt, cancelledAt);
    advance(0.6);
    EXPECT_FALSE(run()->model.has_value());
    EXPECT_EQ(run()->activeGameIndex, 0);
    EXPECT_FALSE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_TRUE(ui()->MainUIParent->activeSelf());
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Workouts);
    EXPECT_TRUE(ui()->tabViewsParents[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(indicatorAnchor(), Vec2(0, 1));
    EXPECT_EQ(run()->progressBarIndicator->anchorMax(), Vec2(0, 1));
    EXPECT_FALSE(run()->isWorkoutModeActive);
}

TEST_F(ShellWorkoutRunTest, LeavingBeforeTheFirstGameEndsAtOnceAndAfterItAsksFirst) {
    markVideosWatched();
    // Before the first game: no question.
    openInfoView();
    ASSERT_TRUE(tapObject("WorkoutInfoBackButton"));
    EXPECT_FALSE(run()->areYouSurePanel->activeSelf());
    EXPECT_FALSE(run()->model.has_value());
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 1);
    advance(0.6);
    EXPECT_FALSE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Workouts);

    // After one game: the question; No keeps the run, Yes ends it.
    openInfoView();
    pressContinue();
    finishGameAndContinue(workout.includedGames[0]);
    advance(0.5);  // the bar still moves
    ASSERT_TRUE(tapObject("WorkoutInfoBackButton"));
    EXPECT_TRUE(run()->areYouSurePanel->activeSelf());
    EXPECT_EQ(run()->AreYouSureQuestionText->text(), "If you leave the workout, you will lose all your progress.");
    ASSERT_TRUE(tapObject("AreYouSureNoButton"));
    EXPECT_FALSE(run()->areYouSurePanel->activeSelf());
    EXPECT_EQ(run()->activeGameIndex, 1);
    EXPECT_TRUE(run()->isWorkoutModeActive);
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 1);

    ASSERT_TRUE(tapObject("WorkoutInfoBackButton"));
    ASSERT_TRUE(tapObject("AreYouSureYesButton"));
    EXPECT_FALSE(run()->areYouSurePanel->activeSelf());
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 2);
    EXPECT_EQ(run()->activeGameIndex, 0);
    EXPECT_FALSE(run()->isWorkoutModeActive);
    // The bar is back at 0 at once and stays there: the step's tween was still running.
    advance(3.0);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(indicatorAnchor(), Vec2(0, 1));
    EXPECT_FALSE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_TRUE(ui()->MainUIParent->activeSelf());
    EXPECT_FALSE(serverValue(userPath("workoutActivity")).exists());
}

TEST_F(ShellWorkoutRunTest, AFirstStepGoesThroughTheHowToPlayView) {
    const std::string first = workout.includedGames[0];
    openInfoView();
    pressContinue();
    // The game has not been explained on this device: its how-to-play view opens first,
    // and the workout mode is already on.
    EXPECT_TRUE(ui()->howToPlayViewParent->activeSelf());
    EXPECT_FALSE(scenes()->isTransitionRunning());
    EXPECT_TRUE(run()->isWorkoutModeActive);
    EXPECT_TRUE(QManagers::QUTILS->getHowToPlayVideoWatched(first));
    advance(1.6);  // its play button fades in first
    if (badgePopUpShown()) {
        ASSERT_TRUE(closeBadgePopUp());  // the first how-to-play view's badge
    }
    ASSERT_TRUE(tapObject("HowToPlayPlayButton"));
    finishGameAndContinue(first);
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_EQ(run()->activeGameIndex, 1);
    EXPECT_TRUE(row(0)->completedIcon->gameObject()->activeSelf());
}

TEST_F(ShellWorkoutRunTest, AnExitDuringARunComesBackToTheWorkoutsInfoView) {
    markVideosWatched();
    openInfoView();
    pressContinue();
    untilPlaying(workout.includedGames[0]);
    ASSERT_TRUE(tapObject("ExitButton"));
    ASSERT_TRUE(stepUntil([&] { return ui()->cancellationSurveyContainer->activeSelf(); }, 900));
    advance(0.6);
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_TRUE(run()->isWorkoutModeActive);
    EXPECT_EQ(run()->activeGameIndex, 0);
    EXPECT_FALSE(row(0)->completedIcon->gameObject()->activeSelf());
    ASSERT_TRUE(tapObject("SurveySkip"));
    advance(0.6);
    // The same game again: the step was not played.
    pressContinue();
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, workout.includedGames[0]);
    finishGameAndContinue(workout.includedGames[0]);
    EXPECT_EQ(run()->activeGameIndex, 1);
}

TEST_F(ShellWorkoutRunTest, AStepWhoseGameHasNoSceneComesBackToTheInfoView) {
    markVideosWatched();
    WorkoutModel w = workout;
    w.includedGames[0] = "Pacman";  // in the catalogue, no scene here
    QManagers::QUTILS->setHowToPlayVideoWatched("Pacman");
    ui()->activateWorkoutInfoViewModel(w);
    advance(0.6);
    pressContinue();
    EXPECT_TRUE(logged("No scene at address Pacman"));
    ASSERT_TRUE(waitForTransition());
    advance(0.6);
    EXPECT_TRUE(ui()->workoutInfoViewParent->activeSelf());
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
    EXPECT_EQ(run()->activeGameIndex, 0);
    EXPECT_TRUE(run()->isWorkoutModeActive);
    ASSERT_TRUE(tapObject("WorkoutInfoBackButton"));  // nothing played yet: it ends at once
    EXPECT_FALSE(run()->isWorkoutModeActive);
}

TEST_F(ShellWorkoutRunTest, TheResetAfterAFinishIsSkippedOnceTheManagerIsGone) {
    ui()->activateWorkoutInfoViewModel(workout);
    advance(0.6);
    run()->activeGameIndex = 3;  // every game played
    pressContinue();
    ASSERT_TRUE(run()->workoutCompletedPanel->activeSelf());
    GameObject::destroy(run()->gameObject());
    step();
    EXPECT_FALSE(QManagers::QWORKOUT);
    advance(3.0);
    EXPECT_EQ(analyticsCount("aggregated_workout_canceled"), 0);
    // The game-over view reads the stand-in again: no workout runs.
    EXPECT_FALSE(Seam<IQWorkoutManager>::get().isWorkoutModeActive);
}

} // namespace
