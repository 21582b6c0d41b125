/*
 * Passes a press to the report with this button as the argument.
 */
#include "shell/lab/DropsGainsFilterButton.h"

#include "shell/lab/WeeklyDropsAndGains.h"

void DropsGainsFilterButton::FilterSelected() {
    reportParent.with([this](WeeklyDropsAndGains& r) { r.ControlScrollPanels(this); });
}
