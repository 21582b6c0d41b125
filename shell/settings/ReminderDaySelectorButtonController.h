#pragma once
// One weekday button of the reminder panel: a toggle of its own whose label and image take
// the same colour, the selected one while the day is chosen, else the normal one. Its place
// in QUIManager::reminderDaySelectorArray is its weekday (Sunday 0); buttonIndex is only a
// label of the scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ReminderDaySelectorButtonController : public engine::Component {
public:
    QV_CLONABLE(ReminderDaySelectorButtonController)

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Color normalColor = engine::Color::white();
    engine::Color selectedColor = engine::Color::white();
    bool isSelected = false;
    int buttonIndex = 0;

    // Binds the button to reverseSelected (once).
    void start() override;

    void reverseSelected();
    void setAsSelected(bool isActive);
    // The label's and the button image's colour from the state.
    void controlButtonUI();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool bound_ = false;
};
