// The onboarding's steps and flags: the welcome view of a first start, get started, the
// resume point of each set of flags, the already-a-member path and a developer run.
#include "shell/QShellDevOpen.h"
#include "tests/shell/onboarding/OnboardingFixture.h"

using namespace engine;

namespace {

class OnboardingFlowTest : public qtest::OnboardingFixture {};

constexpr const char* kViewed = "onboarding_panel|OnboardingPanel|onboarding_panel_viewed";
constexpr const char* kStartJourney = "onboarding_panel|OnboardingPanel|onboarding_start_journey_clicked";
constexpr const char* kAlreadyMember = "onboarding_panel|OnboardingPanel|onboarding_already_member_clicked";
constexpr const char* kPersonalizationStarted = "personalization_panel|PersonalizationAnswers|personalization_started";

TEST_F(OnboardingFlowTest, AFirstStartShowsTheWelcomeViewThenGetStartedBeginsTheQuestions) {
    ASSERT_TRUE(stepUntil([&] { return gateOpen(); }));
    step(2);
    ASSERT_TRUE(ob());
    EXPECT_TRUE(shown(ob()->onboardingViewParent));
    EXPECT_FALSE(signInPanelShown());  // no user, and the onboarding is not done
    EXPECT_FALSE(Seam<IAuthShell>::get().CheckIfWholeOnboardingCompleted());
    // The viewed event waits for the cloud gate that opens after the view.
    EXPECT_EQ(analyticsCount(kViewed), 1);
    // The intro fades in over 1 s.
    EXPECT_LT(ob()->onboardingViewIntro->alpha, 1.0f);
    advance(1.1);
    EXPECT_FLOAT_EQ(ob()->onboardingViewIntro->alpha, 1.0f);
    EXPECT_FALSE(flag(QOnboardingManager::kOnboardedFlag));

    ASSERT_TRUE(tapObject("GetStartedButton"));
    EXPECT_TRUE(flag(QOnboardingManager::kOnboardedFlag));
    EXPECT_EQ(shownPanel(), 0);
    EXPECT_TRUE(shown(ob()->PersonalizationParent));
    EXPECT_EQ(ob()->PersonalizationItemModels.size(), 4u);
    EXPECT_EQ(analyticsCount(kStartJourney), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::OnboardingStartJourney), 1);
    EXPECT_EQ(analyticsCount(kPersonalizationStarted), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::PersonalizationStarted), 1);
    // A second tap while the view fades out starts nothing again.
    ob()->onGetStartedClicked();
    EXPECT_EQ(analyticsCount(kPersonalizationStarted), 1);
    advance(0.6);
    EXPECT_FALSE(shown(ob()->onboardingViewParent));
    EXPECT_EQ(shownPanel(), 0);
    EXPECT_FALSE(flag(QOnboardingManager::kPersonalizationFlag));
}

TEST_F(OnboardingFlowTest, EachSetOfFlagsResumesAtTheFirstUnfinishedStep) {
    using M = QOnboardingManager;
    struct Case {
        std::vector<const char*> flags;
        const char* expected;
    };
    const std::vector<Case> cases{
        {{}, "welcome"},
        {{M::kOnboardedFlag}, "questions"},
        {{M::kOnboardedFlag, M::kPersonalizationFlag}, "calibration"},
        {{M::kOnboardedFlag, M::kPersonalizationFlag, M::kCalibrationFlag}, "shell"},
    };
    for (const Case& c : cases) {
        setFlags(c.flags);
        restart();
        ASSERT_TRUE(stepUntil([&] { return gateOpen(); })) << c.expected;
        step(2);
        const std::string what = c.expected;
        EXPECT_EQ(shown(ob()->onboardingViewParent), what == "welcome") << what;
        EXPECT_EQ(shown(ob()->PersonalizationParent), what == "questions") << what;
        EXPECT_EQ(shownPanel(), what == "questions" ? 0 : -1) << what;
        EXPECT_EQ(shown(ob()->CalibrationParent), what == "calibration") << what;
        if (what == "calibration") {
            EXPECT_TRUE(shown(ob()->CalibrationIntroParent));
            EXPECT_FALSE(shown(ob()->CalibrationInfoParent));
        }
        // Past the onboarding (here a member's sign-in left it so) a start without a user
        // offers the sign-in panel in its gate mode.
        EXPECT_EQ(signInPanelShown(), what == "shell") << what;
        if (what == "shell") {
            EXPECT_FALSE(auth()->closeAuthPanelButton->gameObject()->activeSelf());
            EXPECT_TRUE(auth()->continueAnonymouslyButton->gameObject()->activeSelf());
        }
    }
}

