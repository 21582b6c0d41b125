// The activity statistics: the greeting, the switch between the all-time and the four-week
// totals, the calorie message, the pie of play minutes per category with the favourite
// sentence, this week's day circles and the month's goal days, and the reminder, goal and
// share buttons.
#include <string>

#include "core/texts/QTexts.h"
#include "shell/lab/LabActivityPanelController.h"
#include "shell/lab/QLabBuildKit.h"
#include "shell/lab/QLabSceneBuilder.h"
#include "shell/progress/QStreakBarBuilder.h"
#include "shell/progress/StreakDayController.h"

using namespace engine;
using namespace QLabBuildKit;

namespace {

// One panel of totals: workouts, games and minutes; gives the three values' labels.
GameObject* totalsPanel(GameObject* host, const std::string& name, Ref<Text>& workouts, Ref<Text>& games, Ref<Text>& minutes) {
    // The three references are outputs: the caller passes the manager's own fields, so each panel
    // must be given a different set or the second would take over the first one's labels.
    Image* c = card(host, name, {LL::width, LL::totalsHeight});
    // Both panels fill the same host and lie on each other, so switching between them needs no
    // more than showing one and hiding the other.
    c->rectTransform()->stretchToParent();
    c->raycastTarget = false;
    const Vec2 tile{300, 190};
    // The tiles are 300 wide and start at 25, 350 and 675, which leaves 25 between neighbours (25
    // + 300 = 325, then 350).
    workouts = numberTile(c->gameObject(), "Workouts", "Workouts", 25, 30, tile);
    games = numberTile(c->gameObject(), "Games", "Games", 350, 30, tile);
    minutes = numberTile(c->gameObject(), "TimeSpent", "Time spent", 675, 30, tile);
    return c->gameObject();
}

// Places everything by fixed offsets from the card's top left corner: pie on the left, legend on
// the right, sentence beneath. A change to the pie's size must be checked against the legend's 520
// and the sentence's 575.
void pieCard(QLabManager& m, GameObject* list) {
    Image* c = titledCard(list, "PieCard", "Favourite categories", LL::pieCardHeight);
    RectTransform* pieRoot = UI::object(c->gameObject(), "Pie", {LL::pieSize, LL::pieSize});
    atTopLeft(pieRoot, LL::cardPadding, 120, {LL::pieSize, LL::pieSize});
    auto* pie = pieRoot->gameObject()->addComponent<PieChart>();
    // The slices take the colours in array order and the legend below uses the same index, so the
    // two agree as long as the pie's data is given in category order.
    pie->dataColors.assign(QLabLayout::categoryColours.begin(), QLabLayout::categoryColours.end());
    pie->innerRadius = 0.45f;
    pie->showLabels = true;
    pie->labelColor = P::white;
    pie->labelFontSize = 26;
    m.pieChart = pie;

    // Over the pie while nothing has been played.
    Image* blocker = UI::image(c->gameObject(), "PieChartEmptyBlocker", P::line, SpriteFactory::ring(256, 70), {LL::pieSize, LL::pieSize});
    // The same corner and size as the pie, so the ring and its message cover it exactly; move one
    // and the other must follow.
    atTopLeft(blocker->rectTransform(), LL::cardPadding, 120, {LL::pieSize, LL::pieSize});
    blocker->raycastTarget = false;
    Text* none = label(blocker->gameObject(), "Text", "No plays yet", 34, P::muted, TextAnchor::MiddleCenter, {220, 120});
    none->setWrap(true);
    m.pieChartEmptyBlocker = blocker->gameObject();

    // The legend: a dot and the category's name per slice.
    for (int i = 0; i < 5; ++i) {
        // Rows are 72 apart and 60 high: the first starts at 150 and the fifth at 438, ending at
        // 498, well above the sentence at 575.
        const float top = 150 + static_cast<float>(i) * 72;
        Image* dot = UI::image(c->gameObject(), "LegendDot" + std::to_string(i), QLabLayout::categoryColours[static_cast<size_t>(i)],
                               SpriteFactory::circle(64), {36, 36});
        // The 12 centres a dot of 36 in its row of 60, since (60 - 36) / 2 = 12. The name then
        // begins at 574, 18 past the dot's right edge.
        atTopLeft(dot->rectTransform(), 520, top + 12, {36, 36});
        dot->raycastTarget = false;
        Text* t = label(c->gameObject(), "Legend" + std::to_string(i), QLabLayout::categoryTitles[static_cast<size_t>(i)], 34, P::ink,
                        TextAnchor::MiddleLeft, {380, 60});
        atTopLeft(t->rectTransform(), 574, top, {380, 60});
        t->setWrap(false);
    }
    // Empty until the manager writes the sentence through this field.
    m.activityStatsPlayTimeDynamicText = paragraph(c->gameObject(), "FavouriteText", "", LL::bodySize, P::ink, LL::cardPadding, 575,
                                                   {LL::width - 2 * LL::cardPadding, 220});
}

// Holds two separate displays: the seven day circles, kept in the manager by index, and below them
// the month's count with its bar.
void weekCard(QLabManager& m, GameObject* list) {
    Image* c = titledCard(list, "WeekCard", "This week", LL::weekCardHeight);
    const float column = (LL::width - 2 * LL::cardPadding) / 7;
    for (size_t i = 0; i < 7; ++i) {
        StreakDayController* day = QStreakBarBuilder::dayCircle(c->gameObject(), ("LabDay" + std::to_string(i)).c_str(),
                                                                QStreakBarBuilder::kWeekdayLabels[i], LL::dayCircleSize, 28);
        RectTransform* rt = day->gameObject()->getComponent<RectTransform>();
        // Each day gets a seventh of the inner width and is hung by the middle of its upper edge,
        // hence the half column. With columns of 130 the first centre lies 65 past the padding and
        // the seventh 845. The -115 is downward, as y grows upward from the card's top edge.
        UI::place(rt, {0, 1}, {0, 1}, {LL::cardPadding + column * (static_cast<float>(i) + 0.5f), -115},
                  {LL::dayCircleSize + 20, LL::dayCircleSize + 46}, {0.5f, 1});
        // The slot follows kWeekdayLabels, so whoever fills the days must use the same first day
        // of the week.
        m.days[i] = day;
    }
    Text* caption = label(c->gameObject(), "MonthCaption", "Goal days this month", LL::bodySize, P::ink, TextAnchor::MiddleLeft, {600, 60});
    atTopLeft(caption->rectTransform(), LL::cardPadding, 310, {600, 60});
    caption->setBold(true);
    Text* days = label(c->gameObject(), "MonthlyActiveDayText", "0", 44, P::primary, TextAnchor::MiddleRight, {140, 60});
    // Right-aligned and ending 10 before the "of 30" label, so a second digit grows to the left
    // and the words stay in place.
    atTopLeft(days->rectTransform(), LL::width - LL::cardPadding - 240, 310, {140, 60});
    days->setBold(true);
    m.monthlyActiveDayText = days;
    Text* of = label(c->gameObject(), "MonthOf", "of 30", LL::bodySize, P::muted, TextAnchor::MiddleLeft, {100, 60});
    atTopLeft(of->rectTransform(), LL::width - LL::cardPadding - 90, 310, {100, 60});
    const Vec2 bar{LL::width - 2 * LL::cardPadding, LL::monthBarHeight};
    Image* track = UI::panel(c->gameObject(), "MonthTrack", P::primarySoft, 6, bar);
    atTopLeft(track->rectTransform(), LL::cardPadding, 392, bar);
    track->raycastTarget = false;
    Image* fill = UI::image(track->gameObject(), "MonthlyFill", P::primary, SpriteFactory::white(), bar);
    fill->rectTransform()->stretchToParent();
    // The fill always spans the whole track, and its amount decides how much of it is drawn: 0.5
    // shows half the bar. The amount works only with the Filled type, so that type must stay set.
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    m.monthlyFill = fill;
}

} // namespace

