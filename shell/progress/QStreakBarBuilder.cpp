/*
 * Assembles the streak card from plain UI objects and stores the parts that change later in the
 * streak manager, which from then on shows, fades, fills and rewrites them. build() makes the
 * card, then adds the top bar and the panel in the order they stack, and last the completed
 * banner, which lies outside the stack. dayCircle() makes both today's large circle and the week's
 * small ones. Nothing is kept here between calls, so a second call would point the manager at the
 * newer card.
 */
#include "shell/progress/QStreakBarBuilder.h"

#include <memory>
#include <string>

#include "core/audio/OneTimeAnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UI.h"
#include "shell/progress/QStreakManager.h"
#include "shell/progress/StreakDayController.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// Binds a button to an operation of the streak manager while both live.
void onClick(Button* b, QStreakManager* m, void (QStreakManager::*op)()) {
    // The handler captures a Ref instead of the raw pointer, so a click goes through with() and
    // never calls the operation on the pointer directly.
    Ref<QStreakManager> self(m);
    b->onClick.add(m, [self, op] { self.with([op](QStreakManager& s) { (s.*op)(); }); });
}

// The top bar: today's progress circle with its percentage, the message, the expand button.
void buildTopBar(QStreakManager& m, GameObject* card) {
    RectTransform* top = UI::object(card, "StreakTopBar", {QStreakBarBuilder::kWidth, QStreakBarBuilder::kTopBarHeight});
    auto* le = top->gameObject()->addComponent<LayoutElement>();
    // The card's vertical group controls child heights, so this preferred height decides the bar's
    // size, not the size given to UI::object.
    le->preferredHeightValue = QStreakBarBuilder::kTopBarHeight;

    // A null label gives a bare ring: no text is made, the root is as high as the ring, and the
    // label size of 0 goes unused.
    StreakDayController* today = QStreakBarBuilder::dayCircle(top->gameObject(), "TopBarTodayProgress", nullptr, 150, 0);
    // Half the width is added to the 40 margin, so the circle spans 40 to 190 and stays clear of
    // the texts starting at 225. This also narrows the root from the 170 that dayCircle gave it to
    // 150.
    UI::place(today->gameObject()->getComponent<RectTransform>(), {0, 0.5f}, {0, 0.5f}, {40 + 75, 0}, {150, 150});
    m.topBarTodayProgress = today;
    Text* percent = label(today->gameObject(), "TopBarPercentText", "0%", 40, P::ink, TextAnchor::MiddleCenter, {130, 60});
    percent->setBold(true);
    m.TopBarPercentText = percent;

    Text* title = label(top->gameObject(), "TopBarTitle", "Daily goal", 40, P::ink, TextAnchor::MiddleLeft, {620, 56});
    title->setBold(true);
    atTopLeft(title->rectTransform(), 225, 34, {620, 56});
    // The open-goal message and the 0% above are starting texts; controlTopBar replaces both on a
    // refresh.
    Text* message = label(top->gameObject(), "TopBarMessageText", QStreakManager::kGoalOpenMessage, 32, P::muted,
                          TextAnchor::UpperLeft, {600, 90});
    message->setWrap(true);
    // The manager swaps messages of different lengths into this fixed 600 by 90 box, so the font
    // may shrink from 32 down to 24 to fit.
    message->resizeTextForBestFit = true;
    message->resizeTextMinSize = 24;
    message->resizeTextMaxSize = 32;
    atTopLeft(message->rectTransform(), 225, 96, {600, 90});
    m.topBarMessageText = message;

    Image* expand = UI::image(top->gameObject(), "StreakExpandButton", P::primarySoft, SpriteFactory::circle(96), {96, 96});
    UI::place(expand->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-40 - 48, 0}, {96, 96});
    Image* chevron = UI::image(expand->gameObject(), "Chevron", P::primary, SpriteFactory::icon("chevron", 64), {56, 56});
    // Clicks must land on the round button image behind the chevron.
    chevron->raycastTarget = false;
    // This turn adds to the button's own. The manager rotates only the button, between 180
    // (expanded) and 0 (folded), so the chevron's angle must stay fixed for the arrow to point the
    // right way.
    chevron->transform()->setLocalEulerAngles({0, 0, -90});  // points down while the button is unturned
    auto* button = expand->gameObject()->addComponent<Button>();
    button->targetGraphic = Ref<Graphic>(expand);
    // Expanded at start: the arrow points up.
    expand->transform()->setLocalEulerAngles({0, 0, 180});
    m.expandButton = button;
    onClick(button, &m, &QStreakManager::onExpandButtonClicked);

    // The curtain: a band under the top bar that shows while the panel is folded away.
    Image* curtain = UI::panel(top->gameObject(), "StreakCurtain", P::primarySoft, 6, {QStreakBarBuilder::kWidth - 80, 12});
    // The curtain belongs to the top bar because children of the panel would vanish with it when
    // it is folded.
    UI::place(curtain->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 6}, {QStreakBarBuilder::kWidth - 80, 12}, {0.5f, 0});
    curtain->raycastTarget = false;
    // Starts invisible to match isPanelExpanded, which is true at first; onExpandButtonClicked
    // fades it to 1 on folding and back to 0 on expanding.
    curtain->setAlpha(0);
    m.StreakCurtain = curtain;
}

