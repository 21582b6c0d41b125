// The calibration: the intro and the info panel up to the fit test, the workout suggestion
// from the fit test's results, the plan-loading sequence, the continue with its anonymous
// sign-in (and its failure), the ready-to-play fade, and a whole onboarding from the welcome
// view to the shell.
#include "engine/core/Engine.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "services/auth/AuthError.h"
#include "services/auth/AuthOperation.h"
#include "shell/onboarding/fittest/Fit_MainController.h"
#include "shell/onboarding/fittest/Fit_SceneBuilder.h"
#include "tests/shell/onboarding/OnboardingFixture.h"

using namespace engine;

namespace {

using Counts = QOnboardingManager::LevelCounts;
using Times = QOnboardingManager::LevelSeconds;

// Drives the shell's calibration step by stepped frames and named taps, then checks the views,
// flags, analytics, sign-in and stored answers that come out of it. Each test starts on the
// calibration intro, because SetUp waits for that view. Tests about what follows the fit test
// don't play it: they hand made-up results to the onboarding manager and raise its plan-loading
// event. The results must go in before the event, since they choose the workout which that view
// ends by showing. A second, smaller fixture begins with no flag set and walks the whole way, fit
// test included.
class CalibrationTest : public qtest::OnboardingFixture {
protected:
    // The base constructor runs first and empties this list, so the two flags set here are the
    // only ones. With the welcome and the questions marked as done, the shell opens at the
    // calibration.
    CalibrationTest() { presetOnboardingFlags = {QOnboardingManager::kOnboardedFlag, QOnboardingManager::kPersonalizationFlag}; }

    void SetUp() override {
        OnboardingFixture::SetUp();
        // The order of the conditions matters: ob() is tested before it is dereferenced. A failed
        // ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(stepUntil([&] { return gateOpen() && ob() && shown(ob()->CalibrationIntroParent); }));
    }
    // Joins the three parts that analyticsCount looks up, for example
    // "fit_test_panel|FitTestPanel|fit_test_start_clicked".
    static std::string fitTestEvent(const char* name) { return std::string("fit_test_panel|FitTestPanel|") + name; }
    // The plan loading of a middling player, run to its end (the suggestion and Let's play).
    static void planLoadingToTheEnd() {
        // The maps are keyed by level: correct answers, wrong answers, mean reaction times. Here
        // that is 8 of 10, 6 of 8 and 3 of 10, all within the limits, which leads to position 3.
        ob()->prepareSuggestedWorkout({{0, 8}, {1, 6}, {2, 3}}, {{0, 2}, {1, 2}, {2, 7}}, {{0, 1.2f}, {1, 1.0f}, {2, 0.9f}});
        ob()->onPlanLoadingView.raise();
        // Both sequences jump to their end, which spares the callers more than 21 s of stepped
        // time before the Let's play button shows.
        ob()->planLoadingLogoSequence.complete(true);
        ob()->planLoadingMessageSequence.complete(true);
    }
    // The cast gives null if the registered service is not the embedded one. The embedded type is
    // needed for failNext, which makes a chosen operation fail.
    std::shared_ptr<services::EmbeddedAuthService> accounts() const {
        return std::dynamic_pointer_cast<services::EmbeddedAuthService>(services::Backends::get<services::AuthService>());
    }
};

// Follows the intro from its first frame to the running fit test scene, checking that each tap
// swaps the views and is counted once.
TEST_F(CalibrationTest, TheIntroSlidesInThenTheInfoPanelStartsTheFitTest) {
    Button* next = ob()->calibrationIntroNextButton.get();
    EXPECT_FALSE(next->gameObject()->activeSelf());
    // The parts come in one after the other from the right.
    EXPECT_FLOAT_EQ(ob()->calibrationIntroPart3->localPosition().x, 1200.0f);
    // Five moves of 1 s, then the next button fades in over 0.6 s and blinks.
    ASSERT_TRUE(stepUntil([&] { return next->gameObject()->activeSelf(); }, 360));
    EXPECT_EQ(ob()->calibrationIntroPart1->localPosition(), (Vec3{0, 440, 0}));
    EXPECT_EQ(ob()->calibrationIntroPart2->localPosition(), (Vec3{0, -180, 0}));
    EXPECT_EQ(ob()->calibrationIntroPart3->localPosition(), (Vec3{0, -300, 0}));
    auto* img = dynamic_cast<Image*>(next->targetGraphic.get());
    ASSERT_TRUE(img);
    EXPECT_LT(img->alpha(), 0.1f);
    // The fade is timed from the frame on which the button became active, when its alpha is still
    // near 0, and may be off by two frames.
    const double from = Time::time;
    ASSERT_TRUE(stepUntil([&] { return img->alpha() > 0.999f; }, 60));
    EXPECT_NEAR(Time::time - from, 0.6, 2 * (1.0 / 60));
    // Half a second after reaching full alpha the image must be dimmer again, which shows that the
    // blink has taken over from the fade.
    advance(0.5);
    EXPECT_LT(img->alpha(), 0.95f);

    ASSERT_TRUE(tapObject("CalibrationIntroNextButton"));
    EXPECT_FALSE(shown(ob()->CalibrationIntroParent));
    EXPECT_TRUE(shown(ob()->calibrationGameInfoPart1));
    EXPECT_EQ(analyticsCount(fitTestEvent("fit_test_start_clicked")), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::FitTestStarted), 1);
    ASSERT_TRUE(tapObject("CalibrationPlayButton"));
    EXPECT_FALSE(shown(ob()->calibrationGameInfoPart1));
    EXPECT_EQ(analyticsCount(fitTestEvent("fit_test_speed_clicked")), 1);
    ASSERT_TRUE(waitForGame(Fit_SceneBuilder::kAddress));
    step(2);
    EXPECT_FALSE(ui()->TopbarPanelParent->activeSelf());
    EXPECT_FALSE(ui()->mainCanvas->gameObject()->activeSelf());
}

