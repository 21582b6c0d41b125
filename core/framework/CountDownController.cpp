/*
 * Runs the count-down as a chain of delayed steps: the start event leads to an opening tween
 * sequence, whose end begins the sounds and schedules the close, and the closing sequence raises
 * the end event that hides the panel and tells the shell. Queued steps carry the run number they
 * were made with and do nothing once run_ has moved on. The handlers are attached in start(), so
 * fireCountDown has no effect here before that.
 */
#include "core/framework/CountDownController.h"

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"

using namespace engine;

void CountDownController::start() {
    OnStartCountDown.add(this, [this] { startCountDown(); });
    OnEndCountDown.add(this, [this] { endCountDown(); });
}

void CountDownController::fireCountDown() { OnStartCountDown.raise(); }

float CountDownController::clipLength() const {
    return introCountdownAnimationClip ? introCountdownAnimationClip->length() : 0.0f;
}

// A replaced run is stopped first, which raises run_ once, and the new run raises it again:
// replacing run 1 gives run 3. Numbers are distinct but not consecutive.
void CountDownController::startCountDown() {
    if (running_) stopRunning();
    const unsigned run = ++run_;
    running_ = true;
    if (GameObject* panel = _countDownParentPanel.get()) panel->setActive(true);
    Log::info("Start countdown");

    // Appended steps follow one another; a missing image or panel drops its step and brings the
    // sounds and the close forward by that time.
    open_ = Tweens::sequence(this);
    if (Image* bg = _countDownPanelBg.get())
        open_.append(Tweens::to(bg, &Graphic::alpha, &Graphic::setAlpha, bgAlphaValue, kBgFadeSeconds));
    if (RectTransform* top = _countDownTopBGTr.get())
        open_.append(Tweens::to(top, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                                Vec2{topPanelTargetPosition.x, topPanelTargetPosition.y}, kMoveInSeconds)
                         .setEase(moveEase));
    open_.appendCallback([this, run] {
        if (run == run_ && running_) sound_ = startRoutine(soundRoutine(run));
    });
    open_.onComplete([this, run] {
        if (run != run_ || !running_) return;
        // A 12 s clip gives a delay of 4 s, and no clip gives 0.
        closeCall_ = invoke(clipLength() / 3.0f, [this, run] {
            if (run == run_ && running_) introAnimationCompleted();
        });
    });
}

Routine CountDownController::soundRoutine(unsigned run) {
    for (int i = 0; i < 3; ++i) {
        // Checked again after each wait, because the run may have been stopped meanwhile.
        if (run != run_) co_return;
        PlayFxBySoundState(eControllerFxSoundStates::COUNT, kSoundVolume, 1);
        co_await seconds(1.0);
    }
    if (run != run_) co_return;
    PlayFxBySoundState(eControllerFxSoundStates::GO, kSoundVolume, 1);
}

void CountDownController::PlayFxBySoundState(eControllerFxSoundStates soundState, float volume, float pitch) {
    eContSoundState = soundState;
    if (QAudioManager* audio = QManagers::QAUM.get())
        audio->PlayFX(contConstants.FxSoundList[static_cast<size_t>(soundState)], volume, pitch);
}

void CountDownController::introAnimationCompleted() {
    const unsigned run = run_;
    close_ = Tweens::sequence(this);
    if (Image* bg = _countDownPanelBg.get())
        close_.append(Tweens::to(bg, &Graphic::alpha, &Graphic::setAlpha, 0.0f, kBgFadeSeconds));
    // Joined, not appended: the slide runs beside the fade, so closing takes the longer 0.3 s
    // rather than 0.4 s.
    if (RectTransform* top = _countDownTopBGTr.get())
        close_.join(Tweens::to(top, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                               Vec2{topPanelStartPosition.x, topPanelStartPosition.y}, kMoveOutSeconds)
                        .setEase(moveEase));
    close_.onComplete([this, run] {
        if (run != run_) return;
        Log::info("OnComplete for Countdown");
        OnEndCountDown.raise();
    });
}

void CountDownController::endCountDown() {
    if (GameObject* panel = _countDownParentPanel.get()) panel->setActive(false);
    // Cleared before the shell is told, so code it calls sees no count-down running and a cancel
    // for this run does nothing.
    running_ = false;
    Seam<IQUIManager>::get().finishCountDown();
}

void CountDownController::activationCountDownPanel(bool isActive) {
    if (GameObject* panel = _countDownParentPanel.get()) panel->setActive(isActive);
}

void CountDownController::cancelCountDown(unsigned run) {
    // The number keeps a game that is left late from stopping a count-down begun since by another.
    if (!running_ || run != run_) return;
    Log::info("Count-down cancelled");
    stopRunning();
}

void CountDownController::stopRunning() {
    open_.kill();
    close_.kill();
    if (sound_) stopRoutine(sound_);
    if (closeCall_) cancelInvoke(closeCall_);
    sound_ = closeCall_ = 0;
    running_ = false;
    ++run_;  // whatever of the old run is still queued sees a newer number
    // The opening tweens start from the current values, so both are put back for the next run.
    if (Image* bg = _countDownPanelBg.get()) bg->setAlpha(0);
    if (RectTransform* top = _countDownTopBGTr.get())
        top->setAnchoredPosition({topPanelStartPosition.x, topPanelStartPosition.y});
    if (GameObject* panel = _countDownParentPanel.get()) panel->setActive(false);
}
