/*
 * On a press, hands the button's filterType to the report, which does the filtering.
 */
#include "shell/lab/PercentileCategoryFilterButton.h"

#include "shell/lab/RecentPercentile.h"

void PercentileCategoryFilterButton::FilterSelected() {
    const eGameCategoryFilterType t = filterType;
    reportParent.with([t](RecentPercentile& r) { r.filterCategory(t); });
}
