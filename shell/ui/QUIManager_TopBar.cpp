// QUIManager: the in-game top bar, leaving a game through its exit button, the survey that
// follows, and the ways home and to the Lab from the game-over view (the way back into a
// running workout is in _Workouts).
#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQWorkoutManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

// Handles the way out of a game and the panel changes around it. The exit click goes to
// onGameExitClick, which reports the cancelled game and has the scene manager unload it; once that
// is done, the callback brings back the home screen and opens the survey. lastCancelledGame
// carries the game's id from that callback to the survey answer. The other methods switch between
// the main UI, the game-over view and the top bar.
void QUIManager::registerTopbarButtons() {
    Button* exit = TopbarExitGameButton.get();
    if (!exit) return;
    Ref<QUIManager> self(this);
    exit->onClick.add(this, [self] { self.with([](QUIManager& m) { m.onGameExitClick(); }); });
}

void QUIManager::SetInGameTopbarTimerText(const std::string& text) {
    if (Text* t = TopbarTimerText.get()) t->setText(text);
}

// Text and title are switched together, each checked alone so that a missing one does not hold
// back the other.
void QUIManager::SetInGameTopbarTimerStatus(bool isVisible) {
    if (Text* t = TopbarTimerText.get()) t->gameObject()->setActive(isVisible);
    if (Text* t = TopbarTimerTitle.get()) t->gameObject()->setActive(isVisible);
}

void QUIManager::onGameExitClick() {
    QSceneManager* scenes = QManagers::QSCM.get();
    if (!scenes) return;
    // One exit per play: nothing to leave while a scene comes or goes, or once it has gone.
    if (scenes->isTransitionRunning() || !scenes->activeGameInstance) {
        Log::warning("Game exit ignored: no running game to leave");
        return;
    }
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->StopBGMusicImmediateFadeOut(0.1f, 1.0f);
    // Copied before the unload starts, so the events and the later callback name the same game
    // whatever CurrentActiveScene becomes.
    const std::string gameId = scenes->CurrentActiveScene;
    if (QEventManager* events = QManagers::QEVM.get()) {
        events->FireGameEvent(eFireGameBaseEventType::GAME_CANCELED, gameId);
        events->FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAME_CANCELED);
        events->TrackAttributionEvent(QAttributionEvents::GameCancelled);
    }
    Ref<QUIManager> self(this);
    // The routine belongs to the scene manager, not to this object, so the callback holds a Ref
    // and stops if this manager has gone.
    scenes->startRoutine(scenes->UnloadGameAddressable([self, gameId] {
        QUIManager* m = self.get();
        if (!m) return;
        // Stored before the survey opens, since the answer is reported with this id.
        m->lastCancelledGame = gameId;
        if (QUIManager* ui = QManagers::QUIM.get()) ui->OnReturnToHomeScreen();
        m->setStateOfViewParent(m->cancellationSurveyContainer.get(), true, false);
    }));
}

void QUIManager::onCancellationSurveyAnswered(int index) {
    // The index is the enum value itself, with OTHER as the highest accepted. A refused index
    // returns before the panel is closed, so the survey stays open.
    if (index < 0 || index > static_cast<int>(eFireCancellationSurveyEvent::OTHER)) {
        Log::error("No survey answer " + std::to_string(index));
        return;
    }
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireCancellationSurveyEvent(static_cast<eFireCancellationSurveyEvent>(index), lastCancelledGame);
    setStateOfViewParent(cancellationSurveyContainer.get(), false, false);
}

void QUIManager::OnDisplayGameOverView() {
    Log::info("Display game over view");
    setStateOfViewParent(MainUIParent.get(), false, false);
    setStateOfViewParent(GameOverParentView.get(), true, false);
    setStateOfViewParent(TopbarPanelParent.get(), false, false);
    setStateOfMainMenu(true);
}

void QUIManager::OnReturnToHomeScreen() {
    Log::info("Display home view");
    setStateOfViewParent(TopbarPanelParent.get(), false, false);
    setStateOfViewParent(MainUIParent.get(), true, false);
    // In a running workout the player comes back to the workout's info view, opened in addition to
    // the main UI.
    if (Seam<IQWorkoutManager>::get().isWorkoutModeActive) setStateOfViewParent(workoutInfoViewParent.get(), true, false);
    if (GameObject* view = GameOverParentView.get()) view->setActive(false);
    setStateOfMainMenu(true);
}

void QUIManager::OnGameOverCheckOutLabButtonClicked() {
    setStateOfViewParent(TopbarPanelParent.get(), false, false);
    setStateOfViewParent(MainUIParent.get(), true, false);
    // If Lab is already the open tab this returns early and sends no tab event; the
    // HOME_CHECKOUT_LAB event below is sent either way.
    handleTabMenuClick(eTabMenu::Lab);
    if (GameObject* view = GameOverParentView.get()) view->setActive(false);
    if (QEventManager* events = QManagers::QEVM.get()) events->FireHomeViewEvent(eFireHomeViewEvent::HOME_CHECKOUT_LAB);
}
