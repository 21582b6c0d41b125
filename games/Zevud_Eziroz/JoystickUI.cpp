/*
 * Turns pointer positions into knob offsets and events. OnDrag only converts the screen point into
 * local space; DragTo does the limiting and raises OnMoved, so that keys can use the same path.
 */
#include "games/Zevud_Eziroz/JoystickUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

void JoystickUI::OnDrag(BaseEventData& eventData) {
    if (!eventData.isPointerData()) return;
    const auto& pointer = static_cast<PointerEventData&>(eventData);
    RectTransform* self = RectTransform::of(gameObject());
    Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    Vec2 local;
    if (!self || !canvas || !canvas->screenPointToLocal(self, pointer.position, local)) return;
    DragTo(local);
}

void JoystickUI::DragTo(Vec2 local) {
    if (local.length() > _maxRadius) local = local.normalized() * _maxRadius;
    if (RectTransform* knob = _joystickTransform.get()) knob->setAnchoredPosition(local);
    // With a radius of 50, a point 100 away is pulled in to 50 and raises length 1. Nearer than
    // the threshold the knob moves without an event.
    if (local.length() >= _tresholdRadius && _maxRadius > 0) OnMoved.raise(local / _maxRadius);
}

void JoystickUI::OnDrop(BaseEventData& eventData) {
    if (eventData.isPointerData()) Release();
}

void JoystickUI::Release() {
    if (RectTransform* knob = _joystickTransform.get()) knob->setAnchoredPosition({});
    OnReleased.raise();
}

} // namespace Quorvel_VazozirorEvuv
