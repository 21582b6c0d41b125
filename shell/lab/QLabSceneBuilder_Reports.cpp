// The insight reports: the section's four report buttons and the reports, each a page over
// the section with its close button, not-ready panel and templates: recent game trends,
// recent percentile, the weekly activity summary and weekly drops and gains.
#include <array>
#include <span>
#include <string>

#include "engine/charts/LineChart.h"
#include "engine/ui/GridLayoutGroup.h"
#include "shell/lab/DropsGainsFilterButton.h"
#include "shell/lab/GameGainDropController.h"
#include "shell/lab/LineGraphGameInfoController.h"
#include "shell/lab/PercentileBarController.h"
#include "shell/lab/PercentileCategoryFilterButton.h"
#include "shell/lab/QLabBuildKit.h"
#include "shell/lab/QLabSceneBuilder.h"
#include "shell/lab/RecentGameTrends.h"
#include "shell/lab/RecentPercentile.h"
#include "shell/lab/RecentTrendCategoryFilterButton.h"
#include "shell/lab/ReportSelectorController.h"
#include "shell/lab/WeeklyActivityStreakDayController.h"
#include "shell/lab/WeeklyActivitySummary.h"
#include "shell/lab/WeeklyDropsAndGains.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/QStreakBarBuilder.h"

using namespace engine;
using namespace QLabBuildKit;

