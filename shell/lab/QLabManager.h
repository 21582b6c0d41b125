#pragma once
// QLabManager: the Lab, the shell's statistics tab. Its main menu opens five sections (game
// statistics, activity statistics, performance statistics, badges, insight reports); every
// opening first reads all the data afresh (prepareData) and then shows the section.
//
// Reached through QManagers::QLAB and QLabManager::inst. The Lab's scene builder
// (QLabSceneBuilder) makes the sections and sets the fields; the manager wires the buttons
// when it starts. The operations are split by section: QLabManager.cpp (life, the menu,
// the activity statistics), _Performance (the charts), _GameStats (the game selectors and
// card), _Badges (the badge families, groups and detail view). The insight reports are
// objects of their own (RecentGameTrends, RecentPercentile, WeeklyActivitySummary,
// WeeklyDropsAndGains) that fill themselves when shown.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kit/KitDateTime.h"
#include "core/models/GameModel.h"
#include "engine/charts/GaugeChart.h"
#include "engine/charts/LineGraph.h"
#include "engine/charts/PieChart.h"
#include "engine/charts/RadarChart.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedCarousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

class BadgeDetailPrefabController;
class BadgeGroupSelectorController;
class BadgeSelector;
class GameStatSelectorController;
class LabActivityPanelController;
class QPSFilterButton;
class ReportSelectorController;
class StreakDayController;

class QLabManager : public engine::Component {
public:
    template <class T>
    using R = engine::Ref<T>;
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    static inline R<QLabManager> inst;

    static constexpr const char* kCalorieMessage =
        "Did you know that your brain burns calories while your thinking? You spent {0} minutes in Quorvel and burned approximately {1} calories!";
    static constexpr double kCaloriesPerMinute = 3.5;
    static constexpr int64_t kDayMs = 86400000;
    static constexpr int kFourWeeksDays = 30;
    static constexpr float kMonthDays = 30;
    static constexpr float kQpsMax = 1000;
    static constexpr float kScrollTopSeconds = 1;
    // The setting of the separator of "dd/MM/yyyy" dates, and its value without one.
    static constexpr const char* kDateSeparatorSetting = "dateSeparator";
    static constexpr const char* kDefaultDateSeparator = "/";

    // ---- main menu ----
    R<engine::Button> GameStatsButton, ActivityStatsButton, PerformanceStatsButton, BadgesButton, InsightReportsButton;
    R<engine::GameObject> GameStatsParent, ActivityStatsParent, PerformanceStatsParent, BadgesParent, InsightReportsParent;
    Refs<engine::GameObject> LabParents;
    R<engine::Button> gameStatsGoBackButton, activityStatsGoBackButton, performanceStatsGoBackButton, badgeGoBackButton,
        insightReportGoBackButton;
    // The insight reports' selectors, in their order (trends, percentile, summary, drops
    // and gains).
    Refs<ReportSelectorController> reportSelectors;

    // ---- activity statistics ----
    R<engine::Text> activityStatsNameText;            // the greeting
    R<engine::Text> activityStatsPlayTimeDynamicText;  // the favourite-category sentence
    R<engine::PieChart> pieChart;
    R<engine::GameObject> pieChartEmptyBlocker;
    R<engine::Text> totalWorkoutsCountText, totalGamesCountText, totalTimeSpentText;
    R<engine::Text> brainPanelMessageText;  // the calorie message
    std::array<R<engine::GameObject>, 2> activityStatPanels;  // 0 all time, 1 last four weeks
    std::array<R<LabActivityPanelController>, 2> activityStatPanelControlButtons;
    R<engine::Text> lastFourWeeksWorkoutsCountText, lastFourWeeksGamesCountText, lastFourWeeksTimeSpentText;
    std::array<R<StreakDayController>, 7> days;  // Sunday 0 ... Saturday 6
    R<engine::Image> monthlyFill;
    R<engine::Text> monthlyActiveDayText;

    // ---- performance charts ----
    R<engine::RadarChart> radarChart;
    std::array<R<engine::GaugeChart>, 5> mainQPSSolidGaugeCharts;  // index = main category
    Refs<engine::GaugeChart> subQPSSolidGaugeCharts;               // index = sub-category
    std::array<R<engine::LineGraph>, 5> lineChartDataFeeds;       // index = main category
    Refs<engine::LineGraph> lineChartPointers;
    std::array<R<engine::GameObject>, 5> emptyGraphBlockers;  // index = main category
    Refs<QPSFilterButton> qpsFilterButtons;
    Refs<engine::GameObject> performanceStatContainers;  // one per filter button
    R<engine::ScrollRect> performanceScrollRect;
    R<engine::GameObject> performanceStatsQPSInfoPanel;

