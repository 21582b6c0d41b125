#pragma once
// QWorkoutManager: runs a workout, the fixed list of games of a WorkoutModel played one after
// the other. Each step starts the next game through the shell's game path (how-to-play view
// first on a device that has not watched it); the game-over view's continue-workout buttons
// bring its score back, which ticks the game's row in the workout info view and moves the
// progress bar. After the last game the next Continue finishes the workout: the three
// workout writes, the completion events, the completed panel for the length of its clip (then
// the reset, cancelWorkout) and the first-workout badge. Leaving a started workout asks first
// and then discards the progress, which lives only in memory.
//
// Registered as QManagers::QWORKOUT and inst, and as Seam<IQWorkoutManager>, through which
// the game-over view reads isWorkoutModeActive. The shell's scene builder sets the fields.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/models/AnalyticsEnums.h"
#include "core/models/WorkoutModel.h"
#include "core/seams/IQWorkoutManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class QWorkoutManager : public engine::Component, public IQWorkoutManager {
public:
    static inline engine::Ref<QWorkoutManager> inst;

    static constexpr float kProgressSeconds = 3.0f;
    static constexpr engine::Vec2 kIndicatorPosition{0, 90};
    static constexpr const char* kLeaveQuestion = "If you leave the workout, you will lose all your progress.";

    // The workout of the info view, which Continue runs; none once a run has ended.
    std::optional<WorkoutModel> model;
    // Index in the workout's games of the next game to play.
    int32_t activeGameIndex = 0;

    engine::Ref<engine::GameObject> areYouSurePanel;
    engine::Ref<engine::Text> AreYouSureQuestionText;
    engine::Ref<engine::Button> areYouSurePanelYesButton, areYouSurePanelNoButton;
    engine::Ref<engine::GameObject> workoutCompletedPanel;
    std::shared_ptr<const engine::AnimationClip> WorkoutCompletedAnimationClip;
    engine::Ref<engine::Image> progressBar;  // filled horizontally
    engine::Ref<engine::RectTransform> progressBarIndicator;
    engine::Ref<engine::Text> progressBarIndicatorText;

    void awake() override;
    // Registers the manager as core's workout seam (the scene builder calls it too).
    void registerSeam();

    // Starts the next game of the workout, or finishes it after the last one.
    void continueWorkout();
    // Records the game just played: its row shows the score and the tick, the bar moves.
    void handleWorkoutStepCompleted(int32_t score);
    // Animates the bar, its indicator and the counter to the current index (3 s).
    void handleProgressBar();
    void handleWorkoutFinished();
    // Ends the run: the bar at 0, the cancel events, index 0, no workout, panels hidden,
    // the Workouts tab. Also the delayed reset after a finished workout.
    void cancelWorkout();
    // The info view's back button: ends a workout not yet begun, else asks first.
    void activateAreYouSurePanel();

    // The events of a started, completed or cancelled workout: the workout event, the
    // aggregated one and the attribution event.
    void fireWorkoutEvents(eFireWorkoutBaseEventType type);

private:
    engine::RoutineId resetInvoke_ = 0;  // the reset after a finished workout, while pending
};
