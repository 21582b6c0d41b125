/*
 * Pairs one category with one report, so that selecting the button filters that report's charts.
 */
#pragma once
// A category filter of the recent-trends report.
#include "core/models/eGameCategoryFilterType.h"
#include "shell/lab/LabSelectableButton.h"

class RecentGameTrends;

class RecentTrendCategoryFilterButton : public LabSelectableButton {
public:
    engine::Ref<RecentGameTrends> reportParent;
    // The default matches the category the report opens with.
    eGameCategoryFilterType type = eGameCategoryFilterType::MEMORY;

    // reportParent.filterCategory(type).
    void FilterSelected() override;
};
