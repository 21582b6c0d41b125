/*
 * Derives one visual state from the interactable, pressed, selected and hovered flags and fades
 * the target graphic to that state's colour. Event handlers change a flag and then call
 * applyState, which does nothing when the resulting state is already shown. The same call runs
 * each frame from update, and disabling the component forgets the shown state so that enabling it
 * paints afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// The pressed, hovered and selected flags start cleared in a copy, since they belong to the
// source's own interaction.
Selectable::Selectable(const Selectable& o)
    : IEventHandler(o), UIBehaviour(o), targetGraphic(o.targetGraphic), transition(o.transition), colors(o.colors),
      interactable_(o.interactable_) {}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->getComponent<Graphic>());
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Otherwise the widget could come back as pressed when it is made interactable again.
    if (!on) pressed_ = false;
    applyState(false);
}

// Walks from this object to the root. A blocking group is tested before its ignoreParentGroups, so
// that flag shields the widget from groups further up but not from its own group.
bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    for (GameObject* g = gameObject(); g; g = g->parent()) {
        for (auto* cg : g->getComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) return true;
        }
    }
    return true;
}

// The order of the tests is the priority. As a press also selects, a widget released under the
// pointer shows Selected, not Highlighted.
SelectionState Selectable::currentState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::applyState(bool instant) {
    SelectionState s = currentState();
    // An instant call repaints even an unchanged state.
    if (shownValid_ && s == shown_ && !instant) return;
    shown_ = s;
    shownValid_ = true;
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (s) {
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    default: break;
    }
    // The multiplier scales alpha as well: a factor of 2 turns the default disabled alpha of 0.5
    // into 1.
    float m = colors.colorMultiplier;
    g->crossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors.fadeDuration, true);
}

void Selectable::onEnable() { applyState(true); }
// Clears the tint at once. selected_ is kept, because selection is ended by onDeselect.
void Selectable::onDisable() {
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->crossFadeColor(Color::white(), 0);
    shownValid_ = false;
}

// Canvas groups above may change without telling us: follow them each frame.
void Selectable::update() { applyState(false); }

// Does not set selected_ itself; that flag follows the onSelect and onDeselect events.
void Selectable::select() {
    if (isInteractable()) EventSystem::setSelectedGameObject(gameObject());
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (e.button != 0 || !isInteractable()) return;
    // Set before selecting, so a state refresh during the selection already resolves to Pressed.
    pressed_ = true;
    select();
    applyState(false);
}
void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    applyState(false);
}
// Hover is tracked even while the widget is not interactable, so the highlight can appear as soon
// as it becomes so.
void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    applyState(false);
}
void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    applyState(false);
}
void Selectable::onSelect(BaseEventData&) {
    selected_ = true;
    applyState(false);
}
void Selectable::onDeselect(BaseEventData&) {
    selected_ = false;
    applyState(false);
}

} // namespace engine
