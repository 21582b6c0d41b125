/*
 * Walks through the model's list of games by index. continueWorkout starts the game at
 * activeGameIndex, handleWorkoutStepCompleted marks that game's row and moves the index on, and
 * once the index is past the end the next continueWorkout finishes the run instead. Finishing
 * leaves model and activeGameIndex as they are until the delayed cancelWorkout clears them, and
 * resetInvoke_ is set for just that time. The UI, database and event managers are looked up again
 * at each use, and work that needs an absent one is skipped.
 */
#include "shell/progress/QWorkoutManager.h"

#include <string>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "shell/ui/QUIManager.h"
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"

using namespace engine;

namespace {

// The workout's writes are not awaited; a failure is only logged.
void logFailure(Task<void> write, const char* what) {
    // The continuation keeps only the pointer, so the text must outlive the write, as the string
    // literals passed here do.
    write.then([what](const Task<void>& t) {
        if (t.isFaulted()) Log::error(std::string(what) + " failed: " + t.error()->message);
    });
}

// The percentage of i games done out of n, as the counter shows it.
int percentOf(int32_t i, size_t n) {
    // The cast drops the fraction: 1 of 3 gives 33 and 2 of 3 gives 66. n must not be 0;
    // handleProgressBar returns before it gets here with an empty workout.
    const float f = static_cast<float>(i) / static_cast<float>(n);
    return static_cast<int>(f * 100);
}

} // namespace

void QWorkoutManager::awake() {
    inst = this;
    QManagers::QWORKOUT = this;
    registerSeam();
    Ref<QWorkoutManager> self(this);
    if (Button* yes = areYouSurePanelYesButton.get())
        yes->onClick.add(this, [self] { self.with([](QWorkoutManager& w) { w.cancelWorkout(); }); });
    // No only hides the question; model and activeGameIndex stay, so the run can go on where it
    // was.
    if (Button* no = areYouSurePanelNoButton.get())
        no->onClick.add(this, [self] {
            self.with([](QWorkoutManager& w) {
                if (GameObject* panel = w.areYouSurePanel.get()) panel->setActive(false);
            });
        });
}

void QWorkoutManager::registerSeam() { Seam<IQWorkoutManager>::set(this, this); }

void QWorkoutManager::continueWorkout() {
    if (!model) {
        Log::error("No workout to continue");
        return;
    }
    // Until the reset, the model and an index past the last game are still in place, so another
    // Continue would finish the same workout again and repeat its writes and events.
    if (resetInvoke_) {
        Log::warning("The finished workout is being reset; Continue ignored");
        return;
    }
    isWorkoutModeActive = true;
    const auto& games = model->includedGames;
    // With three games, indexes 0 to 2 start a game and 3 finishes the run. A workout without
    // games finishes at once.
    if (activeGameIndex < 0 || static_cast<size_t>(activeGameIndex) >= games.size()) {
        handleWorkoutFinished();
        return;
    }
    QUIManager* ui = QManagers::QUIM.get();
    if (!ui) return;
    // A game id without a catalogue entry goes to the game path as an empty entry.
    QGamePresetManager* presets = QManagers::QGPM.get();
    auto game = presets ? presets->getModelById(games[static_cast<size_t>(activeGameIndex)]) : std::nullopt;
    ui->selectedGameForInfoViewModel = game.value_or(GameModel{});
    ui->startGameFromInfoViewComponent();
}

void QWorkoutManager::handleWorkoutStepCompleted(int32_t score) {
    // The index still names the game just played, so its row must be found before the increment.
    // After the first of three games row 0 is marked, the index becomes 1 and the bar heads for a
    // third. The index moves on even when no row is found.
    if (QUIManager* ui = QManagers::QUIM.get()) {
        const auto& rows = ui->workoutInfoViewGameIconsList;
        if (activeGameIndex >= 0 && static_cast<size_t>(activeGameIndex) < rows.size())
            if (WorkoutInfoViewIncludedGameController* row = rows[static_cast<size_t>(activeGameIndex)].get()) {
                row->setGameScore(score);
                row->setCompletedIconActive();
            }
    }
    ++activeGameIndex;
    handleProgressBar();
}

void QWorkoutManager::handleProgressBar() {
    const size_t n = model ? model->includedGames.size() : 0;
    if (n == 0) return;
    const int32_t i = activeGameIndex;
    const float f = static_cast<float>(i) / static_cast<float>(n);
    if (Image* bar = progressBar.get()) {
        // The tween of an earlier step may still be running; left alive, it would write the fill
        // alongside the new one.
        Tweens::kill(bar);
        tweenFillAmount(bar, f, kProgressSeconds);
    }
    if (RectTransform* marker = progressBarIndicator.get()) {
        Tweens::kill(marker);
        // Both anchors go to the same fraction of the parent's width, about 0.33 after one of
        // three games, so the marker keeps level with the bar's fill.
        tweenAnchorMin(marker, {f, 1}, kProgressSeconds);
        tweenAnchorMax(marker, {f, 1}, kProgressSeconds);
        marker->setAnchoredPosition(kIndicatorPosition);
    }
    if (Text* counter = progressBarIndicatorText.get()) {
        Tweens::kill(counter);
        Ref<Text> label(counter);
        // Counts from the previous step's percentage to this one's: after the second of three
        // games, from 33 to 66. The callback holds a Ref because the label may be gone before the
        // count ends.
        Tweens::counter(counter, percentOf(i - 1, n), percentOf(i, n), kProgressSeconds, [label](int v) {
            if (Text* t = label.get()) t->setText(std::to_string(v));
        });
    }
}

