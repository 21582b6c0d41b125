// QOnboardingManager: the calibration (intro, info panel, the fit test), the workout
// suggestion from the fit test's results, the plan-loading sequence that ends on the
// suggestion, the continue (anonymous sign-in) and the ready-to-play fade.
#include <algorithm>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/scene/QSceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UITweens.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Length of each single move of the intro. With all three parts present the sequence has five
// steps, because the second part slides in while the first moves up, so the intro lasts 5 seconds.
constexpr float kIntroMoveSeconds = 1;
constexpr float kIntroPart1Y = 440, kIntroPart2Y = -180, kIntroPart3Y = -300;
constexpr float kIntroNextFadeSeconds = 0.6f;
// The logo takes 4.6 + 4.8 = 9.4 seconds. The fourth message comes after three rounds of pause and
// flash, 3 x (3 + 0.25 + 0.4) = 10.95 seconds, so the logo is full before the text says that the
// program is ready. Keep that order when changing any of these times.
constexpr float kRingFillSeconds = 4.6f, kLetterFillSeconds = 4.8f;
constexpr float kMessagePauseSeconds = 3;
constexpr float kFlashToWhiteSeconds = 0.25f, kFlashToBlackSeconds = 0.4f;
constexpr float kSuggestedParentFadeSeconds = 1.5f, kVideoFadeSeconds = 1, kVideoShownSeconds = 6;
constexpr float kSuggestedPanelFadeSeconds = 2;
constexpr float kReadyToPlayFadeSeconds = 0.2f;

// Without an event manager the event is dropped, so the steps that call this go on regardless.
void fireFitTestEvent(eFireFitTestPanelEventType type) {
    if (QEventManager* events = QManagers::QEVM.get()) events->FireFitTestPanelEvent(type);
}

// Prefers the button's target graphic and falls back to an Image on the button's own object when
// that graphic is of another kind. Null is accepted and may be returned, so callers test only the
// result.
Image* imageOf(Button* b) {
    if (!b) return nullptr;
    if (auto* img = dynamic_cast<Image*>(b->targetGraphic.get())) return img;
    return b->getComponent<Image>();
}

// Accuracy in percent and mean reaction time of a level; a level without results has no
// answers (accuracy 0, mean -1).
struct LevelResult {
    float accuracy = 0;
    // A negative mean is never above a time limit, so a missing time alone does not fail a level;
    // the accuracy then decides.
    float reactionTime = -1;
};

// Looks a level up in the three maps separately, so a level may be present in one and absent from
// another. With 6 right and 2 wrong answers the accuracy is 6 / 8 * 100 = 75; with 6 right and no
// entry for wrong ones it is 100.
LevelResult levelResult(int level, const QOnboardingManager::LevelCounts& correct, const QOnboardingManager::LevelCounts& wrong,
                        const QOnboardingManager::LevelSeconds& times) {
    LevelResult r;
    auto c = correct.find(level);
    auto w = wrong.find(level);
    const int32_t right = c == correct.end() ? 0 : c->second;
    const int32_t missed = w == wrong.end() ? 0 : w->second;
    // Added in 64 bits, so that two large 32-bit counts cannot overflow.
    const int64_t answers = static_cast<int64_t>(right) + missed;
    // The test for answers avoids a division by zero; a level with 0 right and 0 wrong keeps
    // accuracy 0.
    if (c != correct.end() && answers > 0) r.accuracy = static_cast<float>(right) / static_cast<float>(answers) * 100.0f;
    if (auto t = times.find(level); t != times.end()) r.reactionTime = t->second;
    return r;
}

} // namespace

// ---- calibration start and intro ----

void QOnboardingManager::startCalibration() {
    // A finished calibration still raises its completion event, so whatever waits for it goes on
    // without any view being opened.
    if (CheckIfCalibrationDone()) {
        onCalibrationCompleted.raise();
        return;
    }
    showCalibration();
}

