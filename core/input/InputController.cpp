/*
 * Narrows event data to pointer data and raises the matching event for subscribers. OnPressed
 * stores the point that OnMoved measures against, so a press has to come before the drags; until
 * then distances are taken from (0, 0, 0).
 */
#include "core/input/InputController.h"

#include "engine/core/GameObject.h"

namespace Quorvel_InputController {

namespace {
const engine::PointerEventData* asPointer(const engine::BaseEventData* data) {
    return data && data->isPointerData() ? dynamic_cast<const engine::PointerEventData*>(data) : nullptr;
}
}  // namespace

void InputController::awake() {
    if (InputController* older = Instance.get(); older && older != this) engine::GameObject::destroy(older);
    Instance = this;
}

void InputController::OnPressed(const engine::BaseEventData* eventData) {
    const engine::PointerEventData* p = asPointer(eventData);
    if (!p) return;
    _previousPos = engine::Vec3{p->position.x, p->position.y, 0};
    Pressed.raise(*p);
}

void InputController::OnMoved(const engine::BaseEventData* eventData) {
    const engine::PointerEventData* p = asPointer(eventData);
    if (!p) return;
    engine::Vec3 now{p->position.x, p->position.y, 0};
    // Strictly farther: with 0.05, a drag back to exactly the press point raises nothing, while
    // one pixel away does.
    if (engine::Vec3::distance(_previousPos, now) > _moveTreshold) Moved.raise(*p);
}

void InputController::OnReleased(const engine::BaseEventData* eventData) {
    const engine::PointerEventData* p = asPointer(eventData);
    if (!p) return;
    Released.raise(*p);
}

}  // namespace Quorvel_InputController