// The panel: the week's circles, the three streak texts and the edit-goal button.
void buildPanel(QStreakManager& m, GameObject* card) {
    RectTransform* panel = UI::object(card, "StreakBottomPanel", {QStreakBarBuilder::kWidth, QStreakBarBuilder::kPanelHeight});
    auto* le = panel->gameObject()->addComponent<LayoutElement>();
    le->preferredHeightValue = QStreakBarBuilder::kPanelHeight;
    // The manager switches this whole object on and off, so everything that should fold away has
    // to be its child.
    m.StreakBottomPanel = panel->gameObject();

    Image* line = UI::image(panel->gameObject(), "Line", P::line);
    UI::place(line->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {-80, 3}, {0.5f, 1});
    line->raycastTarget = false;

    Text* week = label(panel->gameObject(), "ThisWeek", "This week", 32, P::ink, TextAnchor::MiddleLeft, {400, 50});
    week->setBold(true);
    atTopLeft(week->rectTransform(), 40, 26, {400, 50});

    Button* edit = button(panel->gameObject(), "EditGoalButton", "Edit goal", {220, 64}, P::primarySoft, P::primary, 28);
    UI::place(edit->rectTransform(), {1, 1}, {1, 1}, {-40, -20}, {220, 64}, {1, 1});
    m.editGoalButton = edit;
    onClick(edit, &m, &QStreakManager::editGoalButtonClicked);

    RectTransform* row = UI::object(panel->gameObject(), "Days", {QStreakBarBuilder::kWidth - 60, 150});
    // The row covers 96 to 246 from the panel's top. The streak texts start at 380 - 24 - 110 =
    // 246, exactly where it ends, so a taller row needs a taller panel.
    UI::place(row, {0.5f, 1}, {0.5f, 1}, {0, -96}, {QStreakBarBuilder::kWidth - 60, 150}, {0.5f, 1});
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The circles keep the size dayCircle gave them. Seven roots of 112 take 784 of the 940 units,
    // and the forced expansion spreads the rest between them.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // The index is the weekday number, Sunday 0, that the manager uses for both days and the
    // record's week slots; the labels must keep that order.
    for (size_t i = 0; i < 7; ++i) {
        const char* day = QStreakBarBuilder::kWeekdayLabels[i];
        m.days[i] = QStreakBarBuilder::dayCircle(row->gameObject(), (std::string("Day") + day).c_str(), day, 92, 28);
    }

    RectTransform* texts = UI::object(panel->gameObject(), "StreakTexts", {QStreakBarBuilder::kWidth - 60, 110});
    UI::place(texts, {0.5f, 0}, {0.5f, 0}, {0, 24}, {QStreakBarBuilder::kWidth - 60, 110}, {0.5f, 0});
    auto* columns = texts->gameObject()->addComponent<HorizontalLayoutGroup>();
    // Here the group sizes the columns itself, so the texts inside them are anchored across the
    // column's width instead of relying on the 300 given below.
    columns->childControlWidth = columns->childControlHeight = true;
    columns->childForceExpandWidth = columns->childForceExpandHeight = true;
    struct Column {
        const char* name;
        const char* caption;
        // Points at the manager's own field, so the loop below can fill a different one for each
        // column.
        Ref<Text>* field;
    };
    const Column cols[3] = {{"WeeklyActiveStreak", "Weekly streak", &m.weeklyActiveStreakText},
                            {"ContinuousCurrentStreak", "Current streak", &m.continuousCurrentStreakText},
                            {"ContinuousBestStreak", "Best streak", &m.continuousBestStreakText}};
    for (const Column& c : cols) {
        RectTransform* col = UI::object(texts->gameObject(), c.name, {300, 110});
        Text* value = label(col->gameObject(), std::string(c.name) + "Text", "0 Days", 40, P::ink, TextAnchor::MiddleCenter,
                            {300, 56});
        value->setBold(true);
        UI::place(value->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 56}, {0.5f, 1});
        *c.field = value;
        Text* caption = label(col->gameObject(), "Caption", c.caption, 26, P::muted, TextAnchor::MiddleCenter, {300, 44});
        UI::place(caption->rectTransform(), {0, 0}, {1, 0}, {0, 4}, {0, 44}, {0.5f, 0});
    }
}

} // namespace

