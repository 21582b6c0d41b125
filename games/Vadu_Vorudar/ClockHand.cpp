/*
 * Converts between a hand's value and its angle, in both directions. A drag takes the pointer's
 * direction from the pivot on screen, turns it into a counter-clockwise angle, snaps that to a
 * step and hands the result to setValue, which rotates the transform. The masks are lit by
 * OnTouchDrag and put out by OnTouchUp.
 */
#include "games/Vadu_Vorudar/ClockHand.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "games/Vadu_Vorudar/GameManager.h"

namespace Quorvel_VaduVorudar {

using namespace engine;

namespace {
void show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}
int64_t positiveMod(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}
} // namespace

void ClockHand::awake() {
    show(_tickMask, false);
    show(_numberMask, false);
    setInteractable(_interactable);
}

void ClockHand::setValue(float value) {
    _value = value;
    // Negative because positive z turns counter-clockwise: an hour value of 3 gives -90 degrees.
    transform()->setLocalRotation(Quat::euler(0, 0, -(value / static_cast<float>(MaxValue())) * 360.0f));
}

void ClockHand::setInteractable(bool on) {
    _interactable = on;
    show(_dotSprite, on);
}

float ClockHand::angleFromUp(Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A pointer on the pivot has no direction and counts as twelve o'clock.
    if (len <= 0.00001f) return 0;
    // Swapping the axes and negating x puts zero at the top: left gives 90, right gives -90 and
    // then 270.
    float deg = std::atan2(-d.x / len, d.y / len) * 180.0f / 3.14159265358979f;
    if (deg < 0) deg += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in float.
    if (deg >= 360) deg -= 360;
    return deg;
}

ClockHand::Snap ClockHand::snap(Vec2 direction) const { return snapAngle(angleFromUp(direction)); }

ClockHand::Snap ClockHand::snapAngle(float theta) const {
    const float step = _type == ClockHandType::Hours ? 30.0f : 6.0f;
    const int64_t k = static_cast<int64_t>(std::nearbyint(theta / step));  // the default rounding: halves to even
    const bool atNumeral = std::fabs(std::fmod(step * static_cast<float>(k), 30.0f)) < 0.1f;
    // Angles grow counter-clockwise but values clockwise, hence the subtraction. On the hour hand
    // 90 degrees is k = 3, so 9; 359 degrees is k = 12, which wraps to 0.
    return {static_cast<int32_t>(positiveMod(MaxValue() - k, MaxValue())), atNumeral};
}

void ClockHand::OnTouchDrag(const PointerEventData& data) {
    if (!_interactable) return;
    GameManager* manager = _gameManager.get();
    Camera* cam = manager ? manager->MainCamera() : nullptr;
    if (!cam) return;
    const Vec3 pivot = cam->worldToScreenPoint(transform()->position());
    const Snap s = snap({data.position.x - pivot.x, data.position.y - pivot.y});
    show(_tickMask, true);
    show(_numberMask, s.atNumeral);
    // Compared before setValue overwrites the old value. A hand at 3.5 snapping to 3 moves without
    // a tick.
    if (static_cast<int32_t>(std::floor(_value)) != s.value)
        manager->PlayAudioFx(_type == ClockHandType::Hours ? AudioFxType::HoursTick : AudioFxType::MinutesTick);
    setValue(static_cast<float>(s.value));
}

void ClockHand::OnTouchUp(const PointerEventData&) {
    show(_tickMask, false);
    show(_numberMask, false);
}

bool ClockHand::EvaluateRotation(float x) const {
    const int64_t m = MaxValue();
    return positiveMod(static_cast<int64_t>(std::floor(_value)), m) == positiveMod(static_cast<int64_t>(std::floor(x)), m);
}

} // namespace Quorvel_VaduVorudar
