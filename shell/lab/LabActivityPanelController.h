#pragma once
// One of the two buttons that switch the activity statistics between all time and the last
// four weeks (the scene binds it to QLabManager::onChangeActivityStat with its index).
#include "shell/lab/LabSelectableButton.h"

class LabActivityPanelController : public LabSelectableButton {
public:
    // The look at start; setAsSelected does not change it.
    bool isSelected = false;

    void start() override;
};
