#pragma once
// Base of the interactive widgets: interactable (also off when a canvas group above says so),
// a target graphic tinted by state (normal, highlighted, pressed, selected, disabled) with a
// short colour fade, and keyboard selection on press.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& o);

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable here and allowed by every canvas group above.
    bool isInteractable() const;
    SelectionState currentState() const;
    bool isPressed() const { return pressed_; }
    void select();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onSelect(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override { remapRef(targetGraphic, remap); }

protected:
    void applyState(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false, hovered_ = false, selected_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

} // namespace engine
