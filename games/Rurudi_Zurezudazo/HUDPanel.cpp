/*
 * Shows the timer, the score and a power-up meter. _powerUpAmount, kept within 0..1, is the
 * meter's one source: AddPowerUpAmount derives the fill and the visible buttons from it, and
 * applying a power-up is the same call with its cost negated. The timer and score remember the
 * value last shown and skip equal ones.
 */
#include "games/Rurudi_Zurezudazo/HUDPanel.h"

#include <algorithm>
#include <cmath>

#include "core/kit/KitFormat.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITweens.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

namespace {
constexpr Vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
} // namespace

void HUDPanel::Initialize() {
    _powerUpAmount = 0;
    // A fill tween still running would overwrite the zero set next.
    _powerUpTween.kill();
    if (Image* fill = _powerUpFill.get()) fill->setFillAmount(0);
    for (const PowerUpIconData& icon : _powerUpIcons)
        if (GameObject* g = icon.Icon.get()) g->setActive(false);
}

std::string HUDPanel::TimerText(float timer) {
    // Rounding up shows 3 at 2.1 s and 0 only once the time is out; negative times count as 0.
    return Kit::KitFormat::compose("{0}", static_cast<int64_t>(std::ceil(std::max(0.0f, timer))));
}

void HUDPanel::SetTimerText(float timer) {
    const int64_t seconds = static_cast<int64_t>(std::ceil(std::max(0.0f, timer)));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Text* t = _timerText.get()) t->setText(TimerText(timer));
}

void HUDPanel::SetScoreText(int score) {
    if (score == _shownScore) return;
    _shownScore = score;
    if (Text* t = _scoreText.get()) t->setText(Kit::KitFormat::compose("{0}", score));
}

void HUDPanel::AddPowerUpAmount(float amount) {
    _powerUpAmount = clamp01(_powerUpAmount + amount);
    _powerUpTween.kill();
    // The duration follows the new amount and not the size of the change, so a drop to 0 takes no
    // time.
    if (Image* fill = _powerUpFill.get()) _powerUpTween = tweenFillAmount(fill, _powerUpAmount, _powerUpAmount * kFillSecondsPerUnit);
    // Buttons and thresholds pair up by index; a surplus in either list is ignored.
    const size_t count = std::min(_powerUpButtons.size(), _tresholds.size());
    _punches.resize(count);
    for (size_t i = 0; i < count; ++i) {
        GameObject* button = _powerUpButtons[i].get();
        if (!button) continue;
        // An amount equal to the threshold does not show the button. One already visible is
        // skipped, so it punches only when it appears.
        if (_powerUpAmount > _tresholds[i]) {
            if (button->activeSelf()) continue;
            button->setActive(true);
            _punches[i].kill();
            // A killed punch can leave the scale part-way, and the new one would start from there.
            button->transform()->setLocalScale({1, 1, 1});
            _punches[i] = tweenPunchScale(button->transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
        } else if (button->activeSelf()) {
            button->setActive(false);
        }
    }
}

void HUDPanel::TogglePowerUpIcon(PowerUpType type, bool active) {
    for (const PowerUpIconData& icon : _powerUpIcons) {
        if (icon.Type != type) continue;
        if (GameObject* g = icon.Icon.get()) g->setActive(active);
        return;
    }
}

// Each power-up costs the step from the threshold before it: with thresholds 0.3 and 0.7 the first
// costs 0.3 and the second 0.4. Time costs the whole meter. Thresholds must rise with the index,
// as a negative cost would fill the meter when applied.
float HUDPanel::Cost(PowerUpType type) {
    const int i = static_cast<int>(type);
    if (type == PowerUpType::Time) return 1;
    if (i < 0 || i >= static_cast<int>(_tresholds.size())) return 0;
    return _tresholds[static_cast<size_t>(i)] - (i > 0 ? _tresholds[static_cast<size_t>(i - 1)] : 0.0f);
}

void HUDPanel::OnPowerUpApplied(PowerUpType type) { AddPowerUpAmount(-Cost(type)); }

// The tweens act on the fill and the buttons, so they end with the panel.
void HUDPanel::onDestroy() {
    _powerUpTween.kill();
    for (Tween& t : _punches) t.kill();
}

} // namespace Quorvel_RurudiZurezudazo
