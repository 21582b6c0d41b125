// The performance charts: the filter strip (All, then the five categories in the order of
// their analytics values), the info button and panel, and one container per filter: the
// radar and the monthly gauges for All, a category's history graph and skill gauges for
// each category.
#include <array>
#include <string>
#include <vector>

#include "core/models/AnalyticsEnums.h"
#include "core/models/eGameSubCategory.h"
#include "core/texts/QTexts.h"
#include "shell/lab/QLabBuildKit.h"
#include "shell/lab/QLabSceneBuilder.h"
#include "shell/lab/QPSFilterButton.h"

using namespace engine;
using namespace QLabBuildKit;
using PerfEvent = eFirePerformanceStatsBaseEventType;

namespace {

// One row of the filter table. It drives both the button and the container, and its category is
// the index into the colours, titles, skills and chart arrays.
struct QpsFilter {
    PerfEvent value;   // the filter's index and event value
    int category;      // eGameMainCategory; -1 for all
    const char* caption;
    float width;
};

// Each position sends the analytics name of its own category.
constexpr std::array<QpsFilter, 6> kFilters{{
    {PerfEvent::PERFORMANCE_STATS_FILTER_ALL, -1, "All", 130},
    {PerfEvent::PERFORMANCE_STATS_FILTER_PROBLEMSOLVING, 2, "Problem Solving", 350},
    {PerfEvent::PERFORMANCE_STATS_FILTER_MEMORY, 0, "Memory", 210},
    {PerfEvent::PERFORMANCE_STATS_FILTER_COORDINATION, 4, "Coordination", 280},
    {PerfEvent::PERFORMANCE_STATS_FILTER_ATTENTION, 1, "Attention", 230},
    {PerfEvent::PERFORMANCE_STATS_FILTER_PERCEPTION, 3, "Perception", 250},
}};
// Runs while compiling. It holds only if the enum's filter values start at 0 and rise by one in
// the table's order; a negative value would turn into a huge unsigned number and fail too.
constexpr bool filtersInValueOrder() {
    for (size_t i = 0; i < kFilters.size(); ++i)
        if (static_cast<size_t>(kFilters[i].value) != i) return false;
    return true;
}
// The buttons carry the event value as their index, while the containers are appended in table
// order. If the two orders parted, a button would point at another category's container, so the
// build stops instead.
static_assert(filtersInValueOrder(), "a filter's position is its event value");

// The skills (sub-categories) shown under each main category.
const std::array<std::vector<eGameSubCategory>, 5>& skillsOf() {
    using S = eGameSubCategory;
    // Indexed by main category and not by filter position: entry 0 is for Memory, although Memory
    // is the third filter. Within an entry the order is the order of the gauges on the card.
    static const std::array<std::vector<eGameSubCategory>, 5> skills{{
        {S::VISUALSHORTTERMMEMORY, S::NAMING, S::WORKINGMEMORY, S::SHORTTIMEMEMORY, S::NONVERVALMEMORY, S::PHONOLOGICALSHORTTERMMEMORY,
         S::CONTEXTUALMEMORY},
        {S::FOCUSEDATTENTION, S::DIVIEDATTENTION, S::INHIBITION, S::UPDATING, S::PROCESSINGSPEED},
        {S::PLANNING, S::SHIFTING, S::ESTIMATION, S::REALIZATION},
        {S::VISUALPERCEPTION, S::SPATIALPERCEPTION, S::VISUALSCANNING, S::SELECTIVEPERCEPTION},
        {S::RESPONSETIME, S::HANDEYECOORDINATION},
    }};
    return skills;
}

// The text and the radar's subtitle both name 1000 as the top score, while the charts scale by
// QLabManager::kQpsMax. Change them together.
constexpr const char* kInfoText =
    "Your performance score runs from 0 to 1000 in each of the five categories. After every game the score of the game's "
    "category takes in your new result: it is the average of all your plays there. The monthly gauges compare the latest month "
    "with the one before, and the skill gauges show how many of the possible points you have collected in each skill.";

// The common base of the monthly and the skill gauges: both axes end at the same maximum, and one
// colour stands for one series. A caller that needs a second series replaces the colours
// afterwards, as allContainer() does. No data is set here.
GaugeChart* gauge(GameObject* parent, const std::string& name, float size, Color colour) {
    RectTransform* rt = UI::object(parent, name, {size, size});
    auto* g = rt->gameObject()->addComponent<GaugeChart>();
    g->dataColors = {colour};
    g->setXAxisMax(QLabManager::kQpsMax);
    g->setYAxisMax(QLabManager::kQpsMax);
    g->titleFontSize = 50;
    g->labelFontSize = 24;
    g->labelColor = P::ink;
    g->bandWidth = 0.16f;
    return g;
}

// Builds the container of the All filter: the radar, then the monthly gauges. It only creates the
// charts and hands them to the manager; the values come later.
void allContainer(QLabManager& m, GameObject* container) {
    Image* radarCard = titledCard(container, "RadarCard", "Skill profile", LL::radarCardHeight);
    paragraph(radarCard->gameObject(), "Subtitle", "Your average performance score in each category, from 0 to 1000.", LL::captionSize,
              P::muted, LL::cardPadding, 96, {LL::width - 2 * LL::cardPadding, 50});
    RectTransform* radarRoot = UI::object(radarCard->gameObject(), "RadarChart", LL::radarSize);
    atTop(radarRoot, 150, LL::radarSize);
    auto* radar = radarRoot->gameObject()->addComponent<RadarChart>();
    radar->yAxisMax = QLabManager::kQpsMax;
    radar->dataColors = {P::primary};
    radar->labelFontSize = 32;
    radar->labelColor = P::ink;
    m.radarChart = radar;

    // Five gauges in three columns need two rows. The card's height depends on this number and
    // must grow with it if gauges are added.
    const float rows = 2;
    Image* monthly = titledCard(container, "MonthlyCard", "Monthly progress", 150 + rows * LL::gaugeCellHeight + 20);
    paragraph(monthly->gameObject(), "Legend", "Outer ring: the month before. Inner ring and number: the latest month.", LL::captionSize,
              P::muted, LL::cardPadding, 96, {LL::width - 2 * LL::cardPadding, 50});
    const float column = (LL::width - 2 * LL::cardPadding) / 3;
    for (size_t i = 0; i < 5; ++i) {
        // Three in the first row, two centred in the second.
        const float row = static_cast<float>(i / 3);
        // The first row uses columns 0, 1 and 2. In the second, i = 3 gives 0.5 and i = 4 gives
        // 1.5, so after the half column added below their centres lie at 1 and 2 columns, evenly
        // about the middle at 1.5.
        const float col = i < 3 ? static_cast<float>(i) : static_cast<float>(i - 3) + 0.5f;
        GaugeChart* g = gauge(monthly->gameObject(), "MonthlyGauge" + std::to_string(i), LL::gaugeSize, QLabLayout::categoryColours[i]);
        // Replaces the single colour set by gauge(). Series 0 is the earlier month and series 1
        // the latest, and the line below picks series 1 for the number in the middle. Data must be
        // written in that order.
        g->dataColors = {QLabLayout::earlierMonth, QLabLayout::categoryColours[i]};
        g->valueSeries = 1;
        // The pivot is the middle of the top edge, so x is the gauge's centre and y its top: 160
        // down in the first row and one cell further in the second.
        UI::place(g->rectTransform(), {0, 1}, {0, 1}, {LL::cardPadding + column * (col + 0.5f), -(160 + row * LL::gaugeCellHeight)},
                  {LL::gaugeSize, LL::gaugeSize}, {0.5f, 1});
        m.mainQPSSolidGaugeCharts[i] = g;
    }
}

// Builds the container of one category: the history graph, then the skill gauges. The category
// must be 0 to 4; the -1 of the All filter would wrap to a huge index in the cast, which is why
// the caller sends that case to allContainer().
void categoryContainer(QLabManager& m, GameObject* container, int category) {
    const size_t c = static_cast<size_t>(category);
    const Color colour = QLabLayout::categoryColours[c];
    Image* history = titledCard(container, "HistoryCard", std::string(QLabLayout::categoryTitles[c]) + " history", LL::historyCardHeight);
    paragraph(history->gameObject(), "Subtitle", "Your score after each play. Drag the graph to see earlier plays.", LL::captionSize,
              P::muted, LL::cardPadding, 96, {LL::width - 2 * LL::cardPadding, 50});
    RectTransform* graphRoot = UI::object(history->gameObject(), "LineGraph", LL::historyGraphSize);
    atTop(graphRoot, 180, LL::historyGraphSize);
    auto* graph = graphRoot->gameObject()->addComponent<LineGraph>();
    graph->lineColor = colour;
    graph->lineWidth = 8;
    // Only eight plays fit the width at once; older ones are reached by dragging, as the subtitle
    // says.
    graph->visiblePoints = 8;
    m.lineChartDataFeeds[c] = graph;
    // This list grows in filter order, so its first entry is Problem Solving, whereas
    // lineChartDataFeeds is indexed by category and has Problem Solving at 2. The indices of the
    // two cannot be exchanged.
    m.lineChartPointers.emplace_back(graph);
    // Has the graph's size and place and is made after it, so it covers the graph while active. It
    // is left active here and handed to the manager, which can switch it by category.
    Image* blocker = UI::panel(history->gameObject(), "EmptyGraphBlocker", P::page, 28, LL::historyGraphSize);
    atTop(blocker->rectTransform(), 180, LL::historyGraphSize);
    Text* none = label(blocker->gameObject(), "Text", std::string("No scores yet. Play a ") + QLabLayout::categoryTitles[c] + " game to start your history.",
                       34, P::muted, TextAnchor::MiddleCenter, {LL::historyGraphSize.x - 120, 200});
    none->setWrap(true);
    m.emptyGraphBlockers[c] = blocker->gameObject();

    const auto& skills = skillsOf()[c];
    // Rounds up to rows of three: 7 skills take 3 rows, 5 take 2 and 2 take 1.
    const size_t rows = (skills.size() + 2) / 3;
    Image* card = titledCard(container, "SkillsCard", "Skills", 120 + static_cast<float>(rows) * LL::subGaugeCellHeight);
    const float column = (LL::width - 2 * LL::cardPadding) / 3;
    const float size = LL::gaugeSize - 30;
    for (size_t k = 0; k < skills.size(); ++k) {
        // The skill's enum value names the objects and is the index in the manager's table. The
        // position k is for the layout alone.
        const auto sub = static_cast<size_t>(skills[k]);
        // The centre of the column. The fifth skill, k = 4, lies in column 1 of row 1, so x is 1.5
        // columns in from the padding and top is one cell below the first row.
        const float x = LL::cardPadding + column * (static_cast<float>(k % 3) + 0.5f);
        const float top = 120 + static_cast<float>(k / 3) * LL::subGaugeCellHeight;
        GaugeChart* g = gauge(card->gameObject(), "SkillGauge" + std::to_string(sub), size, colour);
        UI::place(g->rectTransform(), {0, 1}, {0, 1}, {x, -top}, {size, size}, {0.5f, 1});
        // One point at zero, drawn at once, gives the gauge something to show before the first
        // real value arrives.
        g->setSeriesPoint(0, 0, {0, 0, true});
        g->redraw();
        // The table is sized by the number of game tags. A skill with a value beyond it still gets
        // its gauge on the card, but the manager has no reference to it.
        if (sub < m.subQPSSolidGaugeCharts.size()) m.subQPSSolidGaugeCharts[sub] = g;
        Text* name = fittedLabel(card->gameObject(), "SkillName" + std::to_string(sub), std::string(QTexts::gameTag(skills[k])), 28, 20,
                                 P::ink, TextAnchor::UpperCenter, {column - 16, 96});
        // The name hangs 8 below the gauge, centred on the same x, and is 16 narrower than the
        // column so that neighbouring names do not touch.
        UI::place(name->rectTransform(), {0, 1}, {0, 1}, {x, -(top + size + 8)}, {column - 16, 96}, {0.5f, 1});
        name->setWrap(true);
    }
}

} // namespace

