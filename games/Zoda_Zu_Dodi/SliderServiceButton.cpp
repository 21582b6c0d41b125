/*
 * Turns a value into a handle position along one axis and a finger's point back into a value, so a
 * drag runs through ValueAt and then setValue.
 */
#include "games/Zoda_Zu_Dodi/SliderServiceButton.h"

#include "games/Zoda_Zu_Dodi/ZodaMath.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

void SliderServiceButton::setValue(float value) {
    ServiceButton::setValue(value);
    // Reads _value, not the argument, so the handle shows what the base class stored.
    const float at = _minPos + _value * (_maxPos - _minPos);
    if (Transform* t = _position.get()) t->setLocalPosition(_axis == 0 ? Vec3{at, 0, 0} : Vec3{0, at, 0});
}

float SliderServiceButton::ValueAt(Vec2 screen) const {
    engine::Camera* cam = Camera();
    if (!cam || _maxPos == _minPos) return _value;
    Vec3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
    if (const Transform* parent = transform()->parent()) p = parent->inverseTransformPoint(p);
    const float t = ((_axis == 0 ? p.x : p.y) - _minPos) / (_maxPos - _minPos);
    // With ends -0.5 and 0.5 and 8 ticks, a point at 0.1 gives t 0.6, then 4.8, tick 5 and value
    // 0.625.
    const int32_t k = ZodaMath::RoundToEven(t * static_cast<float>(_ticks));
    return static_cast<float>(k) / static_cast<float>(_ticks);
}

void SliderServiceButton::OnDrag(const PointerEventData& eventData) {
    if (!_interactable) return;
    setValue(ValueAt(eventData.position));
}

} // namespace Quorvel_ZodaZuDodi
