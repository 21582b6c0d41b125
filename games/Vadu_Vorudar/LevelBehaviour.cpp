/*
 * Takes one round from spinning clock to verdict. OnLoad draws the times and starts the spin,
 * fixedUpdate steps the clock until it reaches the start, and a panel sequence then opens
 * answering through StartAnswering. A press of the ready button or the end of the countdown
 * settles _lastSuccess, which OnFinish turns into feedback and ReportFinish hands to the manager.
 * _clockRunning gates the spin and _timerRunning gates the answering, so the two phases do not
 * overlap. The answer counts and the used time carry over from round to round.
 */
#include "games/Vadu_Vorudar/LevelBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Vadu_Vorudar/GameManager.h"

namespace Quorvel_VaduVorudar {

using namespace engine;

namespace {
void show(Text* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}
} // namespace

// Loading must not start the countdown, because the clock still has to spin and the panels to
// slide in; StartAnswering sets _timerRunning instead.
LevelBehaviour::LevelBehaviour() {
    _levelTimer = 30;
    loadStartsTimer = false;
}

// The panel's width follows the screen's aspect, with a floor of one half: 1920 x 1080 gives a
// scale of about 3.56, and 1080 x 2400 (0.45) is raised to 0.5 and gives 1. The time panel's
// resting height is read here, before a spin's end moves it to 0, so that OnLoad can put it back.
void LevelBehaviour::awake() {
    if (Transform* panel = _backgroundPanel.get()) {
        const float w = static_cast<float>(std::max(1, Screen::width()));
        const float h = static_cast<float>(std::max(1, Screen::height()));
        panel->setLocalScale({2 * std::max(w / h, 0.5f), 1, 1});
    }
    _bgRenderers.clear();
    for (size_t i = 0; i < _backgroundImages.size(); ++i) {
        std::vector<Ref<SpriteRenderer>> renderers;
        if (GameObject* picture = _backgroundImages[i].get()) {
            for (SpriteRenderer* r : picture->getComponentsInChildren<SpriteRenderer>(true)) renderers.emplace_back(r);
            picture->setActive(i == 0);
        }
        // A missing picture still gets an empty list, which keeps _bgRenderers on the same indices
        // as _backgroundImages.
        _bgRenderers.push_back(std::move(renderers));
    }
    _currentBackgroundIndex = 0;
    if (Transform* panel = _timePanel.get()) _timeInitYOffset = panel->localPosition().y;
    setClockRunning(false);
}

void LevelBehaviour::setClockRunning(bool on) {
    _clockRunning = on;
    if (Animator* a = _bgAnimator.get()) a->setEnabled(on);
}

void LevelBehaviour::showTexts(bool top, bool bottom) {
    show(_topText.get(), top);
    show(_topTextTime.get(), top);
    show(_botText.get(), bottom);
    show(_botTextTime.get(), bottom);
}

void LevelBehaviour::showFeedback(bool on) {
    show(_feedbackText.get(), on);
    if (GameObject* panel = _feedbackPanel.get()) panel->setActive(on);
}

// MakeTimes comes before the spin is switched on, since SpinStep steers towards the _initDateTime
// it sets. The top panel's height is read before the panel is moved away, because the slide at the
// end of the spin returns to it.
void LevelBehaviour::OnLoad() {
    GameManager* manager = _gameManager.get();
    if (manager) manager->PlayerLevel = std::clamp(manager->PlayerLevel, int32_t(1), LevelData::MaxLevel);
    MakeTimes();
    if (Text* t = _timerText.get()) t->gameObject()->setActive(false);
    _timerRunning = false;
    showFeedback(false);
    if (ClockBehaviour* clock = _clock.get()) {
        clock->setTextVisible(true);
        clock->setInteractable(false);
        clock->PlayVortexParticle();
    }
    setClockRunning(true);
    ChangeBackground();
    if (manager) manager->PlayAudioFx(AudioFxType::ClockRotate);
    if (Transform* top = _topPanel.get()) {
        _topInitYOffset = top->localPosition().y;
        top->setLocalPosition({0, kTopPanelHiddenY, 0});
    }
    if (Transform* time = _timePanel.get()) {
        const Vec3 p = time->localPosition();
        time->setLocalPosition({p.x, _timeInitYOffset, p.z});
    }
    showTexts(false, false);
    if (SpriteButton* ready = _readyButton.get()) ready->gameObject()->setActive(false);
}

void LevelBehaviour::MakeTimes() {
    GameManager* manager = _gameManager.get();
    const int32_t level = manager ? manager->PlayerLevel : 1;
    Log::info("level: " + std::to_string(level));
    const LevelData* data = manager ? manager->LevelData() : nullptr;
    const LevelData::Tier* tier = data ? data->GetTier(level) : nullptr;
    static const LevelData::Tier kFallback{};
    if (!tier) {
        Log::error("Vadu_Vorudar: no tier for level " + std::to_string(level) + ", the first tier's values are used");
        tier = &kFallback;
    }
    _times = RoundTimes::draw(*tier);
    // Starting the clock before the drawn start makes the first gap positive, so the spin runs
    // forward.
    if (ClockBehaviour* clock = _clock.get()) clock->setDateTime(_times.start.AddDays(-kSpinLeadDays));
    _initDateTime = _times.start;
    _targetDateTime = _times.target;
    _forward = _times.journey.forward;
    _hideText = tier->HideText;
    Log::info("Target Date: " + _targetDateTime.ToString());
    if (Text* t = _topText.get()) t->setText(RoundTimes::topText(_forward));
    if (Text* t = _topTextTime.get()) t->setText(RoundTimes::journeyText(_times.journey));
}

// Crossfades to the next picture, wrapping from the last to the first. All steps are placed from
// time 0 and then pushed back together by the delay: with 2.5 s for both delay and fade, the next
// picture turns on at 2.5 s and the old one turns off at 5 s. The index moves at once, without
// waiting for the fade.
void LevelBehaviour::ChangeBackground() {
    const int count = static_cast<int>(_backgroundImages.size());
    if (count == 0) return;
    const int current = std::clamp(_currentBackgroundIndex, 0, count - 1);
    const int next = (current + 1) % count;
    _backgroundSequence.kill();
    if (next == current) return;
    Sequence seq = Tweens::sequence(this);
    Ref<GameObject> nextPicture = _backgroundImages[next];
    Ref<GameObject> currentPicture = _backgroundImages[current];
    // The next picture is made transparent before its callback activates it; otherwise it would
    // appear at full strength for a moment.
    for (const auto& r : _bgRenderers[next])
        if (SpriteRenderer* s = r.get()) s->color.a = 0;
    seq.insertCallback(0, [nextPicture] {
        if (GameObject* g = nextPicture.get()) g->setActive(true);
    });
    for (const auto& r : _bgRenderers[next])
        if (SpriteRenderer* s = r.get()) seq.insert(0, tweenFade(s, 1, _backgroundSwapDuration).setEase(Ease::Linear));
    for (const auto& r : _bgRenderers[current])
        if (SpriteRenderer* s = r.get()) seq.insert(0, tweenFade(s, 0, _backgroundSwapDuration).setEase(Ease::Linear));
    seq.insertCallback(_backgroundSwapDuration, [currentPicture] {
        if (GameObject* g = currentPicture.get()) g->setActive(false);
    });
    seq.prependInterval(_backgroundSwapDelay);
    _backgroundSequence = seq;
    _currentBackgroundIndex = next;
}

void LevelBehaviour::fixedUpdate() {
    if (_clockRunning) SpinStep();
}

// The gap shrinks by a thirtieth per step, so the spin slows as it nears the start. From 20 days
// (1,728,000 s) the first step is 57,600 s, or 16 hours; at a gap of 300 s the thirtieth is only
// 10 s, so the minimum of 20 s applies. No step can overshoot, as steps are taken only while the
// gap is above 60 s.
void LevelBehaviour::SpinStep() {
    ClockBehaviour* clock = _clock.get();
    if (!clock) return;
    const int64_t gap = _initDateTime.SecondsSince(clock->getDateTime());
    const float a = static_cast<float>(gap) / kSpinFraction;
    if (Animator* anim = _bgAnimator.get()) anim->setSpeed(std::min(std::fabs(a), 1.0f));
    if (gap > kSpinStopWithin) {
        clock->AddSeconds(static_cast<int64_t>(std::max(a, kSpinMinStep)));
    } else if (gap < -kSpinStopWithin) {
        clock->AddSeconds(static_cast<int64_t>(std::min(a, -kSpinMinStep)));
    } else {
        // Switching the spin off first makes this branch run once per round, since fixedUpdate
        // calls SpinStep only while _clockRunning is set.
        setClockRunning(false);
        clock->setDateTime(_initDateTime);
        if (GameManager* m = _gameManager.get()) {
            m->PlayAudioFx(AudioFxType::ClockAmbient);
            m->PlayAudioFx(AudioFxType::MenuSlide);
        }
        _panelSequence.kill();
        Sequence seq = Tweens::sequence(this);
        if (Transform* time = _timePanel.get()) seq.append(tweenLocalMoveY(time, 0, kPanelSlide));
        seq.appendCallback([this] { showTexts(false, true); });
        if (Transform* top = _topPanel.get()) seq.append(tweenLocalMoveY(top, _topInitYOffset, kPanelSlide));
        seq.onComplete([this] { StartAnswering(); });
        _panelSequence = seq;
    }
    // The label is hidden during the spin, and the last step leaves the start's own time in it,
    // ready for showTexts to reveal.
    if (Text* t = _botTextTime.get()) t->setText(RoundTimes::clockText(clock->getDateTime()));
}

void LevelBehaviour::StartAnswering() {
    show(_topText.get(), true);
    show(_topTextTime.get(), true);
    if (SpriteButton* ready = _readyButton.get()) {
        ready->gameObject()->setActive(true);
        // The handler of an earlier round is removed before a new one is added, so one press
        // cannot be judged twice.
        ready->Pressed.remove(_readyHandle);
        _readyHandle = ready->Pressed.add(this, [this] { OnReadyPressed(); });
    }
    if (ClockBehaviour* clock = _clock.get()) clock->setInteractable(true);
    if (Text* t = _timerText.get()) t->gameObject()->setActive(true);
    _timerRunning = true;
}

void LevelBehaviour::RoundUpdate() {
    if (!_timerRunning) return;
    ClockBehaviour* clock = _clock.get();
    // With a 30 s countdown the label hides once less than 28 s remain; the TextVisible test makes
    // the call happen only while there is something to hide.
    if (_hideText && clock && clock->TextVisible() && Timer() < _levelTimer - kHideTextAfter) clock->setTextVisible(false);
    if (Timer() <= 0) {
        _lastSuccess = false;
        return;  // the base finishes the round
    }
    _gameplayTimer += Time::deltaTime;
}

// Presses outside the answering phase are ignored. The counts and _lastSuccess are set before
// Finish, because the feedback and the report read them. A missing clock counts as a wrong answer.
void LevelBehaviour::OnReadyPressed() {
    if (!_timerRunning || _finished) return;
    GameManager* manager = _gameManager.get();
    if (manager) manager->PlayAudioFx(AudioFxType::SubmitButton);
    ClockBehaviour* clock = _clock.get();
    const bool success = clock && clock->Evaluate(_targetDateTime);
    if (success) {
        ++_correctCount;
        Log::info(std::to_string(_correctCount));
    } else {
        ++_failCount;
    }
    _lastSuccess = success;
    Finish();
}

void LevelBehaviour::OnFinish() {
    _timerRunning = false;
    if (Text* t = _timerText.get()) t->gameObject()->setActive(false);
    if (ClockBehaviour* clock = _clock.get()) clock->setInteractable(false);
    if (Text* t = _feedbackText.get()) t->setText(RoundTimes::feedbackText(_lastSuccess, _targetDateTime));
    showFeedback(true);
    if (SpriteButton* ready = _readyButton.get()) ready->gameObject()->setActive(false);
    showTexts(false, false);
}

void LevelBehaviour::Unsubscribe() {
    if (SpriteButton* ready = _readyButton.get()) ready->Pressed.remove(_readyHandle);
    _readyHandle = 0;
}

// The counts are running totals over the play, not this round's alone, so the manager can score
// directly from the last report.
void LevelBehaviour::ReportFinish() {
    if (GameManager* m = _gameManager.get()) m->FinishLevel(_lastSuccess, false, _correctCount, _failCount);
}

} // namespace Quorvel_VaduVorudar
