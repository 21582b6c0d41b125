#pragma once
// QOnboardingManager (registry field QOBM, static inst): leads a new user through the steps
// before the shell, each step passed leaving a device flag so that a restart resumes at the
// first unfinished one:
//   welcome view ("onboarded") -> the personalization questions ("personalization") -> the
//   calibration: intro, the fit test ("FitTestGame"), plan loading and the suggested workout
//   -> continue: anonymous sign-in ("wholeOnboarding") -> ready to play ("calibration").
// A member can sign in from the welcome view instead, which marks every step but the whole
// onboarding as done. The steps follow one another through the manager's own events.
//
// It also holds the two answers a new user's node starts with (the skills chosen and the age
// group), which it hands to the database layer.
//
// Split over three files: QOnboardingManager.cpp (life, flags, events, welcome view, the
// already-a-member path), _Personalization (the questions), _Calibration (intro, fit test,
// workout suggestion, plan loading, continue and ready to play). The views are made by
// QOnboardingBuilder.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/models/PersonalizationItemModel.h"
#include "core/models/WorkoutModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class VideoClip;
class VideoPlayer;
class VideoImage;
}
class PersonalizationQuestionController;

class QOnboardingManager : public engine::Component {
public:
    template <class T>
    using R = engine::Ref<T>;
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;
    using LevelCounts = std::map<int32_t, int32_t>;
    using LevelSeconds = std::map<int32_t, float>;

    static inline R<QOnboardingManager> inst;

    // Device flags of the steps.
    static constexpr const char* kOnboardedFlag = "onboarded";
    static constexpr const char* kPersonalizationFlag = "personalization";
    static constexpr const char* kCalibrationFlag = "calibration";
    static constexpr const char* kWholeOnboardingFlag = "wholeOnboarding";
    // The fit test's scene.
    static constexpr const char* kFitTestAddress = "FitTestGame";
    // The purpose question's exam answer, as labelled: the exam question follows it.
    static constexpr const char* kExamAnswerLabel = "Prepare for exams better";
    // Blinking of the call-to-action buttons.
    static constexpr float kBlinkMax = 1, kBlinkMin = 0.7f, kBlinkSeconds = 1;
    static constexpr float kWelcomeIntroSeconds = 1;

    // ---- events (subscribed by the manager itself when it starts) ----
    engine::Event<> OnOnboardingCompleted;
    engine::Event<> OnQuestionView;
    engine::Event<> onEndOfPersonalizationView;
    engine::Event<> onPersonalisationCompleted;
    engine::Event<> onPlanLoadingView;
    engine::Event<> onReadyToPlay;
    engine::Event<> onCalibrationCompleted;

    // ---- answers for the new user's node ----
    // The skills question's answer indexes ('0' to '5') in ascending order; 'a' to 'f' until
    // answered.
    std::vector<char> onboardingSelectedInterests{'a', 'b', 'c', 'd', 'e', 'f'};
    // The age group's text; "-1" until answered.
    std::string onboardingSelectedAge = "-1";

    // ---- welcome view ----
    R<engine::GameObject> onboardingViewParent;
    R<engine::CanvasGroup> onboardingViewIntro;  // faded in when the view shows
    R<engine::Button> getStartedButton, alreadyMemberButton;

    // ---- personalization ----
    std::vector<PersonalizationItemModel> PersonalizationItemModels;
    R<engine::GameObject> PersonalizationParent, QuestionView;
    Refs<engine::GameObject> QuestionPanels;
    Refs<PersonalizationQuestionController> createdQuestionsForPersonalization;
    Refs<engine::Button> PersonalizationNextButtons;
    R<engine::Image> finalCurtain;
    int32_t currentQuestionIndex = 0;
    std::array<std::string, 4> personalizationTestAnswersForFirebase{};

    // ---- calibration ----
    R<engine::GameObject> CalibrationParent, CalibrationIntroParent;
    R<engine::RectTransform> calibrationIntroPart1, calibrationIntroPart2, calibrationIntroPart3;
    R<engine::Button> calibrationIntroNextButton;
    R<engine::GameObject> CalibrationInfoParent, calibrationGameInfoPart1;
    R<engine::Button> calibrationGameInfoPart1PlayButton;
    R<engine::GameObject> Calibration_ReadyToPlayView;
    R<engine::Text> tmReadyToPlayMessageTitle, tmPlanIsLoadingTitle;
    R<engine::Image> planIsLoadingBgLogo, planIsLoadingLogoOuterRing, planIsLoadingLogoLetter;
    R<engine::CanvasGroup> suggestedWorkoutParent, suggestedWorkoutPanel;
    R<engine::GameObject> suggestedWorkoutVideoContainer;
    R<engine::VideoPlayer> suggestedVideoPlayer;
    R<engine::VideoImage> suggestedVideoImage;
    std::vector<std::string> suggestedVideoClips;  // clip addresses
    R<engine::Image> suggestedWorkoutIcon;
    R<engine::Text> suggestedWorkoutNameText, suggestedWorkoutDescriptionText;
    R<engine::Button> LetsPlayButton;
    WorkoutModel suggestedWorkout;
    // The plan-loading sequences while they run.
    engine::Tween planLoadingLogoSequence, planLoadingMessageSequence;