// Needs a model, since the writes dereference it; continueWorkout has checked for one before
// calling.
void QWorkoutManager::handleWorkoutFinished() {
    isWorkoutModeActive = false;
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) {
        logFailure(rdb->saveTotalWorkoutCountAsync(), "saveTotalWorkoutCountAsync");
        logFailure(rdb->saveWorkoutScoreAsync(*model), "saveWorkoutScoreAsync");
        logFailure(rdb->saveWorkoutLastPlayedDateAsync(*model), "saveWorkoutLastPlayedDateAsync");
    }
    fireWorkoutEvents(eFireWorkoutBaseEventType::WORKOUT_COMPLETED);
    if (GameObject* panel = workoutCompletedPanel.get()) panel->setActive(true);  // its animation plays
    // The panel stays for its animation, then the run is reset.
    const float length = WorkoutCompletedAnimationClip ? WorkoutCompletedAnimationClip->length() : 0.0f;
    // Without a clip the delay is 0. The callback clears the id first, so that cancelWorkout does
    // not try to cancel the very call it is running in.
    resetInvoke_ = invoke(length, [this] {
        resetInvoke_ = 0;
        cancelWorkout();
    });
    Seam<IQBadgeManager>::get().SetBadgeEarned(IQBadgeManager::CONDITION::COMPLETEDFIRSTWORKOUT);
}

void QWorkoutManager::cancelWorkout() {
    if (resetInvoke_) {  // ended before its delayed reset: that reset has nothing left to do
        cancelInvoke(resetInvoke_);
        resetInvoke_ = 0;
    }
    isWorkoutModeActive = false;
    // A bar still moving from the last step would otherwise end where that step sent it.
    if (Image* bar = progressBar.get()) {
        Tweens::kill(bar);
        bar->setFillAmount(0);
    }
    if (Text* counter = progressBarIndicatorText.get()) {
        Tweens::kill(counter);
        counter->setText("0");
    }
    if (RectTransform* marker = progressBarIndicator.get()) {
        Tweens::kill(marker);
        marker->setAnchors({0, 1}, {0, 1});
        marker->setAnchoredPosition(kIndicatorPosition);
    }
    // Must come before the model is cleared: the events take the workout's id from it and would
    // otherwise fall back to the info view's selection.
    fireWorkoutEvents(eFireWorkoutBaseEventType::WORKOUT_CANCELED);
    activeGameIndex = 0;
    model.reset();
    if (GameObject* panel = areYouSurePanel.get()) panel->setActive(false);
    if (GameObject* panel = workoutCompletedPanel.get()) panel->setActive(false);
    if (QUIManager* ui = QManagers::QUIM.get()) {
        ui->setStateOfViewParent(ui->MainUIParent.get(), true, false);
        ui->setStateOfViewParent(ui->workoutInfoViewParent.get(), false, false);
        ui->handleTabMenuClick(eTabMenu::Workouts);
    }
}

void QWorkoutManager::activateAreYouSurePanel() {
    // The index is still 0 while the first game has not been completed, so there is no progress to
    // lose.
    if (activeGameIndex == 0) {
        cancelWorkout();
        return;
    }
    if (Text* t = AreYouSureQuestionText.get()) t->setText(kLeaveQuestion);
    if (GameObject* panel = areYouSurePanel.get()) panel->setActive(true);
}

void QWorkoutManager::fireWorkoutEvents(eFireWorkoutBaseEventType type) {
    QEventManager* events = QManagers::QEVM.get();
    if (!events) return;
    QUIManager* ui = QManagers::QUIM.get();
    // The id of the current model comes first, then that of the workout selected in the info view,
    // and -1 if there is no UI manager either.
    const int32_t id = model ? model->workoutID : ui ? ui->selectedWorkoutForInfoViewModel.workoutID : -1;
    events->FireWorkoutEvent(type, id);
    switch (type) {
        case eFireWorkoutBaseEventType::WORKOUT_STARTED:
            events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_WORKOUT_STARTED);
            events->TrackAttributionEvent(QAttributionEvents::WorkoutStarted);
            break;
        case eFireWorkoutBaseEventType::WORKOUT_COMPLETED:
            events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_WORKOUT_COMPLETED);
            events->TrackAttributionEvent(QAttributionEvents::WorkoutCompleted);
            break;
        case eFireWorkoutBaseEventType::WORKOUT_CANCELED:
            events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_WORKOUT_CANCELED);
            events->TrackAttributionEvent(QAttributionEvents::WorkoutCancelled);
            break;
        default: break;
    }
}
