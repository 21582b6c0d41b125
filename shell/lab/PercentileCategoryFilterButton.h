/*
 * Ties one button to one game category: the base class wires the press, and the override passes
 * filterType to the report.
 */
#pragma once
// A category filter of the recent-percentile report.
#include "core/models/eGameCategoryFilterType.h"
#include "shell/lab/LabSelectableButton.h"

class RecentPercentile;

class PercentileCategoryFilterButton : public LabSelectableButton {
public:
    engine::Ref<RecentPercentile> reportParent;
    eGameCategoryFilterType filterType = eGameCategoryFilterType::MEMORY;

    // reportParent.filterCategory(filterType).
    void FilterSelected() override;
};
