// The Lab's frame: the manager, the main menu and the pages of its five sections, and the
// Home view's shortcuts into it. The sections' contents are built in the files named after
// them.
#include "shell/lab/QLabSceneBuilder.h"

#include <array>
#include <string>

#include "shell/lab/QLabBuildKit.h"
#include "shell/progress/QBadgeManager.h"

using namespace engine;
using namespace QLabBuildKit;

namespace {

// Plain pointers to literals let the table below be a compile-time constant.
struct MenuEntry {
    const char* name;
    const char* title;
    const char* subtitle;
    const char* icon;
    Color colour;
};

// In the order of the menu: game statistics, activity, performance, badges, reports.
constexpr std::array<MenuEntry, 5> kMenu{{
    {"GameStatsButton", "Game statistics", "Plays, best scores and percentiles of every game", "play", QLabLayout::categoryColours[0]},
    {"ActivityStatsButton", "Activity statistics", "Your time, your games and your goal days", "heart", QLabLayout::categoryColours[1]},
    {"PerformanceStatsButton", "Performance statistics", "Your skills, month by month", "arrow", QLabLayout::categoryColours[3]},
    {"BadgesButton", "Badges", "The milestones you have reached", "star", QLabLayout::categoryColours[2]},
    {"InsightReportsButton", "Insight reports", "Trends and summaries of your week", "bell", QLabLayout::categoryColours[4]},
}};

} // namespace

// Builds the menu first, then the pages, then closes and collects them. The manager is made before
// the view is checked, so the caller gets one in either case; without a view its buttons and
// sections stay unset.
QLabManager* QLabSceneBuilder::build(QUIManager& ui, GameObject* labView, GameObject* templates, QBadgeManager* badges) {
    auto* m = GameObject::create("QLabManager")->addComponent<QLabManager>();
    if (!labView) return m;

    // The main menu.
    header(labView, "Lab", "Your statistics and progress");
    // Filled in by verticalList; the cards go under this content object and not under the list
    // itself, so that they scroll.
    RectTransform* content = nullptr;
    ScrollRect* list = verticalList(labView, "LabMenu", L::contentTop, 30, &content);
    ui.LABScrollRects.emplace_back(list);
    // Pointers to the manager's fields, so the loop can store each card straight into its field.
    // The order must match kMenu, since only the index pairs them: at i = 3 the "BadgesButton"
    // card goes into BadgesButton. Reordering one list alone would bind a card to the wrong
    // section.
    std::array<Ref<Button>*, 5> buttons{&m->GameStatsButton, &m->ActivityStatsButton, &m->PerformanceStatsButton, &m->BadgesButton,
                                        &m->InsightReportsButton};
    for (size_t i = 0; i < kMenu.size(); ++i)
        *buttons[i] = menuCard(content->gameObject(), kMenu[i].name, kMenu[i].title, kMenu[i].subtitle, kMenu[i].icon,
                               kMenu[i].colour, LL::menuCardHeight);

    // The sections, each a page over the menu, in the menu's order; closed at start.
    buildGameStats(*m, labView, templates);
    buildActivity(*m, labView);
    buildPerformance(*m, labView);
    buildBadges(*m, labView, templates, badges);
    buildReports(*m, labView, templates);
    // Runs after the five builders because they set these fields. A section left unset is passed
    // over, which moves the later ones up in LabParents, so an index there equals the menu's index
    // only while all five exist.
    for (const Ref<GameObject>* section : {&m->GameStatsParent, &m->ActivityStatsParent, &m->PerformanceStatsParent, &m->BadgesParent,
                                           &m->InsightReportsParent})
        if (GameObject* g = section->get()) {
            // Closed here and not in the builders, which work on open pages.
            g->setActive(false);
            m->LabParents.push_back(*section);
        }
    return m;
}

void QLabSceneBuilder::buildHomeShortcuts(QUIManager& ui, GameObject* homeContent) {
    if (!homeContent) return;
    RectTransform* row = UI::object(homeContent, "LabShortcuts", {LL::width, 180});
    // Two cards and a gap of 30 fill the row exactly: were the width 1000, each card would be 485
    // wide and the second would start at 515.
    const float w = (LL::width - 30) / 2;
    struct Shortcut {
        const char* name;
        const char* title;
        const char* icon;
        Color colour;
        // A pointer to the manager's operation lets one loop build and bind both cards.
        void (QUIManager::*action)();
    };
    const Shortcut shortcuts[] = {
        {"PerformanceShortcut", "Performance", "arrow", QLabLayout::categoryColours[3], &QUIManager::OnPerformanceScrollClicked},
        {"GameStatsShortcut", "Game statistics", "play", QLabLayout::categoryColours[0], &QUIManager::OnStatScrollClicked},
    };
    for (size_t i = 0; i < 2; ++i) {
        const Shortcut& s = shortcuts[i];
        Image* c = card(row->gameObject(), s.name, {w, 180});
        atTopLeft(c->rectTransform(), static_cast<float>(i) * (w + 30), 0, {w, 180});
        auto* b = c->gameObject()->addComponent<Button>();
        b->targetGraphic = Ref<Graphic>(c);
        Image* mark = UI::image(c->gameObject(), "Mark", s.colour, SpriteFactory::circle(112), {96, 96});
        UI::place(mark->rectTransform(), {0, 0.5f}, {0, 0.5f}, {30, 0}, {96, 96}, {0, 0.5f});
        // The mark and its icon let touches through, so the whole card answers as one button.
        mark->raycastTarget = false;
        Image* glyph = UI::image(mark->gameObject(), "Icon", P::white, SpriteFactory::icon(s.icon, 96), {54, 54});
        glyph->raycastTarget = false;
        // The heading starts at 150, which is 24 past the mark's right edge (30 + 96), and its
        // width of w - 170 leaves 20 free at the card's right side.
        Text* t = fittedLabel(c->gameObject(), "Heading", s.title, 38, 26, P::ink, TextAnchor::MiddleLeft, {w - 170, 110});
        UI::place(t->rectTransform(), {0, 0.5f}, {0, 0.5f}, {150, 0}, {w - 170, 110}, {0, 0.5f});
        t->setBold(true);
        t->setWrap(true);
        // The operation is copied into the handler. A reference to the shortcut would dangle,
        // because the array is gone once this function returns, long before a click.
        bind(b, &ui, [action = s.action](QUIManager& u) { (u.*action)(); });
    }
}