namespace {

// The reports' filters: the five categories (a filter of all would show no container).
constexpr std::span<const CategoryFilterSpec> kReportFilters = std::span(kCategoryFilters).subspan<1>();

constexpr const char* kNotEnoughGames = "Play at least five different games this week to see this report.";

// A report's page over the section, inactive, with its component T and close button.
template <class T>
T* reportPage(GameObject* section, const std::string& name, const std::string& title) {
    // The section page's back button serves as the report's close button, with its caption
    // changed. T needs a closeReportButton member. The page is switched off before the caller adds
    // its content, so everything a report builds is made under an inactive page.
    Button* close = nullptr;
    RectTransform* page = sectionPage(section, name, title, &close, "Close");
    auto* r = page->gameObject()->addComponent<T>();
    r->closeReportButton = close;
    page->gameObject()->setActive(false);
    return r;
}

// Adds the panel that tells the user why a report has nothing to show, and stores it with its
// dismiss button in the report. Call it after the report's content is made, so that the panel
// comes later among the page's children and lies over them. T must have both members.
template <class T>
void addNotReadyPanel(T* report, const char* message) {
    Button* dismiss = nullptr;
    report->reportNotReadyPanel = notReadyPanel(report->gameObject(), message, &dismiss);
    report->reportNotReadyDismissButton = dismiss;
}

// The scroll view of a report below its filters: its content is as tall as the report
// makes it; the containers sit below an introduction, one over the other.
ScrollRect* containersScroll(GameObject* page, const std::string& name, const std::string& intro, std::vector<Ref<GameObject>>& containers,
                             RectTransform** contentOut) {
    // Makes one container for each report filter, in the order in which categoryFilters() makes
    // the buttons, so that button i and container i belong to the same category. Changing one loop
    // means changing the other.
    RectTransform* content = nullptr;
    ScrollRect* s = UI::scrollView(page, name, {1080, 1000}, false, true, &content);
    // Replaces the size given above: the view now fills the page from below the filters down to
    // its lower edge.
    inset(s->rectTransform(), 0, LL::filteredListTop, 0, 0);
    paragraph(content->gameObject(), "Intro", intro, LL::bodySize, P::muted, L::sideMargin, 20, {LL::width - 20, LL::reportIntroHeight - 40});
    for (const CategoryFilterSpec& f : kReportFilters) {
        RectTransform* c = stack(content->gameObject(), std::string("Container_") + f.caption, 24);
        // All containers get the same place, directly below the introduction. With the pivot on
        // the top edge a container grows downwards, so its starting height of 10 does not matter.
        // None is hidden here.
        UI::place(c, {0.5f, 1}, {0.5f, 1}, {0, -LL::reportIntroHeight}, {LL::width, 10}, {0.5f, 1});
        containers.emplace_back(c->gameObject());
    }
    // The content is handed out because the containers do not set its height: the report needs it
    // to fit the scrolling range to the container it shows.
    if (contentOut) *contentOut = content;
    return s;
}

// The game's icon, name and short description at the top of a report's block.
void gameHeading(GameObject* block, Ref<Image>& icon, Ref<Text>& name, Ref<Text>& description, float textWidth) {
    // The references are passed in because the two templates keep these parts under different
    // member names. The texts start at 170, which is the margin of 30, the icon's 110 and another
    // 30; textWidth is the caller's, since a block may need room on its right.
    Image* i = UI::image(block, "GameIcon", P::button, nullptr, {110, 110});
    atTopLeft(i->rectTransform(), 30, 30, {110, 110});
    i->raycastTarget = false;
    icon = i;
    Text* n = fittedLabel(block, "GameName", "", 40, 28, P::ink, TextAnchor::MiddleLeft, {textWidth, 60});
    atTopLeft(n->rectTransform(), 170, 30, {textWidth, 60});
    n->setBold(true);
    n->setWrap(false);
    name = n;
    Text* d = fittedLabel(block, "GameShortDescription", "", 28, 20, P::muted, TextAnchor::UpperLeft, {textWidth, 80});
    atTopLeft(d->rectTransform(), 170, 92, {textWidth, 80});
    d->setWrap(true);
    description = d;
}

// Builds the pattern of one game's block: the heading, and below it a plot with an empty line
// chart. The report copies it for each game and fills it through the controller.
LineGraphGameInfoController* trendTemplate(GameObject* templates) {
    Image* base = card(templates, "TrendBlock", {LL::width, LL::trendBlockHeight});
    base->raycastTarget = false;
    auto* block = base->gameObject()->addComponent<LineGraphGameInfoController>();
    Image* bg = UI::panel(base->gameObject(), "BG", P::primarySoft, 36, {LL::width, LL::trendBlockHeight});
    bg->rectTransform()->stretchToParent();
    bg->raycastTarget = false;
    block->BG = bg;
    // A text width of LL::width - 200 from the start at 170 leaves 30 free on the right, the same
    // margin as on the left.
    gameHeading(base->gameObject(), block->gameIcon, block->gameName, block->gameShortDescription, LL::width - 200);
    // The panel is 40 wider and 50 higher than the chart, which keeps lines and dots near the
    // chart's border inside the panel.
    Image* plot = UI::panel(base->gameObject(), "Plot", P::card, 24, {LL::trendChartSize.x + 40, LL::trendChartSize.y + 50});
    atTop(plot->rectTransform(), 195, {LL::trendChartSize.x + 40, LL::trendChartSize.y + 50});
    plot->raycastTarget = false;
    RectTransform* chartRoot = UI::object(plot->gameObject(), "LineChart", LL::trendChartSize);
    auto* chart = chartRoot->gameObject()->addComponent<LineChart>();
    // A fixed top, not one taken from the data, so that the graphs of different games can be
    // compared by height.
    chart->yAxisMax = 1000;
    chart->lineWidth = 6;
    chart->dotSize = 18;
    // The template has no line colour of its own; the report holds the palette in graphColors.
    chart->dataColors.clear();
    chart->seriesAt(0);  // one empty series, no category labels
    // The chart is part of the block and not a separate template, so a copy of the block brings
    // its chart along.
    block->chartPrefab = chartRoot->gameObject();
    return block;
}

// Builds the pattern of one game's percentile block: the heading on the left, the number on the
// right and the bar below with a label that travels along it.
PercentileBarController* percentileTemplate(GameObject* templates) {
    Image* base = card(templates, "PercentileBlock", {LL::width, LL::percentileBarHeight});
    base->raycastTarget = false;
    auto* bar = base->gameObject()->addComponent<PercentileBarController>();
    // Local references take the heading's parts first, since the controller names its members
    // otherwise than the trend block does.
    Ref<Image> icon;
    Ref<Text> name, description;
    // The 420 held back are the 170 before the text and 250 on the right, where the number is 200
    // wide plus the card's padding.
    gameHeading(base->gameObject(), icon, name, description, LL::width - 420);
    bar->gameIcon = icon;
    bar->percentileBarGameTitle = name;
    bar->percentileBarGameShortDescription = description;
    Text* p = label(base->gameObject(), "PercentileText", "0", 64, P::ink, TextAnchor::MiddleRight, {200, 80});
    UI::place(p->rectTransform(), {1, 1}, {1, 1}, {-LL::cardPadding, -26}, {200, 80}, {1, 1});
    p->setBold(true);
    bar->percentileText = p;
    Text* unit = label(base->gameObject(), "PercentileUnit", "percentile", 24, P::muted, TextAnchor::MiddleRight, {200, 36});
    UI::place(unit->rectTransform(), {1, 1}, {1, 1}, {-LL::cardPadding, -104}, {200, 36}, {1, 1});
    // The bar is 60 shorter than the card's inner width and starts 30 further in, so it stays
    // centred. The margin gives the moving label room, as it is 90 wide and reaches 45 to either
    // side of its point.
    const Vec2 size{LL::width - 2 * LL::cardPadding - 60, 36};
    Image* track = UI::panel(base->gameObject(), "Bar", P::page, 6, size);
    atTopLeft(track->rectTransform(), LL::cardPadding + 30, 244, size);
    track->raycastTarget = false;
    Image* fill = UI::image(track->gameObject(), "PercentileBarFill", P::primary, SpriteFactory::white(), size);
    fill->rectTransform()->stretchToParent();
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    bar->percentileBarFill = fill;
    // The label that moves along the bar's top edge as the bar fills.
    Text* moving = label(track->gameObject(), "PercentileBarText", "0", 30, P::ink, TextAnchor::LowerCenter, {90, 44});
    // The anchor is the track's top left corner and the pivot the middle of the label's lower
    // edge, so adding to x slides the label along the bar with its centre on the point. The start
    // comes from the controller's own constant, which keeps the two in step.
    UI::place(moving->rectTransform(), {0, 1}, {0, 1}, PercentileBarController::kLabelOffset, {90, 44}, {0.5f, 0});
    moving->setBold(true);
    moving->setWrap(false);
    bar->percentileBarText = moving;
    return bar;
}

// Makes one button for each category in the strip. The member pointer names the field that takes
// the category, because the two button classes call it type and filterType. Each button also gets
// its report, which must therefore exist before the filters are made.
template <class Filter, class Report>
void categoryFilters(GameObject* page, Report* report, std::vector<Ref<Filter>>& buttons, eGameCategoryFilterType Filter::*value,
                     ScrollRect** strip) {
    RectTransform* row = nullptr;
    ScrollRect* s = filterStrip(page, "CategoryFilters", &row);
    for (const CategoryFilterSpec& f : kReportFilters) {
        auto* b = selectableButton<Filter>(row->gameObject(), std::string("Filter_") + f.caption, f.caption, {f.width, 84});
        b->reportParent = report;
        b->*value = f.type;
        // Memory starts selected. There is no All filter here, so exactly one button is selected
        // from the start.
        b->setAsSelected(f.type == eGameCategoryFilterType::MEMORY);
        buttons.emplace_back(b);
    }
    // The strip is handed out only on request: the trends report keeps it to scroll the filters,
    // while the percentile report passes null.
    if (strip) *strip = s;
}

// Puts the report together in the order it needs: page, filters, scroll view with its containers,
// block template and, last, the not-ready panel on top. The report gets the palette as its own
// copy and can step through it for its blocks.
RecentGameTrends* trendsReport(GameObject* section, GameObject* templates) {
    auto* r = reportPage<RecentGameTrends>(section, "RecentGameTrends", "Recent game trends");
    ScrollRect* strip = nullptr;
    categoryFilters(r->gameObject(), r, r->categoryFilterButtons, &RecentTrendCategoryFilterButton::type, &strip);
    r->filterScrollRect = strip;
    RectTransform* content = nullptr;
    r->reportScrollRect = containersScroll(r->gameObject(), "TrendsScroll",
                                           "Your scores of this week, game by game, in the order you played. A week begins on Sunday.",
                                           r->graphContainers, &content);
    r->scrollContent = content;
    r->graphColors.assign(QLabLayout::graphColours.begin(), QLabLayout::graphColours.end());
    r->lineChartContainerPrefab = trendTemplate(templates);
    addNotReadyPanel(r, kNotEnoughGames);
    return r;
}

// Built like the trends report, but neither the filter strip nor the scroll view is kept: this
// report holds only the content and the containers.
RecentPercentile* percentileReport(GameObject* section, GameObject* templates) {
    auto* r = reportPage<RecentPercentile>(section, "RecentPercentile", "Recent percentile");
    categoryFilters(r->gameObject(), r, r->categoryFilterButtons, &PercentileCategoryFilterButton::filterType, nullptr);
    RectTransform* content = nullptr;
    containersScroll(r->gameObject(), "PercentileScroll",
                     "How your mean score of this week compares with the scores of all players, game by game.",
                     r->percentileContainers, &content);
    r->scrollContent = content;
    r->graphColors.assign(QLabLayout::graphColours.begin(), QLabLayout::graphColours.end());
    r->percentileBarPrefab = percentileTemplate(templates);
    addNotReadyPanel(r, kNotEnoughGames);
    return r;
}

// Builds one day's circle. The x given is its centre, because the pivot is the middle of the top
// edge. The index must be a valid position in the weekday labels, which the caller's seven days
// keep.
WeeklyActivityStreakDayController* summaryDay(GameObject* parent, size_t i, float x) {
    const float d = LL::dayCircleSize;
    RectTransform* root = UI::object(parent, "SummaryDay" + std::to_string(i), {d, d});
    UI::place(root, {0, 1}, {0, 1}, {x, -115}, {d, d}, {0.5f, 1});
    auto* day = root->gameObject()->addComponent<WeeklyActivityStreakDayController>();
    // The colours are stored by the enum's values and not by position, so the table stays right if
    // the enum is put in another order.
    day->colors[static_cast<size_t>(WeeklyActivityStreakDayController::eColors::PURPLE)] = QLabLayout::summaryGoalDay;
    day->colors[static_cast<size_t>(WeeklyActivityStreakDayController::eColors::GREY)] = QLabLayout::summaryPlayedDay;
    // A thin ring stays visible as the outline of a day on which the fill is still at zero.
    Image* track = UI::image(root->gameObject(), "Track", QLabLayout::summaryPlayedDay, SpriteFactory::ring(220, 16), {d, d});
    track->rectTransform()->stretchToParent();
    track->raycastTarget = false;
    Image* fill = UI::image(root->gameObject(), "CircleFill", QLabLayout::summaryPlayedDay, SpriteFactory::circle(220), {d, d});
    fill->rectTransform()->stretchToParent();
    fill->setType(ImageType::Filled);
    // The disc opens clockwise like a clock face as the amount rises: 0.25 shows a quarter and 1
    // the full circle.
    fill->setFillMethod(FillMethod::Radial360);
    fill->setFillOrigin(2);
    fill->setFillClockwise(true);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    day->circleFill = fill;
    // The labels come from the streak bar, so both views name the days in the same order, and
    // days[i] must be filled in that order.
    Text* t = label(root->gameObject(), "DayText", QStreakBarBuilder::kWeekdayLabels[i], 28, P::muted, TextAnchor::MiddleCenter, {d, d});
    t->setBold(true);
    day->dayText = t;
    return day;
}

// Builds the week's circles, the totals, the earned badges and the template of a badge entry.
// Unlike the other three reports it has no not-ready panel: with nothing to show, the zero circles
// and the text in place of the badges remain.
WeeklyActivitySummary* summaryReport(GameObject* section, GameObject* templates) {
    auto* r = reportPage<WeeklyActivitySummary>(section, "WeeklyActivitySummary", "Weekly activity summary");
    RectTransform* content = nullptr;
    verticalList(r->gameObject(), "SummaryList", LL::listTop, 30, &content);
    GameObject* list = content->gameObject();

    Image* week = titledCard(list, "SummaryWeek", "This week", 270);
    // Seven equal columns with a circle in the middle of each: day i = 3 is centred at 3.5
    // columns, the middle of the card.
    const float column = (LL::width - 2 * LL::cardPadding) / 7;
    for (size_t i = 0; i < 7; ++i) r->days[i] = summaryDay(week->gameObject(), i, LL::cardPadding + column * (static_cast<float>(i) + 0.5f));

    Image* totals = titledCard(list, "SummaryLastSevenDays", "The last seven days", 330);
    r->weeklyGamesCountText = numberTile(totals->gameObject(), "Games", "Games played", LL::cardPadding, 110, LL::tileSize);
    r->weeklyTimeSpentText =
        numberTile(totals->gameObject(), "Minutes", "Minutes spent", LL::width - LL::cardPadding - LL::tileSize.x, 110, LL::tileSize);

    // The badges of the week: a card as tall as its grid.
    RectTransform* badges = stack(list, "SummaryBadges", 10);
    // The stack brings its own vertical layout, which is fetched here to add the padding and is
    // used without a test, so stack() has to keep adding one. The padding holds the texts and the
    // grid off the card's edges.
    auto* padded = badges->gameObject()->getComponent<VerticalLayoutGroup>();
    padded->padding = {static_cast<int>(LL::cardPadding), static_cast<int>(LL::cardPadding), 30, 30};
    Image* bg = UI::panel(badges->gameObject(), "Background", P::card, 36, {LL::width, 100});
    bg->rectTransform()->stretchToParent();
    // Without this the layout would treat the background as the first row, push the title down and
    // undo the stretching. Ignored by the layout, it covers the whole card however tall the grid
    // becomes. It is made first, so it lies behind the rest.
    bg->gameObject()->addComponent<LayoutElement>()->ignoreLayout = true;
    bg->raycastTarget = false;
    Text* title = label(badges->gameObject(), "CardTitle", "Badges earned this week", LL::cardTitleSize, P::ink, TextAnchor::MiddleLeft,
                        {LL::width - 80, 64});
    title->setBold(true);
    Text* hint = label(badges->gameObject(), "Hint", "The badges you earned in the last seven days.", LL::captionSize, P::muted,
                       TextAnchor::MiddleLeft, {LL::width - 80, 50});
    hint->setWrap(false);
    RectTransform* grid = UI::object(badges->gameObject(), "EarnedBadges", {LL::width - 80, 10});
    auto* cells = grid->gameObject()->addComponent<GridLayoutGroup>();
    cells->cellSize = {290, 300};
    cells->spacing = {10, 10};
    // The grid's starting height of 10 is replaced by the height its rows need: two rows take 2 *
    // 300 + 10 = 610. The card around it grows from that.
    grid->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    r->earnedBadgesParent = grid;
    // In the grid's place while the week has no badge.
    Text* none = label(badges->gameObject(), "NoBadgesText", "No badges earned this week yet.", LL::bodySize,
                       P::muted, TextAnchor::MiddleCenter, {LL::width - 80, 140});
    none->gameObject()->setActive(false);
    r->noBadgesText = none;

    // The workouts panel's text: kept, not shown.
    Text* workouts = label(list, "WorkoutInfoText", "", LL::bodySize, P::ink, TextAnchor::UpperLeft, {LL::width, 10});
    workouts->gameObject()->setActive(false);
    r->workoutInfoText = workouts;

    // The template of a badge of the week: its icon and name.
    RectTransform* entry = UI::object(templates, "SummaryBadge", {290, 300});
    // The controller is the one of the badge detail page, but only the icon and the name are set
    // here. Code that fills these entries must allow for the other references being empty.
    auto* detail = entry->gameObject()->addComponent<BadgeDetailPrefabController>();
    Image* icon = UI::image(entry->gameObject(), "BadgeIcon", Color::white(), nullptr, {180, 180});
    atTop(icon->rectTransform(), 10, {180, 180});
    icon->setPreserveAspect(true);
    icon->raycastTarget = false;
    detail->badgeIcon = icon;
    Text* name = fittedLabel(entry->gameObject(), "BadgeNameText", "", 28, 20, P::ink, TextAnchor::UpperCenter, {270, 96});
    atTop(name->rectTransform(), 200, {270, 96});
    name->setWrap(true);
    detail->badgeNameText = name;
    r->badgePrefab = detail;
    return r;
}

// Builds the pattern of a row for both lists. From left to right: index, icon, name over category,
// percentage and arrow. What tells a gain from a drop, the colour and the arrow's direction, is
// set on the copy.
GameGainDropController* gainDropTemplate(GameObject* templates) {
    Image* base = card(templates, "GainDropRow", {LL::width, LL::gainDropRowHeight});
    base->raycastTarget = false;
    auto* row = base->gameObject()->addComponent<GameGainDropController>();
    // The gain's colour comes first and the drop's second, the same order as the lists and filters
    // in dropsGainsReport().
    row->colors = {QLabLayout::gainColour, QLabLayout::dropColour};
    Text* index = label(base->gameObject(), "IndexText", "1.", 40, P::ink, TextAnchor::MiddleLeft, {80, 80});
    UI::place(index->rectTransform(), {0, 0.5f}, {0, 0.5f}, {30, 0}, {80, 80}, {0, 0.5f});
    index->setBold(true);
    row->indexText = index;
    Image* icon = UI::image(base->gameObject(), "GameIcon", P::button, nullptr, {110, 110});
    UI::place(icon->rectTransform(), {0, 0.5f}, {0, 0.5f}, {110, 0}, {110, 110}, {0, 0.5f});
    icon->raycastTarget = false;
    row->gameIcon = icon;
    Text* name = fittedLabel(base->gameObject(), "GameNameText", "", 38, 26, P::ink, TextAnchor::MiddleLeft, {440, 60});
    // Starts 30 after the icon, which runs from 110 to 220.
    atTopLeft(name->rectTransform(), 250, 28, {440, 60});
    name->setBold(true);
    name->setWrap(false);
    row->gameNameText = name;
    Text* category = label(base->gameObject(), "GameCategoryText", "", 28, P::muted, TextAnchor::MiddleLeft, {440, 50});
    atTopLeft(category->rectTransform(), 250, 92, {440, 50});
    row->gameCategoryText = category;
    Text* percent = label(base->gameObject(), "PercentChangeText", "", 44, P::ink, TextAnchor::MiddleRight, {200, 70});
    // Ends 110 from the right edge. The arrow is centred at 58 and 56 wide, so it covers 30 to 86
    // and leaves a gap of 24.
    UI::place(percent->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-110, 0}, {200, 70}, {1, 0.5f});
    percent->setBold(true);
    row->percentChangeText = percent;
    // Points down as made; a gain turns it half round about its x axis.
    Image* arrow = UI::image(base->gameObject(), "ArrowImage", P::ink, SpriteFactory::polygon(96, 3, 180), {56, 56});
    // The pivot is the centre, unlike that of the other parts, so that turning the arrow over
    // leaves it in place. With a pivot on an edge it would swing out of line.
    UI::place(arrow->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-58, 0}, {56, 56}, {0.5f, 0.5f});
    arrow->raycastTarget = false;
    row->arrowImage = arrow;
    return row;
}