    // ---- game statistics ----
    R<GameStatSelectorController> gameStatSelector;  // the template
    R<engine::RectTransform> gameSelectorParentTransform;
    Refs<GameStatSelectorController> gameStatCreatedStatSelectors;
    bool isGameSelectorsCreated = false;
    R<engine::GameObject> GameCardContainer;
    R<engine::ScrollRect> gameCardScrollRect;
    R<engine::Button> GameCardCloseButton;
    R<engine::Text> gameNameText, gameDescriptionText, gameMainCategoryText;
    R<engine::Image> gameInfoViewImage;
    R<engine::Text> totalPlaysCountDynamicText, totalTimeDynamicText, bestScoreDynamicText;
    R<engine::Text> bestStatDynamicDescriptionText, bestStatDynamicText;
    R<engine::Text> percentileText, percentileBarText;
    R<engine::Image> percentileBarFill;
    std::array<R<engine::Text>, 3> topScoreTexts, topScoreDateTexts;
    // The separator of the "dd/MM/yyyy" dates (the setting, read when the manager wakes).
    std::string dateSeparator = kDefaultDateSeparator;

    // ---- badges ----
    R<engine::GameObject> badgeDetailParent;
    R<engine::PagedCarousel> badgeDetailScrollSnap;
    R<BadgeDetailPrefabController> badgeDetailPrefab;
    R<engine::ToggleGroup> badgePaginationParent;
    R<engine::Toggle> badgePaginationPrefab;
    Refs<BadgeDetailPrefabController> createdBadgeDetails;
    Refs<engine::Toggle> createdPagination;
    Refs<BadgeGroupSelectorController> badgeGroupSelectorControllers;

    // ---- life ----
    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- the menu ----
    // prepareData(), then shows or hides the section.
    void activateLabMenu(engine::GameObject* go, bool isActive);
    // Reads every section's data afresh, in this order: the game selectors, the totals, the
    // pie, the radar, the monthly and sub-category gauges, the history graphs, the day
    // circles, a badge check pass and the badge groups' counts.
    void prepareData();
    // Every section closed: the Lab shows its main menu.
    void gotoLabMainMenu();
    // The order prepareData ran its steps in last (for tests).
    const std::vector<std::string>& lastPreparation() const { return preparation_; }

    // ---- activity statistics ----
    // The totals: the all-time texts at once, the four-week texts once the server time
    // has come (callers do not wait).
    void fillForm();
    void getPieCharData();
    void fillStreak();
    void onChangeActivityStat(int32_t index);
    void onActivityStatsSetReminderButtonClicked();
    void onActivityStatsEditGoalButtonClicked();
    void onActivityStatsShareButtonClicked();
    // Server milliseconds as the device's local date and time.
    static Kit::KitDateTime::Date calculateDate(int64_t epochMs);
    // The plays of the play-time list less than a window old at the server's now (in local
    // dates), and their minutes. An entry without a readable time counts as 1970; one
    // without a readable length as a play of 0 minutes.
    struct RecentPlays {
        int64_t games = 0;
        double minutes = 0;
    };
    static RecentPlays recentPlays(int64_t serverNowMs, int64_t windowMs);

    // ---- performance charts ----
    void getRadarChartData();
    void getMonthlyGaugeChartData();
    void getSubQPSGaugeChartData();
    void getSubQPSLineChartData();
    void onQpsFilterButtonClicked(int32_t index);
    void OnQPSInfoButtonClicked();
    void checkScrollState();

    // ---- game statistics ----
    void generateGameSelectors();
    void calculateLastPlayedDate(GameStatSelectorController* selector);
    // Fills and opens the game card of a catalogue entry.
    void openGameCard(const GameModel& model);
    void LoadGameInfoImageAddressable(const GameModel& model);
    void fillHighScoreTexts(const std::array<int32_t, 3>& highScores);
    void fillDateTexts(const std::array<int64_t, 3>& highScoreDates);

    // ---- badges ----
    void SetBadgeGroupCompletedTexts();
    void SetBadgeDetails(BadgeSelector* selector);
    void ClearDetails();
    void ControlBadgeDetails(bool isOn);
    void OnBadgeDetailPanelPlayGameButtonClicked();

private:
    // Start steps.
    void registerLabMainMenuButtons();
    void registerMainTabsCloseButtons();
    void registerGameCardCloseButton();
    void registerQPSScrollState();
    void registerBadgeDetailPagination();

    engine::Task<void> fillFormAsync();
    // The dot of the detail carousel's page shows on.
    void showPageDot(int page);

    std::vector<std::string> preparation_;
    bool started_ = false;
};