StreakDayController* QStreakBarBuilder::dayCircle(GameObject* parent, const char* name, const char* label, float diameter,
                                                  int labelSize) {
    // A labelled circle of 92 with text size 28 is 92 + 28 + 18 = 138 high, which fits the 150
    // high row of days.
    const float height = label ? diameter + labelSize + 18 : diameter;
    RectTransform* root = UI::object(parent, name, {diameter + 20, height});
    auto* day = root->gameObject()->addComponent<StreakDayController>();
    // GREY is not set here: the track, the unfilled ring and the label take the controller's own
    // value for it.
    day->colors[static_cast<size_t>(StreakDayController::eColors::GREEN)] = P::success;
    day->colors[static_cast<size_t>(StreakDayController::eColors::RED)] = P::danger;
    // The ring is drawn at twice its displayed size. For a diameter of 92 that is 184 pixels with
    // a thickness of 18 (18.4 cut to a whole number), about 9 units on screen.
    const int pixels = static_cast<int>(diameter * 2);
    const int thickness = static_cast<int>(diameter * 0.2f);
    Image* track = UI::image(root->gameObject(), "Track", day->color(StreakDayController::eColors::GREY),
                             SpriteFactory::ring(pixels, thickness), {diameter, diameter});
    UI::place(track->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {diameter, diameter}, {0.5f, 1});
    track->raycastTarget = false;
    // The fill uses the same ring sprite as the track and stretches over it, so the two coincide
    // at any diameter.
    Image* fill = UI::image(track->gameObject(), "CircleFill", day->color(StreakDayController::eColors::GREY),
                            SpriteFactory::ring(pixels, thickness), {diameter, diameter});
    fill->rectTransform()->stretchToParent();
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Radial360);
    fill->setFillOrigin(2);  // from the top
    fill->setFillClockwise(true);
    // An empty fill shows only the track. Two games of a goal of five would later set 0.4, an arc
    // of 144 degrees clockwise from the top.
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    day->circleFill = fill;
    if (label) {
        // The qualified name is needed because the parameter label hides the build kit's function
        // of the same name.
        Text* t = QShellBuildKit::label(root->gameObject(), "DayText", label, labelSize, day->color(StreakDayController::eColors::GREY),
                          TextAnchor::MiddleCenter, {diameter + 20, static_cast<float>(labelSize) + 12});
        UI::place(t->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {diameter + 20, static_cast<float>(labelSize) + 12},
                  {0.5f, 0});
        t->setBold(true);
        day->dayText = t;
    }
    return day;
}