void QOnboardingManager::showCalibration() {
    setViewActive(CalibrationParent, true);
    setViewActive(CalibrationIntroParent, true);
    setViewActive(CalibrationInfoParent, false);
    setViewActive(Calibration_ReadyToPlayView, false);
    // The listeners are added once per manager. If the views were shown again without this guard,
    // one tap would run each handler twice.
    if (!calibrationWired_) {
        calibrationWired_ = true;
        Ref<QOnboardingManager> self(this);
        if (Button* next = calibrationIntroNextButton.get())
            next->onClick.add(this, [self] { self.with([](QOnboardingManager& m) { m.onCalibrationIntroNextButtonClicked(); }); });
        if (Button* play = calibrationGameInfoPart1PlayButton.get())
            play->onClick.add(this, [self] { self.with([](QOnboardingManager& m) { m.onCalibrationGameInfo1StartClicked(); }); });
        if (Button* letsPlay = LetsPlayButton.get()) {
            letsPlay->onClick.add(this, [self] { self.with([](QOnboardingManager& m) { m.onLetsPlayClicked(); }); });
            // Started with the wiring although plan loading hides this button until its end;
            // initReadyToPlay stops the blinking before it fades the button out.
            blink(letsPlay);
        }
    }
    playCalibrationIntro();
}

// Brings the three parts in one after the other: each slides to x = 0 and then moves to its own
// height. An absent part is left out and the others still play.
void QOnboardingManager::playCalibrationIntro() {
    RectTransform* p1 = calibrationIntroPart1.get();
    RectTransform* p2 = calibrationIntroPart2.get();
    RectTransform* p3 = calibrationIntroPart3.get();
    Ref<QOnboardingManager> self(this);
    Sequence s = Tweens::sequence(this);
    if (p1) s.append(tweenLocalMoveX(p1, 0, kIntroMoveSeconds));
    if (p1) s.append(tweenLocalMoveY(p1, kIntroPart1Y, kIntroMoveSeconds));
    // Joined, not appended: the second part slides in during the first part's vertical move, which
    // saves a second.
    if (p2) s.join(tweenLocalMoveX(p2, 0, kIntroMoveSeconds));
    if (p2) s.append(tweenLocalMoveY(p2, kIntroPart2Y, kIntroMoveSeconds));
    if (p3) s.append(tweenLocalMoveX(p3, 0, kIntroMoveSeconds));
    if (p3) s.append(tweenLocalMoveY(p3, kIntroPart3Y, kIntroMoveSeconds));
    // The next button appears only after the last move, so the intro cannot be left halfway
    // through it. The info panel's play button gets its blinking here too, before that panel is
    // opened.
    s.onComplete([self] {
        self.with([](QOnboardingManager& m) {
            m.setIntroNextButtonState(true);
            m.blink(m.calibrationGameInfoPart1PlayButton.get());
        });
    });
}

// Returns the running fade when showing, and an empty tween when hiding or when there is no button
// or image to fade.
Tween QOnboardingManager::setIntroNextButtonState(bool isActive) {
    Button* next = calibrationIntroNextButton.get();
    if (!next) return {};
    Image* img = imageOf(next);
    if (!isActive) {
        next->gameObject()->setActive(false);
        if (img) {
            // Running tweens are stopped first, since a fade or the blinking would overwrite the
            // alpha set next. The zero alpha is what the next showing fades in from.
            Tweens::kill(img);
            img->setAlpha(0);
        }
        return {};
    }
    next->gameObject()->setActive(true);
    if (!img) return {};
    Ref<QOnboardingManager> self(this);
    Ref<Button> button(next);
    // The blinking waits for the fade to finish because both work on the same image.
    return tweenFade(img, 1, kIntroNextFadeSeconds).onComplete([self, button] {
        self.with([&button](QOnboardingManager& m) { m.blink(button.get()); });
    });
}

