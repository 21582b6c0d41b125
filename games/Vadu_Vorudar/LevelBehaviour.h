#pragma once
// One round of the time machine. Load draws the start and the journey from the tier of the
// level (clamped to 1..24 and written back to the manager), sets the clock 20 days before the
// start, plays the vortex, crossfades to the next background and starts the spin.
//
// The spin runs in the fixed step: each step the clock moves a thirtieth of the gap to the
// start (at least 20 s, in whole seconds) and the background animation runs at
// min(|gap / 30|, 1); within a minute of the start the clock shows the start exactly, the
// time panel slides in with the present time, then the journey panel, and answering starts.
// While answering (30 s) the clock is interactable and the used time adds up over the play;
// the ready button judges the clock; the time running out counts as a wrong round but not as a
// wrong answer. The round then shows the right destination and reports to the manager.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/Vadu_Vorudar/ClockBehaviour.h"
#include "games/Vadu_Vorudar/DateTime.h"
#include "games/Vadu_Vorudar/RoundTimes.h"
#include "games/Vadu_Vorudar/SpriteButton.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_VaduVorudar {

class GameManager;

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr int64_t kSpinLeadDays = 20;
    static constexpr float kSpinFraction = 30;
    static constexpr float kSpinMinStep = 20;
    static constexpr int64_t kSpinStopWithin = 60;
    static constexpr float kPanelSlide = 0.4f;
    static constexpr float kTopPanelHiddenY = 26;
    static constexpr float kHideTextAfter = 2;

    engine::Ref<GameManager> _gameManager;
    engine::Ref<ClockBehaviour> _clock;
    engine::Ref<SpriteButton> _readyButton;
    engine::Ref<engine::Transform> _backgroundPanel;
    std::vector<engine::Ref<engine::GameObject>> _backgroundImages;
    engine::Ref<engine::Transform> _topPanel, _timePanel;
    engine::Ref<engine::Text> _topText, _topTextTime, _botText, _botTextTime, _feedbackText;
    engine::Ref<engine::Animator> _bgAnimator;
    engine::Ref<engine::GameObject> _feedbackPanel;  // optional: the feedback text's card

    float _gameplayTimer = 0;
    float _backgroundSwapDelay = 2.5f;
    float _backgroundSwapDuration = 2.5f;

    LevelBehaviour();

    float LevelTimer() const { return _levelTimer; }
    float GamePlayTimer() const { return _gameplayTimer; }
    bool ClockRunning() const { return _clockRunning; }
    void setClockRunning(bool on);
    const DateTime& InitDateTime() const { return _initDateTime; }
    const DateTime& TargetDateTime() const { return _targetDateTime; }
    const RoundTimes& Times() const { return _times; }
    bool HideText() const { return _hideText; }
    int32_t CorrectCount() const { return _correctCount; }
    int32_t FailCount() const { return _failCount; }
    bool Answering() const { return _timerRunning && !_finished; }
    int CurrentBackgroundIndex() const { return _currentBackgroundIndex; }

    // One spin step (what the fixed step runs while the clock spins).
    void SpinStep();

    void awake() override;
    void fixedUpdate() override;

protected:
    void Unsubscribe() override;
    void OnLoad() override;
    void RoundUpdate() override;
    void OnFinish() override;
    void ReportFinish() override;

private:
    void MakeTimes();
    void ChangeBackground();
    void StartAnswering();
    void OnReadyPressed();
    void showTexts(bool top, bool bottom);
    void showFeedback(bool on);

    DateTime _initDateTime, _targetDateTime;
    RoundTimes _times;
    bool _forward = true;
    bool _hideText = false;
    bool _clockRunning = false;
    bool _lastSuccess = false;
    int32_t _correctCount = 0, _failCount = 0;
    float _topInitYOffset = 0, _timeInitYOffset = 0;
    int _currentBackgroundIndex = 0;
    std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> _bgRenderers;
    engine::Sequence _backgroundSequence, _panelSequence;
    engine::EventHandle _readyHandle = 0;
};

} // namespace Quorvel_VaduVorudar