// The banner covers the top bar's area of the card. It is built once and kept inactive; the
// manager switches it off and on again to play it, even if it is still showing.
GameObject* QStreakBarBuilder::completedAnimation(GameObject* parent) {
    Image* banner = UI::panel(parent, "DailyStreakCompletedAnimation", P::success, 36, {kWidth, kTopBarHeight});
    UI::place(banner->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {kWidth, kTopBarHeight}, {0.5f, 1});
    // Without this the card's vertical group would give the banner a row of its own and the card
    // would grow.
    banner->gameObject()->addComponent<LayoutElement>()->ignoreLayout = true;
    auto* group = banner->gameObject()->addComponent<CanvasGroup>();
    // The expand button under the banner stays clickable while the animation plays.
    group->blocksRaycasts = false;
    Image* star = UI::image(banner->gameObject(), "Star", Color::white(), SpriteFactory::star(200, 5), {120, 120});
    UI::place(star->rectTransform(), {0, 0.5f}, {0, 0.5f}, {60 + 60, 0}, {120, 120});
    star->raycastTarget = false;
    Text* t = label(banner->gameObject(), "Title", "Daily goal reached!", 48, Color::white(), TextAnchor::MiddleLeft, {700, 70});
    t->setBold(true);
    atTopLeft(t->rectTransform(), 220, 40, {700, 70});
    Text* s = label(banner->gameObject(), "Subtitle", "Keep your streak going tomorrow.", 32, Color::white(),
                    TextAnchor::MiddleLeft, {700, 50});
    atTopLeft(s->rectTransform(), 220, 112, {700, 50});

    // A pop in, a hold and a fade out over 2 s; leaving the state hides the banner.
    auto clip = std::make_shared<AnimationClip>("DailyGoalCompleted", kCompletedSeconds);
    // The banner grows from 0.85 to slightly over full size at 0.25 s and settles at 1 by 0.45 s.
    clip->scale("", AnimationCurve<Vec3>({{0, {0.85f, 0.85f, 1}}, {0.25f, {1.04f, 1.04f, 1}}, {0.45f, {1, 1, 1}}},
                                         CurveInterpolation::Smooth));
    // Fading the group's alpha takes the star and both texts along: fully visible from 0.2 s to
    // 1.6 s, then gone by the clip's end.
    clip->value("", AnimationCurve<float>({{0, 0}, {0.2f, 1}, {1.6f, 1}, {kCompletedSeconds, 0}}),
                [](GameObject& g, float a) {
                    if (auto* cg = g.getComponent<CanvasGroup>()) cg->alpha = a;
                });
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Completed", clip);
    // This state has no clip; it exists so that Completed can be left, which is what triggers the
    // hiding.
    controller->addState("Done");
    // The exit time is a fraction of the clip, so 1 means after the full two seconds.
    controller->addTransition("Completed", "Done").exitTime(1);
    controller->addBehaviour<OneTimeAnimationController>("Completed");
    banner->gameObject()->addComponent<Animator>(controller);
    banner->gameObject()->setActive(false);
    return banner->gameObject();
}

RectTransform* QStreakBarBuilder::build(QStreakManager& m, GameObject* parent) {
    Image* card = UI::panel(parent, "StreakBar", P::card, 36, {kWidth, kTopBarHeight + kPanelHeight});
    auto* stack = card->gameObject()->addComponent<VerticalLayoutGroup>();
    stack->childControlWidth = stack->childControlHeight = true;
    stack->childForceExpandWidth = true;
    stack->childForceExpandHeight = false;
    // The card follows its active children: 200 + 380 = 580 high when expanded, 200 when the panel
    // is folded.
    card->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    buildTopBar(m, card->gameObject());
    buildPanel(m, card->gameObject());
    // Added last so that it is drawn over the top bar.
    m.dailyStreakCompletedAnimationContainer = completedAnimation(card->gameObject());
    return card->rectTransform();
}