// Levels are judged in order and the first one that fails decides: position 9 for the first, 4 for
// the second, 1 for the third, and 3 when all pass. A value exactly on a limit passes.
TEST_F(CalibrationTest, TheSuggestionFollowsTheFirstRowThatMatchesWithStrictBoundaries) {
    struct Level {
        int32_t correct, wrong;
        float rt;
    };
    struct Case {
        const char* what;
        std::array<Level, 3> levels;
        int position;
    };
    // Passes at every level with 90 % and 0.8 s, so in the cases that use it the one differing
    // level decides the result.
    const Level pass{9, 1, 0.8f};
    // Limits are approached from both sides. For the first level 6 of 8 is exactly 75 % and
    // passes, while 74 of 100 fails; 3.0 s passes and 3.01 s fails.
    const std::vector<Case> cases{
        {"75 % and 3 s pass the first row", {{{6, 2, 3.0f}, {7, 3, 1.1f}, {3, 7, 1.2f}}}, 3},
        {"a first level without answers", {{{0, 0, -1}, pass, pass}}, 9},
        {"first level under 75 %", {{{74, 26, 1}, pass, pass}}, 9},
        {"first level slower than 3 s", {{{8, 0, 3.01f}, pass, pass}}, 9},
        {"second level at 60 % and 2.5 s", {{pass, {6, 4, 2.5f}, pass}}, 4},
        {"second level at exactly 50 % and 2 s", {{pass, {5, 5, 2.0f}, pass}}, 3},
        {"second level slower than 2 s", {{pass, {9, 0, 2.05f}, pass}}, 4},
        {"third level at exactly 25 % and 1.5 s", {{pass, pass, {1, 3, 1.5f}}}, 3},
        {"third level under 25 %", {{pass, pass, {24, 76, 1}}}, 1},
        {"third level slower than 1.5 s", {{pass, pass, {5, 0, 1.55f}}}, 1},
        {"means of -1 never exceed", {{{8, 0, -1}, {8, 0, -1}, {8, 0, -1}}}, 3},
    };
    for (const Case& c : cases) {
        Counts correct, wrong;
        Times times;
        for (int l = 0; l < 3; ++l) {
            correct[l] = c.levels[l].correct;
            wrong[l] = c.levels[l].wrong;
            times[l] = c.levels[l].rt;
        }
        // The position is also the index into the preset workouts, so the static rule and the
        // lookup built on it are checked with the same input.
        EXPECT_EQ(QOnboardingManager::suggestedWorkoutPosition(correct, wrong, times), c.position) << c.what;
        EXPECT_EQ(ob()->SuggestWorkout(correct, wrong, times), presets()->WorkoutModels[static_cast<size_t>(c.position)]) << c.what;
    }

    // A level missing from the results counts as one without answers.
    const Counts allCorrect{{0, 9}, {1, 9}, {2, 9}};
    const Counts noneWrong{{0, 0}, {1, 0}, {2, 0}};
    const Times quick{{0, 0.5f}, {1, 0.5f}, {2, 0.5f}};
    // Without an entry in the correct answers, the second level has 0 answers and fails, giving 4.
    // A missing time alone fails nothing, so the next line gets 3, just as a mean of -1 does.
    EXPECT_EQ(QOnboardingManager::suggestedWorkoutPosition({{0, 9}, {2, 9}}, noneWrong, quick), 4);
    EXPECT_EQ(QOnboardingManager::suggestedWorkoutPosition(allCorrect, noneWrong, {{0, 0.5f}, {1, 0.5f}}), 3);
    EXPECT_EQ(QOnboardingManager::suggestedWorkoutPosition({}, {}, {}), 9);
    EXPECT_EQ(ob()->SuggestWorkout({{0, 9}, {1, 9}}, noneWrong, quick), presets()->WorkoutModels[1]);
    EXPECT_TRUE(logged("Fit test: no results for level 2; it counts as a level without answers"));

    // A position outside the catalogue or naming a disabled workout gives the first enabled one.
    auto& workouts = presets()->WorkoutModels;
    // A copy, while workouts is a reference to the live catalogue that the following lines change.
    const auto kept = workouts;
    // Perfect results lead to position 3. With 3 and 0 both disabled, the first enabled entry is
    // 1, which tells the fallback apart from simply taking the front of the list.
    workouts[3].isEnabled = false;
    workouts[0].isEnabled = false;
    EXPECT_EQ(ob()->SuggestWorkout(allCorrect, noneWrong, quick), kept[1]);
    // Empty results lead to position 9, which lies outside a list of five, so the fallback applies
    // again.
    workouts.resize(5);
    EXPECT_EQ(ob()->SuggestWorkout({}, {}, {}), kept[1]);
    for (auto& w : workouts) w.isEnabled = false;
    EXPECT_EQ(ob()->SuggestWorkout({}, {}, {}), WorkoutModel{});
    EXPECT_TRUE(logged("Fit test: the workout catalogue has no enabled workout to suggest"));
    // Puts the live catalogue back as it was before the test changed it.
    workouts = kept;
}