TEST_F(OnboardingFlowTest, AMemberSignsInFromTheWelcomeViewAndEverySignInPassesTheOnboardingAgain) {
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && ob() && shown(ob()->onboardingViewParent); }));
    ASSERT_TRUE(tapObject("AlreadyMemberButton"));
    // Login mode with a way back.
    ASSERT_TRUE(signInPanelShown());
    EXPECT_TRUE(auth()->loginPanelParent->activeSelf());
    EXPECT_FALSE(auth()->registerPanelParent->activeSelf());
    EXPECT_FALSE(auth()->continueAnonymouslyButton->gameObject()->activeSelf());
    EXPECT_TRUE(auth()->closeAuthPanelButton->gameObject()->activeSelf());
    EXPECT_EQ(analyticsCount(kAlreadyMember), 1);

    ASSERT_TRUE(registerMember("ada@example.com", "secret-pass-1"));
    using M = QOnboardingManager;
    EXPECT_TRUE(flag(M::kOnboardedFlag));
    EXPECT_TRUE(flag(M::kPersonalizationFlag));
    EXPECT_TRUE(flag(M::kCalibrationFlag));
    EXPECT_FALSE(flag(M::kWholeOnboardingFlag));
    advance(0.6);
    EXPECT_FALSE(shown(ob()->onboardingViewParent));
    // Neither the questions nor the calibration start.
    EXPECT_FALSE(shown(ob()->PersonalizationParent));
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    EXPECT_EQ(analyticsCount(kPersonalizationStarted), 0);
    ASSERT_TRUE(waitForFirstBuild());

    // Signed out and in again (the flags taken away to see the skip run): the flags come
    // back, and nothing visible changes.
    auth()->signOutClicked();
    ASSERT_TRUE(stepUntil([&] { return !auth()->currentUser && signInPanelShown(); }));
    setFlags({});
    auth()->loginEmailText->setText("ada@example.com");
    auth()->loginPasswordText->setText("secret-pass-1");
    auth()->loginUser();
    ASSERT_TRUE(stepUntil([&] { return auth()->currentUser.has_value() && !auth()->isBlockerShown(); }));
    EXPECT_TRUE(flag(M::kOnboardedFlag) && flag(M::kPersonalizationFlag) && flag(M::kCalibrationFlag));
    EXPECT_FALSE(flag(M::kWholeOnboardingFlag));
    step(3);
    EXPECT_FLOAT_EQ(ui()->MainUIParent->getComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(shown(ob()->onboardingViewParent));

    // Signed out, the app started again: the sign-in panel is there to come back in.
    auth()->signOutClicked();
    ASSERT_TRUE(stepUntil([&] { return !auth()->currentUser; }));
    restart();
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && signInPanelShown(); }));
    EXPECT_FALSE(shown(ob()->onboardingViewParent));
}

TEST_F(OnboardingFlowTest, ADeveloperRunLeavesTheOnboardingClosedAndOpensItsViewsByName) {
    afterMainBuilt = [](Scene&) { QShellDevOpen::build("questions"); };
    restart();
    ASSERT_TRUE(stepUntil([&] { return gateOpen(); }));
    step(2);
    EXPECT_FALSE(shown(ob()->onboardingViewParent));
    ASSERT_TRUE(stepUntil([&] { return shownPanel() == 0; }, 900));
    EXPECT_TRUE(auth()->currentUser && auth()->currentUser->isAnonymous);
    for (const char* f : {QOnboardingManager::kOnboardedFlag, QOnboardingManager::kPersonalizationFlag,
                          QOnboardingManager::kCalibrationFlag, QOnboardingManager::kWholeOnboardingFlag})
        EXPECT_FALSE(flag(f)) << f;

    // The other views by name.
    struct Case {
        const char* view;
        bool known;
    };
    for (const Case& c : {Case{"welcome", true}, Case{"question:3", true}, Case{"question", false}, Case{"calibration", true},
                          Case{"calibration-info", true}, Case{"plan-loading", true}, Case{"suggestion", true}})
        EXPECT_EQ(QShellDevOpen::isKnownView(c.view), c.known) << c.view;
    EXPECT_FALSE(QShellDevOpen::build("")->open("question:4"));
    EXPECT_TRUE(QShellDevOpen::build("")->open("question:2"));
    EXPECT_EQ(shownPanel(), 2);
    EXPECT_TRUE(QShellDevOpen::build("")->open("suggestion"));
    step();
    EXPECT_TRUE(shown(ob()->Calibration_ReadyToPlayView));
    EXPECT_TRUE(ob()->LetsPlayButton->gameObject()->activeSelf());
    EXPECT_FALSE(ob()->suggestedWorkout.name.empty());
    EXPECT_FALSE(flag(QOnboardingManager::kOnboardedFlag));
}

} // namespace