// Builds both lists and their buttons in one loop, where 0 is gains and 1 is drops. Captions,
// introductions, parents, scroll views and buttons all follow this order, so an entry must not be
// moved in one of them alone.
WeeklyDropsAndGains* dropsGainsReport(GameObject* section, GameObject* templates) {
    auto* r = reportPage<WeeklyDropsAndGains>(section, "WeeklyDropsAndGains", "Weekly drops and gains");
    const char* captions[2] = {"Gains", "Drops"};
    const char* intros[2] = {"Games whose mean score of the last seven days is above that of the week before.",
                             "Games whose mean score of the last seven days is not above that of the week before."};
    // Pointers to the report's two members, so that the loop can fill gainParent and dropParent by
    // index.
    std::array<Ref<RectTransform>*, 2> parents{&r->gainParent, &r->dropParent};
    for (size_t i = 0; i < 2; ++i) {
        RectTransform* content = nullptr;
        ScrollRect* list = verticalList(r->gameObject(), std::string(captions[i]) + "List", LL::filteredListTop, 20, &content);
        Text* intro = label(content->gameObject(), "Intro", intros[i], LL::captionSize, P::muted, TextAnchor::MiddleLeft, {LL::width, 90});
        intro->setWrap(true);
        r->scrollParents[i] = list;
        // The rows go below the introduction.
        RectTransform* rows = stack(content->gameObject(), "Rows", 20);
        *parents[i] = rows;
        // Only the gains are shown at first. This must agree with the button selected at the end
        // of the loop, or the marked filter and the visible list would differ.
        list->gameObject()->setActive(i == 0);

        auto* b = selectableButton<DropsGainsFilterButton>(r->gameObject(), std::string("DropsGainsFilter_") + captions[i], captions[i],
                                                           LL::panelButtonSize, 38);
        // The first button starts at 40 and the second ends at 40 + LL::width, so the pair spans a
        // list's width with the free space between them.
        UI::place(RectTransform::of(b->gameObject()), {0, 1}, {0, 1},
                  {40 + static_cast<float>(i) * (LL::width - LL::panelButtonSize.x), -LL::filterTop}, LL::panelButtonSize,
                  {0, 1});
        // Each button knows the list it stands for, so a choice needs no index to find the panel
        // to show.
        b->panelParent = list->gameObject();
        b->reportParent = r;
        b->setAsSelected(i == 0);
        r->filterButtons.emplace_back(b);
    }
    r->gainDropPrefab = gainDropTemplate(templates);
    addNotReadyPanel(r, "Play at least five games both this week and the week before to compare them.");
    return r;
}

} // namespace