TEST_F(CalibrationTest, ThePlanLoadingShowsItsTextsAtTheirTimesThenTheSuggestedWorkout) {
    // A first level without answers leads to position 9, the entry whose texts are expected below.
    ob()->prepareSuggestedWorkout({{0, 0}}, {{0, 0}}, {{0, -1}});
    EXPECT_EQ(ob()->suggestedWorkoutNameText->text(), presets()->WorkoutModels[9].name);
    EXPECT_EQ(ob()->suggestedWorkoutDescriptionText->text(), presets()->WorkoutModels[9].shortDescription);
    // The icons are indexed by workoutID, not by the position in the catalogue.
    EXPECT_EQ(ob()->suggestedWorkoutIcon->sprite(), ui()->WorkoutSelectorImageList[static_cast<size_t>(presets()->WorkoutModels[9].workoutID)]);
    ASSERT_TRUE(ob()->suggestedVideoPlayer->clip());
    EXPECT_GT(ob()->suggestedVideoPlayer->clip()->length(), 6.0);
    ob()->onPlanLoadingView.raise();
    const double t0 = Time::time;
    EXPECT_TRUE(shown(ob()->Calibration_ReadyToPlayView));
    EXPECT_FALSE(shown(ob()->CalibrationIntroParent));
    // Moves to an absolute time after the event by advancing only what is left, so small
    // overshoots don't add up. The times must be given in rising order.
    auto at = [&](double seconds) { advance(t0 + seconds - Time::time); };
    auto title = [&] { return ob()->tmReadyToPlayMessageTitle->text(); };
    auto subtitle = [&] { return ob()->tmPlanIsLoadingTitle->text(); };
    step();
    EXPECT_EQ(title(), "Congratulations!");
    EXPECT_EQ(subtitle(), "You successfully completed the fitting test");
    at(3.2);
    EXPECT_GT(ob()->tmReadyToPlayMessageTitle->color().r, 0.5f);  // flashing white
    // Changes are caught between two close readings: the old text still stands at 3.55 s and the
    // new one at 3.75 s. The later pairs, such as 7.2 and 7.4 s, work the same way.
    at(3.55);
    EXPECT_EQ(title(), "Congratulations!");
    at(3.75);
    EXPECT_EQ(title(), "Now, we are getting your results");
    EXPECT_EQ(subtitle(), "analyzing your strengths and weaknesses");
    EXPECT_LT(ob()->tmReadyToPlayMessageTitle->color().r, 0.05f);  // black again
    // The logo fills in sequence: the ring is full while the letter has barely begun, and the
    // letter is full by 9.5 s.
    at(4.7);
    EXPECT_NEAR(ob()->planIsLoadingLogoOuterRing->fillAmount(), 1.0f, 1e-4f);
    EXPECT_LT(ob()->planIsLoadingLogoLetter->fillAmount(), 0.1f);
    at(7.2);
    EXPECT_EQ(title(), "Now, we are getting your results");
    at(7.4);
    EXPECT_EQ(title(), "Preparing tailored training program");
    EXPECT_EQ(subtitle(), "to offer best exercises for your development");
    at(9.5);
    EXPECT_NEAR(ob()->planIsLoadingLogoLetter->fillAmount(), 1.0f, 1e-4f);
    at(10.85);
    EXPECT_EQ(title(), "Preparing tailored training program");
    EXPECT_FALSE(ob()->suggestedWorkoutVideoContainer->activeSelf());
    at(11.05);
    EXPECT_EQ(title(), "Your Brain Fitness Program is ready!");
    EXPECT_EQ(subtitle(), "Continue to keep your brain fit every day");
    // The suggestion's area and its video, playing while shown.
    EXPECT_TRUE(ob()->suggestedWorkoutVideoContainer->activeSelf());
    EXPECT_TRUE(ob()->suggestedVideoPlayer->isPlaying());
    at(12.5);
    EXPECT_NEAR(ob()->suggestedWorkoutParent->alpha, 1.0f, 1e-3f);
    at(19.35);
    EXPECT_TRUE(ob()->suggestedWorkoutVideoContainer->activeSelf());
    EXPECT_FALSE(ob()->LetsPlayButton->gameObject()->activeSelf());
    at(19.55);
    EXPECT_FALSE(ob()->suggestedWorkoutVideoContainer->activeSelf());
    at(21.35);
    EXPECT_FALSE(ob()->LetsPlayButton->gameObject()->activeSelf());
    at(21.55);
    EXPECT_NEAR(ob()->suggestedWorkoutPanel->alpha, 1.0f, 1e-3f);
    EXPECT_TRUE(ob()->LetsPlayButton->gameObject()->activeSelf());
}

