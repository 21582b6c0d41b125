#pragma once
// One of the two list switches of the weekly drops-and-gains report.
#include "engine/core/GameObject.h"
#include "shell/lab/LabSelectableButton.h"

class WeeklyDropsAndGains;

class DropsGainsFilterButton : public LabSelectableButton {
public:
    engine::Ref<engine::GameObject> panelParent;  // the list's scroll view
    engine::Ref<WeeklyDropsAndGains> reportParent;

    // reportParent.ControlScrollPanels(this).
    void FilterSelected() override;
};
