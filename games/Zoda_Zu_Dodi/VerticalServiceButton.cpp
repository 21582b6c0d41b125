/*
 * Places the vertical slider's handle on its parent's y axis from the stored value, and takes a
 * drag as a new value while interactable.
 */
#include "games/Zoda_Zu_Dodi/VerticalServiceButton.h"

namespace Quorvel_ZodaZuDodi {

void VerticalServiceButton::setValue(float value) {
    ServiceButton::setValue(value);
    if (engine::Transform* t = _position.get()) t->setLocalPosition({0, _minPos + _value * (_maxPos - _minPos), 0});
}

void VerticalServiceButton::OnDrag(const engine::PointerEventData& eventData) {
    if (!_interactable) return;
    setValue(SliderValueAt(eventData.position, 1, _minPos, _maxPos));
}

} // namespace Quorvel_ZodaZuDodi
