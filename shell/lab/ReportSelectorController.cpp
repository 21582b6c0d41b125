/*
 * Connects the button's click to showing the report's object.
 */
#include "shell/lab/ReportSelectorController.h"

void ReportSelectorController::awake() {
    engine::Button* b = button.get();
    if (!b || wired_) return;
    // Keeps a repeated awake from adding a second click handler.
    wired_ = true;
    engine::Ref<ReportSelectorController> self(this);
    b->onClick.add(this, [self] { self.with([](ReportSelectorController& r) { r.OnReportSelected(); }); });
}

void ReportSelectorController::OnReportSelected() {
    if (engine::GameObject* report = reportParent.get()) report->setActive(true);
}
