/*
 * Keeps one on/off state and paints it: a click flips it, setAsSelected sets it, and both end in
 * controlButtonUI so that the colours follow.
 */
#include "shell/settings/ReminderDaySelectorButtonController.h"

#include "engine/ui/Graphic.h"

using namespace engine;

void ReminderDaySelectorButtonController::start() {
    Button* b = button.get();
    // Without the flag a second start would add a second listener, and one click would flip the
    // state twice.
    if (!b || bound_) return;
    bound_ = true;
    Ref<ReminderDaySelectorButtonController> self(this);
    b->onClick.add(this, [self] { self.with([](ReminderDaySelectorButtonController& c) { c.reverseSelected(); }); });
}

void ReminderDaySelectorButtonController::reverseSelected() {
    isSelected = !isSelected;
    controlButtonUI();
}

void ReminderDaySelectorButtonController::setAsSelected(bool isActive) {
    isSelected = isActive;
    controlButtonUI();
}

void ReminderDaySelectorButtonController::controlButtonUI() {
    const Color c = isSelected ? selectedColor : normalColor;
    if (Text* t = buttonText.get()) t->setColor(c);
    if (Button* b = button.get())
        if (Graphic* g = b->targetGraphic.get()) g->setColor(c);
}

void ReminderDaySelectorButtonController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(button, remap);
    remapRef(buttonText, remap);
    // A flag carried over as true would make the clone's start return before it binds its own
    // button.
    bound_ = false;
}
