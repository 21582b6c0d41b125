/*
 * Moves the handle in proportion to the value and turns a drag's position back into a value.
 */
#include "games/Zoda_Zu_Dodi/HorizontalServiceButton.h"

namespace Quorvel_ZodaZuDodi {

void HorizontalServiceButton::setValue(float value) {
    ServiceButton::setValue(value);
    // From -2 to 2, a value of 0.75 gives x = 1.
    if (engine::Transform* t = _position.get()) t->setLocalPosition({_minPos + _value * (_maxPos - _minPos), 0, 0});
}

void HorizontalServiceButton::OnDrag(const engine::PointerEventData& eventData) {
    if (!_interactable) return;
    setValue(SliderValueAt(eventData.position, 0, _minPos, _maxPos));
}

} // namespace Quorvel_ZodaZuDodi
