/*
 * Passes the button's category to the report it refers to.
 */
#include "shell/lab/RecentTrendCategoryFilterButton.h"

#include "shell/lab/RecentGameTrends.h"

void RecentTrendCategoryFilterButton::FilterSelected() {
    const eGameCategoryFilterType t = type;
    reportParent.with([t](RecentGameTrends& r) { r.filterCategory(t); });
}