// The list stacks its children, so the order of the calls here is the order on the screen. Labels
// are made with empty or starting texts and handed to the manager's fields, which is how their
// contents are filled in later.
void QLabSceneBuilder::buildActivity(QLabManager& m, GameObject* parent) {
    Button* back = nullptr;
    RectTransform* page = sectionPage(parent, "ActivityStatsParent", "Activity statistics", &back);
    m.ActivityStatsParent = page->gameObject();
    m.activityStatsGoBackButton = back;
    RectTransform* content = nullptr;
    verticalList(page->gameObject(), "ActivityList", LL::listTop, 30, &content);
    GameObject* list = content->gameObject();

    Text* greeting = label(list, "ActivityStatsNameText", "Hello, ", LL::greetingSize, P::ink, TextAnchor::MiddleLeft, {LL::width, 80});
    greeting->setBold(true);
    greeting->setWrap(false);
    // A long name shrinks the line from the greeting size down to 34 and does not wrap, which
    // keeps the row at its height of 80.
    greeting->resizeTextForBestFit = true;
    greeting->resizeTextMinSize = 34;
    greeting->resizeTextMaxSize = LL::greetingSize;
    // A name is free text; with rich text off, any markup characters in it are shown as typed.
    greeting->setSupportRichText(false);
    m.activityStatsNameText = greeting;

    // The switch and the two panels of totals (one shows at a time).
    RectTransform* switchRow = UI::object(list, "ActivityPanelSwitch", {LL::width, LL::panelButtonSize.y});
    const char* captions[2] = {"All time", "Last 4 weeks"};
    // One index serves the caption, the button's slot, the panel and the argument of
    // onChangeActivityStat, so 0 must mean all time and 1 the four weeks throughout.
    for (int i = 0; i < 2; ++i) {
        auto* b = selectableButton<LabActivityPanelController>(switchRow->gameObject(), std::string("ActivityPanelButton") + std::to_string(i),
                                                               captions[i], LL::panelButtonSize, 38);
        // Puts the first button at the left edge and the second flush with the right one, the gap
        // between them being whatever width remains.
        atTopLeft(RectTransform::of(b->gameObject()), static_cast<float>(i) * (LL::width - LL::panelButtonSize.x), 0, LL::panelButtonSize);
        // Must agree with the panel left open below: button 0 is selected and panel 1 is hidden.
        b->isSelected = i == 0;
        m.activityStatPanelControlButtons[static_cast<size_t>(i)] = b;
        // The index is captured by value, since the loop variable no longer exists when the button
        // is pressed.
        bindLab(b->button.get(), &m, [i](QLabManager& lab) { lab.onChangeActivityStat(i); });
    }
    RectTransform* panels = UI::object(list, "ActivityPanels", {LL::width, LL::totalsHeight});
    m.activityStatPanels[0] = totalsPanel(panels->gameObject(), "AllTimePanel", m.totalWorkoutsCountText, m.totalGamesCountText,
                                          m.totalTimeSpentText);
    m.activityStatPanels[1] = totalsPanel(panels->gameObject(), "LastFourWeeksPanel", m.lastFourWeeksWorkoutsCountText,
                                          m.lastFourWeeksGamesCountText, m.lastFourWeeksTimeSpentText);
    m.activityStatPanels[1]->setActive(false);

    // The calorie message.
    Image* brain = titledCard(list, "BrainPanel", "", LL::calorieHeight);
    Image* mark = UI::image(brain->gameObject(), "Mark", P::secondary, SpriteFactory::circle(128), {110, 110});
    atTopLeft(mark->rectTransform(), LL::cardPadding, 40, {110, 110});
    mark->raycastTarget = false;
    Image* glyph = UI::image(mark->gameObject(), "Icon", P::white, SpriteFactory::icon("heart", 96), {60, 60});
    glyph->raycastTarget = false;
    // The text starts at 180, clear of the mark, and its width stops at the card's right padding.
    // From a top of 30, the height leaves 20 free beneath it.
    m.brainPanelMessageText =
        paragraph(brain->gameObject(), "BrainPanelMessageText", "", LL::bodySize, P::ink, 180, 30, {LL::width - 180 - LL::cardPadding, LL::calorieHeight - 50});

    // Called at this point because each adds its card to the end of the list, after the calorie
    // message and before the buttons.
    pieCard(m, list);
    weekCard(m, list);

    // Reminder and goal, then share.
    RectTransform* actions = UI::object(list, "ActivityActions", {LL::width, 2 * L::halfButtonSize.y + 24});
    Button* reminder = button(actions->gameObject(), "SetReminderButton", "Set reminder", {485, L::halfButtonSize.y}, P::primarySoft, P::primary, 40);
    atTopLeft(reminder->rectTransform(), 0, 0, {485, L::halfButtonSize.y});
    bindLab(reminder, &m, [](QLabManager& lab) { lab.onActivityStatsSetReminderButtonClicked(); });
    Button* goal = button(actions->gameObject(), "EditGoalButton", "Edit goal", {485, L::halfButtonSize.y}, P::primarySoft, P::primary, 40);
    // Measured from the right edge, so reminder and goal keep to the two sides and the space
    // between them is the width less 970.
    atTopLeft(goal->rectTransform(), LL::width - 485, 0, {485, L::halfButtonSize.y});
    bindLab(goal, &m, [](QLabManager& lab) { lab.onActivityStatsEditGoalButtonClicked(); });
    Button* share = button(actions->gameObject(), "ShareButton", "Share", {LL::width, L::halfButtonSize.y}, P::primary, P::white, 42);
    atTopLeft(share->rectTransform(), 0, L::halfButtonSize.y + 24, {LL::width, L::halfButtonSize.y});
    bindLab(share, &m, [](QLabManager& lab) { lab.onActivityStatsShareButtonClicked(); });
}
