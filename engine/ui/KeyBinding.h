#pragma once
// Desktop keys for a UI control: a key acts on the control of this component's object as a
// finger would. The first bound key down presses the control (pointer down), the last bound
// key up releases it (pointer up) and, where the control takes clicks, clicks it. Several
// keys may bind one control; while one of them is held the others add nothing. A key does
// nothing while the control is inactive; a press still held when the control is disabled,
// deactivated or destroyed is released without a click.
//
//   KeyBinding::bind(submitButton->gameObject(), {SDLK_SPACE});
//   KeyBinding::bind(leftButton->gameObject(), {SDLK_LEFT, SDLK_a});
//
// Scene builders bind keys; game logic reads the controls, never the keys. Return is the
// event system's submit key for the selected control (a pressed button becomes selected), so
// binding it to a button would click that button twice.
#include <initializer_list>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class KeyBinding : public Component {
public:
    KeyBinding() = default;
    KeyBinding(const KeyBinding& o) : Component(o), keys(o.keys) {}
    QV_CLONABLE(KeyBinding)

    // The pointer id of the presses made by keys (never a real finger's).
    static constexpr int kPointerId = -100;

    // SDL key codes.
    std::vector<int> keys;

    // Adds the keys to the control's binding (made on first use).
    static KeyBinding* bind(GameObject* control, std::initializer_list<int> keys);

    // Whether a bound key holds the control pressed.
    bool isHeld() const { return held_; }

    void update() override;
    void onDisable() override;

private:
    void pressControl();
    void releaseControl(bool click);
    bool anyKeyHeld() const;

    bool held_ = false;
    PointerEventData data_;
};

} // namespace engine
