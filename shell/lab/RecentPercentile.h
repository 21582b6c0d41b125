#pragma once
// The recent-percentile report: one bar per game of the score history with the percentile
// of this week's mean score (device clock, UTC, weeks from Sunday) against all players, in
// the container of the game's main category, with a category filter. Fewer than five bars
// show the not-ready panel.
#include <cstdint>
#include <vector>

#include "core/models/eGameCategoryFilterType.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "shell/lab/LabReport.h"

class PercentileBarController;
class PercentileCategoryFilterButton;

class RecentPercentile : public LabReport {
public:
    static constexpr int kEnoughGames = 5;
    static constexpr float kContentExtra = 600;  // below the tallest container

    engine::Ref<PercentileBarController> percentileBarPrefab;
    std::vector<engine::Ref<engine::GameObject>> percentileContainers;  // index = main category
    std::vector<engine::Ref<PercentileCategoryFilterButton>> categoryFilterButtons;
    engine::Ref<engine::RectTransform> scrollContent;
    std::vector<engine::Color> graphColors;

    // Fills afresh each time the report shows, and lays it out at the frame's end.
    void onEnable() override;

    void FillPercentiles();
    void filterCategory(eGameCategoryFilterType filterType);
    // The whole mean of the scores (the sum over the count, truncated); 0 for none.
    static int32_t CalculateAverage(const std::vector<int32_t>& scores);

private:
    engine::Routine calculateScrollHeight();
};
