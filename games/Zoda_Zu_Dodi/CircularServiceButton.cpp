/*
 * Turns the knob to its value and, on a drag, works back from the pointer's angle to a value for
 * setValue.
 */
#include "games/Zoda_Zu_Dodi/CircularServiceButton.h"

#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void CircularServiceButton::setValue(float value) {
    ServiceButton::setValue(value);
    // Reads _value after the base call, so the angle follows what was stored, not the raw
    // argument.
    const float a = ZodaMath::NormalizeAngle(_minAngle + (_maxAngle - _minAngle) * _value);
    // A clockwise turn, as the camera sees it, about the view axis.
    if (Transform* t = _rotation.get()) t->setLocalRotation(Quat::euler(0, 0, -a));
}

float CircularServiceButton::ValueAt(Vec2 knob, Vec2 pointer) const {
    const float b = ZodaMath::ClockwiseAngleFromUp(knob, pointer);
    const float span = _maxAngle - _minAngle;
    // Equal end angles would mean a division by zero, so the value stays.
    if (span == 0) return _value;
    // From -135 to 135 with 10 ticks, b = 30 gives 165 / 270 * 10 = 6.11, so k is 6 and the value
    // 0.6.
    const int32_t k = ZodaMath::RoundToEven((b - _minAngle) / span * static_cast<float>(_ticks));
    return static_cast<float>(k) / static_cast<float>(_ticks);
}

void CircularServiceButton::OnDrag(const PointerEventData& eventData) {
    if (!_interactable) return;
    engine::Camera* cam = Camera();
    if (!cam) return;
    const Vec3 knob = cam->worldToScreenPoint(transform()->position());
    setValue(ValueAt({knob.x, knob.y}, eventData.position));
}

} // namespace Quorvel_ZodaZuDodi