// Covers the order of effects after the tap: the whole-onboarding flag at once, then the sign-in,
// then the calibration flag during the fade, and last the stored answers.
TEST_F(CalibrationTest, ContinueSignsInWithTheAnswersAndTheCalibrationFlagFollowsTheFade) {
    ob()->onboardingSelectedAge = "35-44";
    ob()->onboardingSelectedInterests = {'1', '3'};
    planLoadingToTheEnd();
    step();
    ASSERT_TRUE(tapObject("LetsPlayButton"));
    // Calls the handler directly, so the repeat gets through whatever state the button is in. The
    // single analytics event and the single "User saved successfully" show that it had no effect.
    ob()->onLetsPlayClicked();  // a second tap signs in no second account
    EXPECT_TRUE(flag(QOnboardingManager::kWholeOnboardingFlag));
    EXPECT_FALSE(flag(QOnboardingManager::kCalibrationFlag));
    EXPECT_FALSE(signInPanelShown());
    EXPECT_EQ(analyticsCount(fitTestEvent("fit_test_lets_continue_clicked")), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::FitTestContinue), 1);
    ASSERT_TRUE(stepUntil([&] { return auth()->currentUser.has_value() && !auth()->isBlockerShown(); }));
    EXPECT_TRUE(auth()->currentUser->isAnonymous);
    // The calibration flag is still missing 0.3 s after the sign-in is done and present at 0.7 s.
    advance(0.3);
    EXPECT_FALSE(flag(QOnboardingManager::kCalibrationFlag));
    advance(0.4);
    EXPECT_TRUE(flag(QOnboardingManager::kCalibrationFlag));
    EXPECT_FALSE(ob()->LetsPlayButton->gameObject()->activeSelf());
    EXPECT_EQ(analyticsCount("personalization_panel|PersonalizationAnswers|personalization_lets_start"), 1);
    advance(0.6);
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    // The new user's node holds the onboarding's answers.
    ASSERT_TRUE(stepUntil([&] { return serverValue(userPath("calibration/interests")).exists(); }));
    EXPECT_EQ(serverValue(userPath("calibration/ageGroup")).valueText(), "35-44");
    std::string interests;
    // Joining the children checks their number and order together: '1' and '3' must give "13".
    // Returning true goes on to the next child.
    serverValue(userPath("calibration/interests")).forEachChild([&](const services::DataSnapshot& c) {
        interests += c.valueText();
        return true;
    });
    EXPECT_EQ(interests, "13");
    EXPECT_EQ(logCount("User saved successfully"), 1);
    EXPECT_TRUE(waitForFirstBuild());
    // Started again: the shell, with the stored user.
    restart();
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && auth()->currentUser.has_value(); }));
    step(2);
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    EXPECT_FALSE(shown(ob()->onboardingViewParent));
}