// Builds the menu first and the four reports after it, all under the section's page, then links
// each menu card to its report. The manager receives only the selectors, since each of them holds
// its report.
void QLabSceneBuilder::buildReports(QLabManager& m, GameObject* parent, GameObject* templates) {
    Button* back = nullptr;
    RectTransform* page = sectionPage(parent, "InsightReportsParent", "Insight reports", &back);
    m.InsightReportsParent = page->gameObject();
    m.insightReportGoBackButton = back;
    RectTransform* content = nullptr;
    verticalList(page->gameObject(), "ReportSelectors", LL::listTop, 30, &content);

    // One card of the menu with the report it opens. The texts are literals and the report belongs
    // to the scene, so an entry owns nothing and may go when the method ends.
    struct Entry {
        const char* name;
        const char* title;
        const char* subtitle;
        const char* icon;
        GameObject* report;
    };
    // Filling this table is what builds the reports. The elements of a braced list are evaluated
    // in order, so the pages and their templates are made from top to bottom as written.
    const Entry entries[] = {
        {"RecentTrendsButton", "Recent game trends", "This week's scores of every game you played", "arrow",
         trendsReport(page->gameObject(), templates)->gameObject()},
        {"RecentPercentileButton", "Recent percentile", "How this week's scores compare with all players", "star",
         percentileReport(page->gameObject(), templates)->gameObject()},
        {"WeeklySummaryButton", "Weekly activity summary", "Your days, games, minutes and badges of the week", "heart",
         summaryReport(page->gameObject(), templates)->gameObject()},
        {"DropsGainsButton", "Weekly drops and gains", "Where you improved on last week, and where not", "play",
         dropsGainsReport(page->gameObject(), templates)->gameObject()},
    };
    // The bound must match the number of entries, and the palette needs a colour for each of them,
    // as the card takes its colour by the same index.
    for (size_t i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        Button* b = menuCard(content->gameObject(), e.name, e.title, e.subtitle, e.icon, QLabLayout::graphColours[i], LL::reportCardHeight);
        // The selector sits on the card's own object and holds both ends of the link: the button
        // that is pressed and the page to open.
        auto* selector = b->gameObject()->addComponent<ReportSelectorController>();
        selector->button = b;
        selector->reportParent = e.report;
        m.reportSelectors.emplace_back(selector);
        // The reports lie over the buttons.
        e.report->setSiblingIndex(static_cast<int>(e.report->parent()->children().size()));
    }
}