void QOnboardingManager::onCalibrationIntroNextButtonClicked() {
    setViewActive(CalibrationIntroParent, false);
    // The parent and its first panel are both switched on: the parent was closed by
    // showCalibration, and starting the fit test closes only the panel.
    setViewActive(CalibrationInfoParent, true);
    setViewActive(calibrationGameInfoPart1, true);
    fireFitTestEvent(eFireFitTestPanelEventType::FIT_TEST_START_TEST);
    QAttributionEvents::Track(QAttributionEvents::FitTestStarted);
}

void QOnboardingManager::onCalibrationGameInfo1StartClicked() {
    QSceneManager* scenes = QManagers::QSCM.get();
    // During a scene transition, or without a scene manager, nothing changes: the panel stays open
    // and the button can be pressed again.
    if (!scenes || scenes->isTransitionRunning()) {
        Log::warning("Onboarding: the fit test cannot start now");
        return;
    }
    scenes->LoadSceneAdditiveAddressable(kFitTestAddress);
    // Only the panel is hidden; its parent stays active until the fit test has been unloaded.
    setViewActive(calibrationGameInfoPart1, false);
    fireFitTestEvent(eFireFitTestPanelEventType::FIT_TEST_SPEED_TEST);
}

// ---- the fit test's end and the suggestion ----

void QOnboardingManager::fittestGameCompleted(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                                              const LevelSeconds& levelAverageReactionTime) {
    // Done before the unloading, so that clip, picture and texts are in place when the
    // plan-loading view opens.
    prepareSuggestedWorkout(levelCorrectAnswers, levelWrongAnswers, levelAverageReactionTime);
    QSceneManager* scenes = QManagers::QSCM.get();
    if (!scenes) {
        Log::error("Onboarding: no scene manager to unload the fit test");
        return;
    }
    Ref<QOnboardingManager> self(this);
    // The remaining steps run in the unload callback, so the plan loading is not started while the
    // fit test scene is still there. The main menu and main UI are restored first, then the info
    // views close, and the event comes last.
    scenes->UnloadAddressable([self] {
        self.with([](QOnboardingManager& m) {
            if (QUIManager* ui = QManagers::QUIM.get()) {
                ui->setStateOfMainMenu(true);
                m.fadeView(ui->MainUIParent, true);
            }
            m.setViewActive(m.CalibrationInfoParent, false);
            m.onPlanLoadingView.raise();
        });
    });
}

void QOnboardingManager::prepareSuggestedWorkout(const LevelCounts& levelCorrectAnswers, const LevelCounts& levelWrongAnswers,
                                                 const LevelSeconds& levelAverageReactionTime) {
    // 1. A clip of the suggestion's video.
    if (VideoPlayer* player = suggestedVideoPlayer.get(); player && !suggestedVideoClips.empty()) {
        // The size is passed as the upper end, so a valid index depends on the range leaving that
        // end out. With three clips the index has to be 0, 1 or 2.
        const std::string& address = suggestedVideoClips[static_cast<size_t>(Random::range(0, static_cast<int>(suggestedVideoClips.size())))];
        // An address without a clip leaves the player's clip as it was; showSuggestedVideo checks
        // for a clip before playing.
        if (auto clip = VideoClip::find(address)) player->setClip(clip);
        else Log::warning("Onboarding: no video clip at " + Log::escaped(address));
    }
    // 2. The suggestion.
    suggestedWorkout = SuggestWorkout(levelCorrectAnswers, levelWrongAnswers, levelAverageReactionTime);
    // 3. Its picture, name and description.
    QUIManager* ui = QManagers::QUIM.get();
    if (Image* icon = suggestedWorkoutIcon.get()) {
        // The picture is chosen by the workout's own ID, not by its position in the catalogue. The
        // two are separate numbers, so the ID gets its own range check, and an ID outside the list
        // keeps the present picture.
        const int32_t id = suggestedWorkout.workoutID;
        if (ui && id >= 0 && id < static_cast<int32_t>(ui->WorkoutSelectorImageList.size()))
            icon->setSprite(ui->WorkoutSelectorImageList[static_cast<size_t>(id)]);
        else Log::warning("Onboarding: no picture for workout " + std::to_string(id));
    }
    if (Text* t = suggestedWorkoutNameText.get()) t->setText(suggestedWorkout.name);
    if (Text* t = suggestedWorkoutDescriptionText.get()) t->setText(suggestedWorkout.shortDescription);
}

