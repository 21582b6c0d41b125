#pragma once
// A filter of the Lab's performance charts: its index is the container it shows and the
// value of the analytics event it sends.
#include <cstdint>

#include "shell/lab/LabSelectableButton.h"

class QPSFilterButton : public LabSelectableButton {
public:
    int32_t index = 0;

    // QLabManager::onQpsFilterButtonClicked(index).
    void FilterSelected() override;
};
