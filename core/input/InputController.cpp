#include "core/input/InputController.h"

#include "engine/core/GameObject.h"

namespace Quorvel_InputController {

namespace {
const PointerInputData* asPointer(const InputEventData* data) { return dynamic_cast<const PointerInputData*>(data); }
}  // namespace

void InputController::awake() {
    if (InputController* older = Instance.get(); older && older != this) engine::GameObject::destroy(older);
    Instance = this;
}

void InputController::OnPressed(const InputEventData* eventData) {
    const PointerInputData* p = asPointer(eventData);
    if (!p) return;
    _previousPos = engine::Vec3{p->position.x, p->position.y, 0};
    Pressed.raise(*p);
}

void InputController::OnMoved(const InputEventData* eventData) {
    const PointerInputData* p = asPointer(eventData);
    if (!p) return;
    engine::Vec3 now{p->position.x, p->position.y, 0};
    if (engine::Vec3::distance(_previousPos, now) > _moveTreshold) Moved.raise(*p);
}

void InputController::OnReleased(const InputEventData* eventData) {
    const PointerInputData* p = asPointer(eventData);
    if (!p) return;
    Released.raise(*p);
}

}  // namespace Quorvel_InputController
