/*
 * Passes a berth's state on to its images and animator. Every reference is checked before use, so
 * a bubble with parts left unset ignores their setters and reads back zero, false or null. The
 * selected flag is kept apart from the animator, which lets selection be set before awake runs.
 */
#include "games/Rurudi_Zurezudazo/RequestBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

void RequestBubble::awake() {
    if (Animator* a = _animator.get()) a->setEnabled(_selected);
}

void RequestBubble::setSelected(bool selected) {
    _selected = selected;
    Animator* a = _animator.get();
    if (!a) return;
    a->setEnabled(selected);
    // Stopping the animator can leave the icon at a mid-pulse size, so the scale is reset after it
    // is disabled.
    if (!selected) transform()->setLocalScale({1, 1, 1});
}

bool RequestBubble::TimerEnabled() const {
    Image* ring = _timerFill.get();
    return ring && ring->gameObject()->activeSelf();
}

void RequestBubble::setTimerEnabled(bool enabled) {
    if (Image* ring = _timerFill.get(); ring && ring->gameObject()->activeSelf() != enabled) ring->gameObject()->setActive(enabled);
}

float RequestBubble::TimerFillAmount() const {
    Image* ring = _timerFill.get();
    return ring ? ring->fillAmount() : 0.0f;
}

Color RequestBubble::RingColor(Color current, float fill) {
    float h, s, v;
    Color::RGBToHSV(current, h, s, v);
    // A fill of 1 gives hue 0.392, about 141 degrees; 0.5 gives 0.196, about 71 degrees, a yellow;
    // 0 gives red.
    return Color::HSVToRGB(fill * kHuePerFill, s, v);
}

void RequestBubble::setTimerFillAmount(float amount) {
    Image* ring = _timerFill.get();
    if (!ring) return;
    const float fill = clamp01(amount);
    ring->setFillAmount(fill);
    // The clamped fill drives both length and hue, so they can't disagree.
    ring->setColor(RingColor(ring->color(), fill));
}

float RequestBubble::ProgressFillAmount() const {
    Image* p = _progressFill.get();
    return p ? p->fillAmount() : 0.0f;
}

void RequestBubble::setProgressFillAmount(float amount) {
    if (Image* p = _progressFill.get()) p->setFillAmount(clamp01(amount));
}

SpritePtr RequestBubble::Sprite() const {
    Image* icon = _sprite.get();
    return icon ? icon->sprite() : nullptr;
}

void RequestBubble::setSprite(SpritePtr sprite) {
    if (Image* icon = _sprite.get()) icon->setSprite(std::move(sprite));
}

} // namespace Quorvel_RurudiZurezudazo
