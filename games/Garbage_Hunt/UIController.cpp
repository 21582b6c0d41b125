/*
 * Shows and hides the play's panels and writes its labels, time fill and pollution slider. The
 * panels start hidden in awake, Initialize opens the play's own, and ActivateEndgamePanel swaps
 * them for the end panel. Unassigned references are skipped throughout. Two tweens share the
 * slider, so whatever sets or resets it kills both first.
 */
#include "games/Garbage_Hunt/UIController.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tweens.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

namespace {
void show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}
} // namespace

void UIController::awake() {
    show(_inputPanel, false);
    show(_guiPanel, false);
}

void UIController::onDestroy() {
    _pollutionTween.kill();
    _clampedTween.kill();
}

void UIController::Initialize() {
    show(_inputPanel, true);
    show(_guiPanel, true);
    show(_endGamePanel, false);
    ResetBlurAmount();
}

void UIController::ResetBlurAmount() {
    // Killed before the value is set, since a running tween would write over the 0.
    _pollutionTween.kill();
    _clampedTween.kill();
    if (Slider* s = _pollutionSlider.get()) s->setValue(0);
}

void UIController::DisableStartPanel() { show(_startingPanel, false); }

void UIController::ActivateEndgamePanel() {
    show(_inputPanel, false);
    show(_guiPanel, false);
    show(_endGamePanel, true);
}

void UIController::SetGarbageText(int count) {
    if (Text* t = _garbageText.get()) t->setText(std::to_string(count));
}

void UIController::SetTimerText(float timer) {
    if (Image* i = _timeFillImage.get()) i->setFillAmount(GarbageHuntRules::TimeFill(timer));
}

// The old pair is killed so that it can't go on pulling the slider to an earlier target. Within
// 0..1 both new tweens have the same target; for 1.2 the second heads for 1.
void UIController::SetBlurAmount(float blurAmount) {
    _pollutionTween.kill();
    _clampedTween.kill();
    Slider* s = _pollutionSlider.get();
    if (!s) return;
    _pollutionTween = Tweens::to(s, &Slider::value, &Slider::setValue, blurAmount, 0.2f).bindTo(this);
    _clampedTween = Tweens::to(s, &Slider::value, &Slider::setValue, std::clamp(blurAmount, 0.0f, 1.0f), 0.2f).bindTo(this);
}

void UIController::SetLevelText(int count) {
    if (Text* t = _levelText.get()) t->setText("Level: " + std::to_string(count));
}

} // namespace Quorvel_GarbageHunt
