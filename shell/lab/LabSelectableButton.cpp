/*
 * Routes a press to the virtual FilterSelected() of the derived button. A press doesn't change the
 * look by itself; that takes a call to setAsSelected().
 */
#include "shell/lab/LabSelectableButton.h"

#include "engine/ui/Image.h"

void LabSelectableButton::awake() {
    engine::Button* b = button.get();
    // Without a button wired_ stays false, so a later call can still wire it.
    if (!b || wired_) return;
    wired_ = true;
    engine::Ref<LabSelectableButton> self(this);
    b->onClick.add(this, [self] { self.with([](LabSelectableButton& s) { s.FilterSelected(); }); });
}

void LabSelectableButton::setAsSelected(bool isSelected) {
    shown_ = isSelected;
    if (engine::Button* b = button.get())
        if (auto* bg = dynamic_cast<engine::Image*>(b->targetGraphic.get())) bg->setSprite(isSelected ? selectedBG : normalBG);
    if (engine::Text* t = buttonText.get()) t->setColor(isSelected ? selectedColor : normalColor);
}
