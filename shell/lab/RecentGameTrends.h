#pragma once
// The recent-trends report: one small line chart per game of this week's scores (device
// clock, UTC, weeks from Sunday), in the container of the game's main category, with a
// category filter. Fewer than five charts show the not-ready panel.
#include <vector>

#include "core/models/eGameCategoryFilterType.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/lab/LabReport.h"

class LineGraphGameInfoController;
class RecentTrendCategoryFilterButton;

class RecentGameTrends : public LabReport {
public:
    static constexpr int kEnoughGames = 5;
    static constexpr float kContentExtra = 600;  // below the tallest container

    engine::Ref<LineGraphGameInfoController> lineChartContainerPrefab;
    std::vector<engine::Ref<engine::GameObject>> graphContainers;  // index = main category
    std::vector<engine::Ref<RecentTrendCategoryFilterButton>> categoryFilterButtons;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::ScrollRect> filterScrollRect, reportScrollRect;
    std::vector<engine::Color> graphColors;

    // Fills afresh each time the report shows, and lays it out at the frame's end.
    void onEnable() override;
    void onDisable() override;

    void FillLastGameScores();
    void filterCategory(eGameCategoryFilterType filterType);

private:
    engine::Routine calculateScrollHeight();
};
