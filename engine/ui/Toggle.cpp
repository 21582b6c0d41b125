/*
 * Keeps the on state, the check graphic and the group in step. Clicks and submits go through
 * setIsOn, which may refuse, and then through set, which tells the group before raising the event.
 * The group answers through setFromGroup on the other members, which does not call back into the
 * group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    Selectable::remapAfterClone(remap);
    remapRef(graphic, remap);
    remapRef(group_, remap);
}

// onValueChanged is not copied, so a copy does not take over the original's listeners.
Toggle::Toggle(const Toggle& o) : IEventHandler(o), Selectable(o), graphic(o.graphic), on_(o.on_), group_(o.group_) {}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->crossFadeColor(Color(1, 1, 1, on_ ? 1.0f : 0.0f), 0);
}

void Toggle::set(bool on, bool send) {
    if (on_ == on) {
        showGraphic();
        return;
    }
    on_ = on;
    // on_ is already updated and the other members are switched off first, so listeners of this
    // toggle see the group settled.
    if (ToggleGroup* g = group_.get(); g && on_ && isActiveAndEnabled()) g->notifyToggleOn(this, send);
    showGraphic();
    if (send) onValueChanged.raise(on_);
}

void Toggle::setIsOn(bool on) {
    // A group that must keep one toggle on refuses to switch its last one off.
    if (!on && on_) {
        ToggleGroup* g = group_.get();
        if (g && !g->allowSwitchOff && g->hasToggle(this) && g->activeToggles().size() <= 1 && isActiveAndEnabled()) return;
    }
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::setFromGroup(bool on, bool send) {
    if (on_ == on) return;
    on_ = on;
    showGraphic();
    if (send) onValueChanged.raise(on_);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    // The reference is kept even while inactive; onEnable registers with the group later.
    group_ = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->registerToggle(this);
        if (on_) g->notifyToggleOn(this);
    }
}

void Toggle::internalToggle() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!on_);
}

void Toggle::onPointerClick(PointerEventData& e) {
    if (e.button == 0) internalToggle();
}
void Toggle::onSubmit(BaseEventData&) { internalToggle(); }

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(this);
        // Silent: enabling a toggle that is on switches the others off without change events.
        if (on_) g->notifyToggleOn(this, false);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

} // namespace engine