TEST_F(CalibrationTest, AFailedSignInAtContinueLeavesTheUserOnTheSignInPanelInItsGateMode) {
    // Must be set before the tap that triggers the sign-in. It fails one attempt only, so the
    // second try further down succeeds.
    accounts()->failNext(services::AuthOperation::SignInAnonymously, services::AuthErrorCode::NetworkRequestFailed);
    planLoadingToTheEnd();
    step();
    ASSERT_TRUE(tapObject("LetsPlayButton"));
    advance(1.5);  // the fade and the onboarding's views are gone by now
    EXPECT_FALSE(auth()->currentUser.has_value());
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    ASSERT_TRUE(signInPanelShown());
    EXPECT_TRUE(auth()->loginPanelParent->activeSelf());
    EXPECT_TRUE(auth()->registerPanelParent->activeSelf());
    EXPECT_TRUE(auth()->continueAnonymouslyButton->gameObject()->activeSelf());
    // Without a close button the panel can't be dismissed, so signing in is the way on.
    EXPECT_FALSE(auth()->closeAuthPanelButton->gameObject()->activeSelf());
    EXPECT_TRUE(auth()->authLoginDialogContainer->gameObject()->activeSelf());
    // From there the user gets in.
    ASSERT_TRUE(continueAnonymously());
    EXPECT_TRUE(waitForFirstBuild());
}

// Adds no preset flags, so the base's empty list stands and the shell starts at the welcome view.
class WholeOnboardingTest : public qtest::OnboardingFixture {};

TEST_F(WholeOnboardingTest, AFreshInstallRunsFromTheWelcomeViewToTheShell) {
    ASSERT_TRUE(getStarted());
    // Purpose 0, skills 4 and then 0, age answer 1, which is stored as "25-34". The exam is -1
    // because this purpose is not expected to bring up that question.
    ASSERT_TRUE(answerAll(0, {4, 0}, -1, 1));
    ASSERT_TRUE(stepUntil([&] { return ob()->calibrationIntroNextButton->gameObject()->activeSelf(); }, 400));
    ASSERT_TRUE(tapObject("CalibrationIntroNextButton"));
    ASSERT_TRUE(tapObject("CalibrationPlayButton"));
    ASSERT_TRUE(waitForGame(Fit_SceneBuilder::kAddress));
    auto* mc = Engine::findObjectOfType<Fit_MainController>();
    ASSERT_TRUE(mc);
    // Three levels, each a little short of its 10 s (the dialogs as they come).
    for (int level = 0; level < 3; ++level) {
        ASSERT_TRUE(stepUntil([&] { return !mc->dialogContainer->activeSelf(); }, 600)) << level;
        advance(1);
        // The level ends only when the timer is past its length, so setting it to exactly that
        // length lets the next frame's time tip it over.
        mc->gameTimer = mc->levelLength;
        step();
    }
    // The hand-over, the unload and the plan loading, then Let's play.
    ASSERT_TRUE(stepUntil([&] { return shown(ob()->Calibration_ReadyToPlayView); }, 600));
    EXPECT_TRUE(ui()->mainCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(SceneManager::getSceneByName(Fit_SceneBuilder::kAddress));
    // 1500 frames are 25 s, enough for the plan loading to play out in full, which takes about
    // 21.5 s.
    ASSERT_TRUE(stepUntil([&] { return ob()->LetsPlayButton->gameObject()->activeSelf(); }, 1500));
    ASSERT_TRUE(tapObject("LetsPlayButton"));
    ASSERT_TRUE(waitForFirstBuild());
    // Gives the fade time to finish, since the calibration flag is set during it and the
    // calibration views go away at its end.
    advance(1.5);
    for (const char* f : {QOnboardingManager::kOnboardedFlag, QOnboardingManager::kPersonalizationFlag,
                          QOnboardingManager::kCalibrationFlag, QOnboardingManager::kWholeOnboardingFlag})
        EXPECT_TRUE(flag(f)) << f;
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    EXPECT_EQ(serverValue(userPath("calibration/ageGroup")).valueText(), "25-34");
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Workouts);
    EXPECT_TRUE(shown(ui()->MainUIParent));
}

} // namespace