// Builds the filter strip, the info panel and the six containers from the one filter table, so
// buttons and containers agree by position. Several lists of the manager are appended to and not
// reset, so a second call would double their entries.
void QLabSceneBuilder::buildPerformance(QLabManager& m, GameObject* parent) {
    Button* back = nullptr;
    RectTransform* page = sectionPage(parent, "PerformanceStatsParent", "Performance statistics", &back);
    m.PerformanceStatsParent = page->gameObject();
    m.performanceStatsGoBackButton = back;
    Button* info = button(page->gameObject(), "QPSInfoButton", "?", {100, 100}, P::primarySoft, P::primary, 50);
    UI::place(info->rectTransform(), {1, 1}, {1, 1}, {-L::sideMargin, -LL::backTop}, {100, 100}, {1, 1});
    bindLab(info, &m, [](QLabManager& lab) { lab.OnQPSInfoButtonClicked(); });

    RectTransform* strip = nullptr;
    filterStrip(page->gameObject(), "QPSFilters", &strip);
    for (const QpsFilter& f : kFilters) {
        auto* b = selectableButton<QPSFilterButton>(strip->gameObject(), std::string("QPSFilter_") + f.caption, f.caption, {f.width, 84});
        b->index = static_cast<int32_t>(f.value);
        // Only All starts selected. The container loop below uses the same test to leave only that
        // container active, so the two must stay alike.
        b->setAsSelected(f.category == -1);
        m.qpsFilterButtons.emplace_back(b);
    }

    RectTransform* content = nullptr;
    m.performanceScrollRect = verticalList(page->gameObject(), "PerformanceList", LL::filteredListTop, 30, &content);
    // Made before the containers, so that it opens above the charts in the list. It starts hidden,
    // and the info button calls the manager to switch it.
    Image* infoPanel = titledCard(content->gameObject(), "PerformanceStatsQPSInfoPanel", "What is the performance score?", LL::infoHeight);
    paragraph(infoPanel->gameObject(), "Text", kInfoText, LL::bodySize, P::muted, LL::cardPadding, 110,
              {LL::width - 2 * LL::cardPadding, LL::infoHeight - 140});
    infoPanel->gameObject()->setActive(false);
    m.performanceStatsQPSInfoPanel = infoPanel->gameObject();

    // Must come before the containers are built: categoryContainer() stores a gauge only where the
    // table already has a slot, so with an empty table none would be kept. Slots of tags that are
    // no listed skill stay empty.
    m.subQPSSolidGaugeCharts.assign(QTexts::GAMETAGS.size(), {});
    for (const QpsFilter& f : kFilters) {
        RectTransform* container = stack(content->gameObject(), std::string("PerformanceContainer_") + f.caption, 30);
        if (f.category == -1) allContainer(m, container->gameObject());
        else categoryContainer(m, container->gameObject(), f.category);
        // Hidden after it is built, so all charts exist from the start and a change of filter only
        // switches containers.
        container->gameObject()->setActive(f.category == -1);
        m.performanceStatContainers.emplace_back(container->gameObject());
    }
}
