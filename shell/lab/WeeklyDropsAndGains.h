#pragma once
// The weekly drops-and-gains report: for every game, the mean score of the last seven days
// against the mean of the seven days before (device clock), listed as a gain or a drop in
// one of two lists behind two switches. Four comparable games or fewer show the not-ready
// panel.
#include <array>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/lab/LabReport.h"

class DropsGainsFilterButton;
class GameGainDropController;

class WeeklyDropsAndGains : public LabReport {
public:
    static constexpr int kTooFewRows = 4;

    engine::Ref<GameGainDropController> gainDropPrefab;
    engine::Ref<engine::RectTransform> gainParent, dropParent;
    std::array<engine::Ref<engine::ScrollRect>, 2> scrollParents;  // 0 gains, 1 drops
    std::vector<engine::Ref<DropsGainsFilterButton>> filterButtons;

    // Fills afresh each time the report shows.
    void onEnable() override;

    void CalculateAveragesAndComparisons();
    void CleanCreatedObjects() { ClearCreatedObjects(); }
    // Shows the selector's list and selects it.
    void ControlScrollPanels(DropsGainsFilterButton* selector);

private:
    engine::Routine ResetScrollViews();
};