// Tests the levels in order, and the first one that misses its accuracy or time limit decides. For
// example, level 0 with 9 right, 3 wrong and 2.5 seconds passes at 75 percent; level 1 with 4
// right and 6 wrong has 40 percent, so the result is 4 and level 2 has no influence.
int QOnboardingManager::suggestedWorkoutPosition(const LevelCounts& correct, const LevelCounts& wrong, const LevelSeconds& times) {
    const LevelResult l0 = levelResult(0, correct, wrong, times);
    const LevelResult l1 = levelResult(1, correct, wrong, times);
    const LevelResult l2 = levelResult(2, correct, wrong, times);
    // The comparisons are strict, so exactly 75 percent and exactly 3 seconds pass. Empty results
    // give accuracy 0 and therefore 9.
    if (l0.accuracy < 75 || l0.reactionTime > 3) return 9;
    if (l1.accuracy < 50 || l1.reactionTime > 2) return 4;
    // The last level allows the lowest accuracy but the shortest time: 1 right and 3 wrong
    // answers, 25 percent, still pass if the mean is at most 1.5 seconds.
    if (l2.accuracy < 25 || l2.reactionTime > 1.5f) return 1;
    return 3;
}

// Turns the position into a workout that can be offered, falling back to the first enabled one.
// The result is a copy, so it does not depend on the catalogue afterwards.
WorkoutModel QOnboardingManager::SuggestWorkout(const LevelCounts& correct, const LevelCounts& wrong, const LevelSeconds& times) const {
    // Incomplete results are only logged; the choice is still made from what is there.
    for (int level = 0; level < 3; ++level)
        if (!correct.count(level) || !wrong.count(level) || !times.count(level))
            Log::warning("Fit test: no results for level " + std::to_string(level) + "; it counts as a level without answers");
    const int position = suggestedWorkoutPosition(correct, wrong, times);
    const QGamePresetManager* presets = QManagers::QGPM.get();
    // A named empty list lets the reference below bind to either side without copying the
    // catalogue, and it lives as long as that reference.
    const std::vector<WorkoutModel> none;
    const std::vector<WorkoutModel>& workouts = presets ? presets->WorkoutModels : none;
    // The position is one of four non-negative constants, so only the upper end needs checking. In
    // a catalogue of eight workouts position 9 does not exist and the search below takes over.
    if (position < static_cast<int>(workouts.size()) && workouts[static_cast<size_t>(position)].isEnabled)
        return workouts[static_cast<size_t>(position)];
    // The catalogue has no enabled workout there: the first enabled one.
    auto first = std::find_if(workouts.begin(), workouts.end(), [](const WorkoutModel& w) { return w.isEnabled; });
    // Also reached when there is no preset manager, as the list is then empty. The caller receives
    // a default WorkoutModel and shows its values.
    if (first == workouts.end()) {
        Log::error("Fit test: the workout catalogue has no enabled workout to suggest");
        return {};
    }
    Log::warning("Fit test: workout position " + std::to_string(position) + " is missing or disabled; " + first->name +
                 " is suggested");
    return *first;
}

// ---- plan loading ----

Tween QOnboardingManager::flashPlanTexts() {
    // A new sequence is built at each call because the caller nests one after each of the first
    // three messages. Title and subtitle change colour together, so a flash lasts 0.25 + 0.4 =
    // 0.65 seconds.
    Sequence flash = Tweens::sequence(this);
    Text* title = tmReadyToPlayMessageTitle.get();
    Text* subtitle = tmPlanIsLoadingTitle.get();
    if (title) flash.append(tweenColor(title, Color::white(), kFlashToWhiteSeconds));
    if (subtitle) flash.join(tweenColor(subtitle, Color::white(), kFlashToWhiteSeconds));
    if (title) flash.append(tweenColor(title, Color::black(), kFlashToBlackSeconds));
    if (subtitle) flash.join(tweenColor(subtitle, Color::black(), kFlashToBlackSeconds));
    return flash;
}

