/*
 * Funnels clicks of pointer button 0 and submits through press(), whose one check also covers
 * calls from code.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.raise();
}
void Button::onPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    press();
}
void Button::onSubmit(BaseEventData&) { press(); }

} // namespace engine
