/*
 * Shows the round's state and holds none of its rules: callers pass in hits, time and element. The
 * bar, its panel and the next-element picture each have their own tween, which is killed before a
 * new one starts so that two never write the same value. Initialize has to run before SlideBar.
 */
#include "games/Zara_Vuzevovad/UIController.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;

// An eased change raises BarTweenCompleted at its end, and an instant one does not. Hits of 2 out
// of 3 aim at about 0.67, and a target of 0 hits gives an empty bar.
void UIController::SetBar(int currentHits, int hitsToTransmute, bool instant) {
    _barTween.kill();
    Slider* slider = _barSlider.get();
    if (!slider) return;
    const float target = hitsToTransmute != 0 ? static_cast<float>(currentHits) / static_cast<float>(hitsToTransmute) : 0.0f;
    if (instant) {
        slider->setValue(target);
        return;
    }
    // The callbacks hold references rather than raw pointers, so they can tell when the slider or
    // this controller is gone.
    Ref<Slider> s(slider);
    Ref<UIController> self(this);
    _barTween = Tweens::to<float>(
        slider, [s] { return s ? s->value() : 0.0f; }, [s](float v) { s.with([v](Slider& x) { x.setValue(v); }); }, target, kBarSeconds);
    _barTween.setEase(Ease::OutQuad).bindTo(this).onComplete([self] { self.with([](UIController& ui) { ui.BarTweenCompleted.raise(); }); });
}

float UIController::barValue() const { return _barSlider ? _barSlider->value() : 0.0f; }

void UIController::SetTimerText(float timer) {
    if (Text* text = _timerText.get()) text->setText(games::levelbehaviour::LevelBehaviourBase::timeText(timer));
}

void UIController::SetCurrentElement(int current, bool punch) {
    const Quorvel_ZaraVuzevovad::SpriteData* data = GameManager::SpriteData();
    if (data) {
        // Pictures are indexed from 0, so element 1 takes index 0 and its successor index 1. At
        // element 20 the next picture is index 20, the one extra entry.
        if (Image* img = _currentElementImage.get()) img->setSprite(data->spriteAt(current - 1));
        if (Image* img = _nextElementImage.get()) img->setSprite(data->spriteAt(current));
    }
    if (!punch) return;
    if (Image* next = _nextElementImage.get()) {
        _elementTween.kill();
        // Scale is reset because a punch killed midway would leave the picture enlarged or shrunk,
        // and the new one would start from there.
        next->transform()->setLocalScale({1, 1, 1});
        _elementTween = tweenPunchScale(next->transform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1);
        _elementTween.bindTo(this);
    }
}

void UIController::Initialize() {
    UIControllerBase::Initialize();
    _barMoveTween.kill();
    if (RectTransform* panel = _barPanel.get()) {
        const Vec2 p = panel->anchoredPosition();
        // The resting height is read from the panel as it stands, so the panel must be in its
        // resting place when this runs.
        _barPanelInitPosY = p.y;
        // A panel 100 high with a _screenHeight of 1920 is parked at (100 + 1920) / 2 = 1010.
        panel->setAnchoredPosition({p.x, (panel->sizeDelta().y + _screenHeight) * 0.5f});
    }
}

void UIController::SlideBar() {
    _barMoveTween.kill();
    RectTransform* panel = _barPanel.get();
    if (!panel) return;
    // Axis 1 is y, so the panel keeps its x while it returns to the height Initialize recorded.
    _barMoveTween = Tweens::toAxis(panel, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 1, _barPanelInitPosY, kSlideSeconds);
    _barMoveTween.setEase(Ease::Linear).bindTo(this);
}

void UIController::ActivateEndgamePanel() { ActivateEndGamePanel(); }

void UIController::SetEndSummary(int correctHits, int failedHits) {
    if (Text* text = _endText.get())
        text->setText("Nucleus hits: " + std::to_string(correctHits) + "\nElectron hits: " + std::to_string(failedHits));
}

void UIController::onDestroy() {
    _barTween.kill();
    _barMoveTween.kill();
    _elementTween.kill();
}

} // namespace Quorvel_ZaraVuzevovad
