#pragma once
// A button of the insight-reports section: it opens its report.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class ReportSelectorController : public engine::Component {
public:
    engine::Ref<engine::GameObject> reportParent;  // the report's object
    engine::Ref<engine::Button> button;

    void awake() override;
    // Shows the report (which fills itself as it shows).
    void OnReportSelected();

private:
    bool wired_ = false;
};