    // Set before the manager starts: the views stay closed for this run and no step runs on
    // its own (the developer options open views and scenes by name).
    bool keepViewsClosed = false;

    // ---- life ----
    void awake() override;
    void start() override;
    void onDestroy() override;
    // Registers the manager in QManagers (the builder calls it, so that what is built after
    // it finds it at once).
    void registerManager();

    // ---- flags ----
    bool CheckIfOnboardingDone() const;
    bool CheckIfPersonalizationDone() const;
    bool CheckIfCalibrationDone() const;
    bool CheckIfWholeOnboardingCompleted() const;
    void SetOnboardingPrefAsCompleted();
    void SetPersonalizationPrefAsCompleted();
    void SetCalibrationPrefAsCompleted();
    void SetWholeOnboardingAsCompleted();

    // ---- welcome view and the already-a-member path ----
    void activateOnboardingView();
    // Shows the welcome view with its intro fade (and the viewed event once the cloud gate
    // has opened).
    void showWelcomeView();
    void deactivateOnboardingView();
    void onGetStartedClicked();
    void OnClickAlreadyMember();
    void skipOnBoardingProcess();

    // ---- personalization ----
    // The four questions, in order.
    static std::vector<PersonalizationItemModel> personalizationRecords();
    void startPersonalization();
    void createModels();
    void initPersonalizationView();
    void setNextQuestion();
    void selectNextQuestionAndLoad();
    void loadPersonalizationQuestion();
    void OnSavePersonalizationAnswerClick();
    void addAnswersToFirebaseString();
    void deactivatePersonalization();
    // The analytics text of the answers given so far ("0={3},1={024},2={},3={1}").
    std::string personalizationAnswersText() const;

    // ---- calibration ----
    void startCalibration();
    // The calibration's views and intro (startCalibration's steps once its flag is absent).
    void showCalibration();
    engine::Tween setIntroNextButtonState(bool isActive);
    void onCalibrationIntroNextButtonClicked();
    void onCalibrationGameInfo1StartClicked();
    // The fit test's results, keyed by level (0 to 2); unloads the fit test.
    void fittestGameCompleted(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                              const LevelSeconds& levelAverageReactionTime);
    // The clip, the suggestion and the suggested workout's panel (the first steps of
    // fittestGameCompleted).
    void prepareSuggestedWorkout(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                                 const LevelSeconds& levelAverageReactionTime);
    WorkoutModel SuggestWorkout(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                                const LevelSeconds& levelAverageReactionTime) const;
    // The position in the workout catalogue that the results point at (9, 4, 1 or 3); a
    // level missing from the results counts as one without answers.
    static int suggestedWorkoutPosition(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                                        const LevelSeconds& levelAverageReactionTime);
    void initPlanLoadingView();
    void onLetsPlayClicked();
    void initReadyToPlay();

    // The texts of the plan-loading steps (title, subtitle), in order.
    static constexpr std::array<std::array<const char*, 2>, 4> kPlanLoadingTexts{{
        {"Congratulations!", "You successfully completed the fitting test"},
        {"Now, we are getting your results", "analyzing your strengths and weaknesses"},
        {"Preparing tailored training program", "to offer best exercises for your development"},
        {"Your Brain Fitness Program is ready!", "Continue to keep your brain fit every day"},
    }};

private:
    void subscribeEvents();
    void registerAnswersProvider();
    void setFlag(const char* key);
    bool hasFlag(const char* key) const;
    void setViewActive(const R<engine::GameObject>& view, bool on);
    void fadeView(const R<engine::GameObject>& view, bool on);
    void blink(engine::Button* button);
    void playCalibrationIntro();
    void showSuggestedVideo();
    engine::Tween flashPlanTexts();

    bool started_ = false;
    bool alreadyMemberSubscribed_ = false;
    bool calibrationWired_ = false;
    bool letsPlayPressed_ = false;
};
