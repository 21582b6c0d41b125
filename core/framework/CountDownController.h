#pragma once
// The pre-game count-down of the main scene: a dimming background and a top panel slide in,
// "Controller_Count" plays three times a second apart and "Controller_Go" follows, the panel
// slides out again, and then the shell's OnFinishCountDownIntro starts the game.
//
// Timeline, with L the count-down clip's length: panel on at 0; background dimmed by 0.3 s;
// top panel in by 0.5 s; counts at 0.5, 1.5 and 2.5 s; go at 3.5 s; the close starts at
// 0.5 + L/3 s and the game starts 0.3 s later.
//
// One count-down at a time: starting one cancels a running one (its tweens, sounds and
// pending close), and a game that is left cancels its own (cancelCountDown); a cancelled
// count-down never starts a game.
#include <memory>

#include "core/framework/ControllerConstants.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CountDownController : public engine::Component {
public:
    engine::Ref<engine::GameObject> _countDownParentPanel;
    engine::Ref<engine::RectTransform> _countDownTopBGTr;
    engine::Ref<engine::Image> _countDownPanelBg;
    engine::Event<> OnStartCountDown;
    engine::Event<> OnEndCountDown;
    engine::Vec3 topPanelStartPosition{0, 400, 0};
    engine::Vec3 topPanelTargetPosition{0, -250, 0};
    float bgAlphaValue = 0.6f;
    engine::Ease moveEase = engine::Ease::OutQuad;
    std::shared_ptr<const engine::AnimationClip> introCountdownAnimationClip;
    eControllerFxSoundStates eContSoundState = eControllerFxSoundStates::COUNT;
    Assets::Scripts::Controllers::ControllerConstants contConstants;

    static constexpr float kBgFadeSeconds = 0.3f;
    static constexpr float kMoveInSeconds = 0.2f;
    static constexpr float kMoveOutSeconds = 0.1f;
    static constexpr float kSoundVolume = 0.2f;

    void start() override;

    // Raises OnStartCountDown (when it has subscribers); called once per play by the game
    // framework.
    void fireCountDown();
    // Closes the panel; run L/3 s after the panel is in.
    void introAnimationCompleted();
    void PlayFxBySoundState(eControllerFxSoundStates soundState, float volume, float pitch);
    void activationCountDownPanel(bool isActive);

    // The number of the count-down started last (0 before the first).
    unsigned runNumber() const { return run_; }
    // Whether a count-down is showing (from its start until its panel has closed).
    bool isCountingDown() const { return running_; }
    // Stops the count-down numbered run when it is still showing: no sound, no close, no
    // game start; the panel is hidden at once.
    void cancelCountDown(unsigned run);

private:
    void startCountDown();
    void endCountDown();
    void stopRunning();
    engine::Routine soundRoutine(unsigned run);
    float clipLength() const;

    bool running_ = false;
    unsigned run_ = 0;
    engine::Sequence open_, close_;
    engine::RoutineId sound_ = 0, closeCall_ = 0;
};