// Resets the view to its starting state, then starts two independent sequences: the logo, and the
// messages that lead to the suggested workout. The state must be set first, as the later fades
// only lead to full alpha.
void QOnboardingManager::initPlanLoadingView() {
    setViewActive(Calibration_ReadyToPlayView, true);
    setViewActive(CalibrationIntroParent, false);
    setViewActive(CalibrationInfoParent, false);
    // Hidden until the message sequence is complete, so the user cannot continue before the
    // suggestion has been shown.
    if (Button* b = LetsPlayButton.get()) b->gameObject()->setActive(false);
    if (CanvasGroup* g = suggestedWorkoutParent.get()) g->alpha = 0;
    if (CanvasGroup* g = suggestedWorkoutPanel.get()) g->alpha = 0;
    setViewActive(suggestedWorkoutVideoContainer, false);

    // The logo: the ring fills, then the letter.
    Image* ring = planIsLoadingLogoOuterRing.get();
    Image* letter = planIsLoadingLogoLetter.get();
    planLoadingLogoSequence = Tweens::sequence(this);
    if (ring) {
        ring->setFillAmount(0);
        planLoadingLogoSequence.append(tweenFillAmount(ring, 1, kRingFillSeconds));
    }
    if (letter) {
        letter->setFillAmount(0);
        planLoadingLogoSequence.append(tweenFillAmount(letter, 1, kLetterFillSeconds));
    }

    // The messages, each flashed away, then the suggested workout.
    Ref<QOnboardingManager> self(this);
    Sequence s = Tweens::sequence(this);
    // With these times the texts change at 0, 3.65, 7.3 and 10.95 seconds.
    for (size_t step = 0; step < kPlanLoadingTexts.size(); ++step) {
        // The text is set when the sequence reaches this point, not while it is being built. The
        // step is captured by value because the loop has ended long before the later callbacks
        // run.
        s.appendCallback([self, step] {
            self.with([step](QOnboardingManager& m) {
                if (Text* t = m.tmReadyToPlayMessageTitle.get()) t->setText(kPlanLoadingTexts[step][0]);
                if (Text* t = m.tmPlanIsLoadingTitle.get()) t->setText(kPlanLoadingTexts[step][1]);
            });
        });
        // The last message gets no pause and no flash, so it stays on screen while the suggestion
        // appears.
        if (step + 1 == kPlanLoadingTexts.size()) break;
        s.appendInterval(kMessagePauseSeconds);
        s.append(flashPlanTexts());
    }
    if (CanvasGroup* parent = suggestedWorkoutParent.get()) s.append(tweenFade(parent, 1, kSuggestedParentFadeSeconds));
    // Joined to the parent's fade, so the video container is opened along with the parent and not
    // after it.
    s.joinCallback([self] { self.with([](QOnboardingManager& m) { m.showSuggestedVideo(); }); });
    if (VideoImage* video = suggestedVideoImage.get()) {
        // Made transparent now, ahead of its turn, so that the video does not show before its own
        // fade.
        video->setAlpha(0);
        s.append(tweenFade(video, 1, kVideoFadeSeconds));
    }
    s.appendInterval(kVideoShownSeconds);
    // The video container is closed before the workout's panel fades in, so the two are not shown
    // together.
    s.appendCallback([self] { self.with([](QOnboardingManager& m) { m.setViewActive(m.suggestedWorkoutVideoContainer, false); }); });
    if (CanvasGroup* panel = suggestedWorkoutPanel.get()) s.append(tweenFade(panel, 1, kSuggestedPanelFadeSeconds));
    // With every view present this comes at 10.95 + 1.5 + 1 + 6 + 2 = 21.45 seconds.
    s.onComplete([self] {
        self.with([](QOnboardingManager& m) {
            if (Button* b = m.LetsPlayButton.get()) b->gameObject()->setActive(true);
        });
    });
    planLoadingMessageSequence = s;
}

