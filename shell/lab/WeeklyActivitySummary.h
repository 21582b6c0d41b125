#pragma once
// The weekly activity summary: this week's day circles as the Home view's streak bar shows
// them, the games played and minutes spent in the last seven days (server clock), and the
// badges earned in the last week. The workouts of the last seven days make a sentence that
// the report keeps without showing it.
#include <array>
#include <cstdint>
#include <string>

#include "core/kit/KitDateTime.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/lab/LabReport.h"

class BadgeDetailPrefabController;
class WeeklyActivityStreakDayController;

class WeeklyActivitySummary : public LabReport {
public:
    static constexpr int64_t kBadgeWindowMs = 604799000;  // a week less one second

    std::array<engine::Ref<WeeklyActivityStreakDayController>, 7> days;  // Sunday 0 ... Saturday 6
    engine::Ref<engine::Text> weeklyGamesCountText, weeklyTimeSpentText;
    engine::Ref<engine::RectTransform> earnedBadgesParent;
    engine::Ref<engine::Text> noBadgesText;  // shown instead of the grid when a fill finds no badge of the week
    engine::Ref<BadgeDetailPrefabController> badgePrefab;
    engine::Ref<engine::Text> workoutInfoText;  // not written by the report
    // The workouts sentence of the last fill.
    std::string workoutsSentence;

    // Fills afresh each time the report shows.
    void onEnable() override;

    void FillStreakPanel();
    // The two panels that wait for the server's time (callers do not wait).
    void FillWeeklyActivityPanel();
    void FillBadgesEarnedPanel();
    void FillWorkoutsPlayedPanel();
    static Kit::KitDateTime::Date calculateDate(int64_t epochMs);

private:
    engine::Task<void> weeklyActivityAsync(unsigned fill);
    engine::Task<void> badgesEarnedAsync(unsigned fill);
    // The showing each fill belongs to: a fill of an earlier showing that lands late is
    // dropped, so that a report shown again holds one set of rows.
    unsigned fill_ = 0;
};
