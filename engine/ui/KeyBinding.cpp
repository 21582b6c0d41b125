/*
 * Plays key presses as pointer events on the component's object. update watches the keys,
 * pressControl builds the event data and sends the pointer down, and releaseControl sends the
 * matching up and perhaps a click. Both share data_, which remembers the object that took the
 * press so that the release goes to the same one.
 */
#include "engine/ui/KeyBinding.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The control's centre on the screen, through its canvas's camera where it has one.
Vec2 screenCenterOf(GameObject* go) {
    RectTransform* rt = RectTransform::of(go);
    if (!rt) return {};
    Vec2 c = rt->worldRect().center();
    Canvas* canvas = go->getComponentInParent<Canvas>();
    if (Camera* cam = canvas ? canvas->eventCamera() : nullptr) {
        Vec3 s = cam->worldToScreenPoint(rt->transformPoint({rt->rect().center().x, rt->rect().center().y, 0}));
        c = {s.x, s.y};
    }
    return c;
}

} // namespace

KeyBinding* KeyBinding::bind(GameObject* control, std::initializer_list<int> keys) {
    if (!control) return nullptr;
    KeyBinding* b = control->getComponent<KeyBinding>();
    if (!b) b = control->addComponent<KeyBinding>();
    // Binding a key again adds nothing, so repeated calls are harmless.
    for (int k : keys)
        if (std::find(b->keys.begin(), b->keys.end(), k) == b->keys.end()) b->keys.push_back(k);
    return b;
}

bool KeyBinding::anyKeyHeld() const {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return Input::getKey(k); });
}

void KeyBinding::update() {
    if (!held_) {
        if (std::any_of(keys.begin(), keys.end(), [](int k) { return Input::getKeyDown(k); })) pressControl();
    } else if (!anyKeyHeld()) {
        releaseControl(true);
    }
}

void KeyBinding::onDisable() {
    if (held_) releaseControl(false);
}

void KeyBinding::pressControl() {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // Starts from fresh data so that nothing from the previous press carries over.
    data_ = PointerEventData{};
    data_.pointerId = kPointerId;
    data_.position = screenCenterOf(go);
    data_.pressPosition = data_.position;
    data_.pointerCurrentRaycast.gameObject = Ref<GameObject>(go);
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    data_.eligibleForClick = true;
    data_.clickCount = 1;
    // The press may be taken by a parent of the control, and the result names the object that did.
    GameObject* pressed =
        ExecuteEvents::executeHierarchy<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.onPointerDown(data_); });
    // A control that handles clicks but not presses still needs a target, or its release would
    // never click.
    if (!pressed) pressed = ExecuteEvents::getEventHandler<IPointerClickHandler>(go);
    data_.pointerPress = Ref<GameObject>(pressed);
    data_.rawPointerPress = Ref<GameObject>(go);
    held_ = true;
}

void KeyBinding::releaseControl(bool click) {
    // Cleared before the handlers run: one that disables this object triggers onDisable, which
    // would otherwise release a second time.
    held_ = false;
    GameObject* pressed = data_.pointerPress.get();
    if (pressed) ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data_); });
    GameObject* go = gameObject();
    // The state is checked again because the pointer up handler may have deactivated the object.
    // The click also needs its handler to be the object that took the press, so a press taken by
    // one object never clicks another.
    if (click && pressed && go && go->activeInHierarchy() && ExecuteEvents::getEventHandler<IPointerClickHandler>(go) == pressed)
        ExecuteEvents::execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(data_); });
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
}

} // namespace engine