void QOnboardingManager::showSuggestedVideo() {
    setViewActive(suggestedWorkoutVideoContainer, true);
    // Without a clip the container still opens and the sequence keeps its timing; only the
    // playback is left out.
    if (VideoPlayer* player = suggestedVideoPlayer.get(); player && player->clip()) player->play();
}

// ---- continue and ready to play ----

void QOnboardingManager::onLetsPlayClicked() {
    // One sign-in: a second tap during the fade would make a second anonymous account.
    if (letsPlayPressed_) return;
    // Set before the sign-in is started, so that a further call returns at once whatever the
    // button's state is.
    letsPlayPressed_ = true;
    if (Button* b = LetsPlayButton.get()) b->setInteractable(false);
    if (QAuthManager* auth = QManagers::QAUTH.get()) {
        auth->setAuthPanelActive(false, false, true, true, true, false);
        auth->continueAnonymouslyButtonClicked();
    } else {
        // The lack of an account manager does not stop the step: the fade, the events and the flag
        // below still follow.
        Log::error("Onboarding: no account manager to sign in with");
    }
    onReadyToPlay.raise();
    fireFitTestEvent(eFireFitTestPanelEventType::FIT_TEST_LETS_CONTINUE);
    QAttributionEvents::Track(QAttributionEvents::FitTestContinue);
    // This flag is written at the tap, whereas the calibration flag waits for the end of the
    // ready-to-play fade.
    SetWholeOnboardingAsCompleted();
}

// Fades the view out in three steps of 0.2 seconds: the title, then the subtitle with the logo
// images, then the button. The calibration is closed and marked as done only after the last step.
void QOnboardingManager::initReadyToPlay() {
    Ref<QOnboardingManager> self(this);
    Sequence s = Tweens::sequence(this);
    if (Text* t = tmReadyToPlayMessageTitle.get()) s.append(tweenFade(t, 0, kReadyToPlayFadeSeconds));
    bool joined = false;
    // The first element present opens a new step and the others join it. A plain join for the
    // first would attach it to the title's fade; this also works when the subtitle is missing and
    // a logo image comes first.
    auto together = [&](Tween t) {
        if (joined) s.join(t);
        else s.append(t);
        joined = true;
    };
    if (Text* t = tmPlanIsLoadingTitle.get()) together(tweenFade(t, 0, kReadyToPlayFadeSeconds));
    // The logo fades with its ring and letter.
    for (Image* logo : {planIsLoadingBgLogo.get(), planIsLoadingLogoOuterRing.get(), planIsLoadingLogoLetter.get()})
        if (logo) together(tweenFade(logo, 0, kReadyToPlayFadeSeconds).setEase(Ease::InBack));
    if (Image* img = imageOf(LetsPlayButton.get())) {
        // Otherwise the blinking would go on changing the image that is being faded out.
        Tweens::kill(img);  // its blinking
        s.append(tweenFade(img, 0, kReadyToPlayFadeSeconds));
    }
    s.appendCallback([self] {
        self.with([](QOnboardingManager& m) {
            if (Button* b = m.LetsPlayButton.get()) b->gameObject()->setActive(false);
        });
    });
    // The flag is set before the completion event is raised, so the step already counts as done
    // when the next one begins.
    s.onComplete([self] {
        self.with([](QOnboardingManager& m) {
            m.fadeView(m.CalibrationParent, false);
            m.SetCalibrationPrefAsCompleted();
            if (QEventManager* events = QManagers::QEVM.get())
                events->FirePersonalizationPanelEvent(eFirePersonalizationPanelEventType::PERSONALIZATION_LETS_START);
            m.onCalibrationCompleted.raise();
        });
    });
}
