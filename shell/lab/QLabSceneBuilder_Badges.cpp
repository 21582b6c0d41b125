// The badge section: three groups ("General", "Performance", "Workouts") of badge families,
// one family per milestone with its tiers, each group with its count of earned badges, and
// the detail view of a family: a paged carousel of its tiers with page dots.
#include <string>
#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shell/lab/BadgeGroupSelectorController.h"
#include "shell/lab/BadgeSelector.h"
#include "shell/lab/QLabBuildKit.h"
#include "shell/lab/QLabSceneBuilder.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/progress/QBadgePopUpBuilder.h"

using namespace engine;
using namespace QLabBuildKit;

namespace {

// A family: the badges whose conditions lie in [first, last].
struct Family {
    // Both ends belong to the family, so {0, 0} holds one condition and {6, 10} holds five. The
    // numbers are compared with the integer value of a badge's condition.
    int first, last;
};
// The name serves twice: as the card's title and, behind "BadgeGroup_", as its object name, so it
// must differ from group to group.
struct Group {
    const char* name;
    std::vector<Family> families;
};

// The table is built on the first call and lives until the program ends, so references to its
// groups and families stay valid. The ranges must not overlap, or a badge would show in two tiles.
// A condition outside all of them, such as 3, gets no tile.
const std::vector<Group>& groups() {
    static const std::vector<Group> g{
        {"General", {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 10}, {11, 15}, {16, 20}, {21, 24}}},
        {"Performance", {{25, 28}, {29, 32}, {33, 36}, {37, 40}, {41, 44}, {45, 49}, {50, 54}, {55, 59}, {60, 64}, {65, 69}}},
        {"Workouts", {{70, 74}, {75, 79}, {80, 84}, {85, 89}, {90, 94}}},
    };
    return g;
}

constexpr size_t kColumns = 3;

// Makes one family's tile: an unseen button as large as the cell, with the icon and the name on
// it. The tiers must be moved into the selector before GetBadgeName() and the icon lookup, because
// both are asked of the selector and not of the parameter, which is empty by then.
BadgeSelector* familyTile(GameObject* parent, const std::string& name, std::vector<std::shared_ptr<Badge>> badges) {
    // A third of the card's inner width. buildBadges() places the tiles with the same formula, so
    // a change here must be made there too, or tiles overlap or drift apart.
    const float cell = (LL::width - 2 * LL::cardPadding) / kColumns;
    RectTransform* root = UI::object(parent, name, {cell, LL::familyCell});
    auto* hit = root->gameObject()->addComponent<Image>();
    // Fully transparent: the image is there as the button's target over the whole cell, not to be
    // seen.
    hit->setColor(Color(1, 1, 1, 0));
    auto* b = root->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(hit);
    auto* s = root->gameObject()->addComponent<BadgeSelector>();
    s->button = b;
    s->badges = std::move(badges);
    Image* icon = UI::image(root->gameObject(), "BadgeIcon", Color(1, 1, 1, 0.2f), nullptr, {LL::familyIconSize, LL::familyIconSize});
    atTop(icon->rectTransform(), 10, {LL::familyIconSize, LL::familyIconSize});
    icon->setPreserveAspect(true);
    // The icon lies over the button's image, so it gives up touches and leaves them to the button.
    icon->raycastTarget = false;
    // A family may have no tiers, and front() on an empty vector is undefined. Such a tile keeps
    // its icon without a sprite.
    if (!s->badges.empty()) icon->setSprite(s->badges.front()->icon);
    s->badgeIcon = icon;
    Text* t = fittedLabel(root->gameObject(), "BadgeNameText", s->GetBadgeName(), 28, 20, P::ink, TextAnchor::UpperCenter, {cell - 20, 96});
    atTop(t->rectTransform(), LL::familyIconSize + 20, {cell - 20, 96});
    t->setWrap(true);
    s->badgeNameText = t;
    return s;
}

// Builds the dialog once and leaves the manager references to its parts. The pages and dots
// themselves are not made here: one template of each goes under the templates object, to be copied
// for the tiers of the chosen family.
void detailView(QLabManager& m, GameObject* section, GameObject* templates) {
    const float pageHeight = LL::detailPageSize.y;
    GameObject* root = nullptr;
    // The extra 340 holds what lies below the pages: the dots run from 40 to 90 below the page
    // height, and the buttons take the strip from 50 to 170 above the bottom edge, which leaves 80
    // between them.
    Image* c = dialog(section, "BadgeDetailParent", pageHeight + 340, &root);
    PagedCarousel* carousel = UI::carousel(c->gameObject(), "BadgeDetailScrollSnap", LL::detailPageSize);
    atTop(carousel->rectTransform(), 20, LL::detailPageSize);
    // The section makes its own dots (a toggle group below the pages).
    if (RectTransform* own = carousel->pageDots.get()) GameObject::destroy(own->gameObject());
    // The reference goes with the object, so the carousel is not left pointing at dots that were
    // destroyed.
    carousel->pageDots = {};
    m.badgeDetailScrollSnap = carousel;

    RectTransform* dots = UI::object(c->gameObject(), "BadgePagination", {LL::width - 100, 50});
    atTop(dots, pageHeight + 40, {LL::width - 100, 50});
    auto* row = dots->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = 18;
    row->childAlignment = TextAnchor::MiddleCenter;
    // The row leaves the dots at their own size and does not spread them out. Four dots of 32 with
    // gaps of 18 make a centred strip of 182.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* group = dots->gameObject()->addComponent<ToggleGroup>();
    // Lets the group stand with no dot on, which is the state of fresh copies, since the template
    // starts switched off.
    group->allowSwitchOff = true;
    m.badgePaginationParent = group;

    // The templates: a page, and a dot.
    BadgeDetailPrefabController* page = QBadgePopUpBuilder::page(templates, LL::detailPageSize.x, pageHeight);
    page->gameObject()->setName("BadgeDetailPage");
    // A default for copies that are given no date. The page may come without a date text, hence
    // the test.
    if (Text* date = page->badgeEarnedDateText.get()) date->setText("Not earned yet");
    m.badgeDetailPrefab = page;
    Image* dot = UI::image(templates, "BadgePaginationDot", Color::rgba8(200, 205, 220), SpriteFactory::circle(64), {32, 32});
    // The toggle's graphic: it lies over the grey dot at full size and marks the current page. The
    // dot below it stays the touch target.
    Image* on = UI::image(dot->gameObject(), "On", P::primary, SpriteFactory::circle(64), {32, 32});
    on->rectTransform()->stretchToParent();
    on->raycastTarget = false;
    auto* toggle = dot->gameObject()->addComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(dot);
    toggle->graphic = Ref<Graphic>(on);
    toggle->setIsOnWithoutNotify(false);
    m.badgePaginationPrefab = toggle;

    // With 40 between them the two buttons span dialogWidth - 80: each is (dialogWidth - 120) / 2
    // wide and its centre lies half its width plus 20 from the middle.
    const Vec2 half{(L::dialogWidth - 120) / 2, 120};
    Button* play = button(c->gameObject(), "BadgeDetailPlayButton", "Play games", half, P::primary, P::white, 40);
    UI::place(play->rectTransform(), {0.5f, 0}, {0.5f, 0}, {-(half.x / 2 + 20), 50}, half, {0.5f, 0});
    bindLab(play, &m, [](QLabManager& lab) { lab.OnBadgeDetailPanelPlayGameButtonClicked(); });
    Button* close = button(c->gameObject(), "BadgeDetailCloseButton", "Close", half, P::button, P::ink, 40);
    UI::place(close->rectTransform(), {0.5f, 0}, {0.5f, 0}, {half.x / 2 + 20, 50}, half, {0.5f, 0});
    bindLab(close, &m, [](QLabManager& lab) { lab.ControlBadgeDetails(false); });
    // Hidden only after everything is built. The manager gets the dialog's root and not the card,
    // so switching it covers the whole dialog.
    root->setActive(false);
    m.badgeDetailParent = root;
}

} // namespace

// Fills the section in one pass and appends a controller for each group to the manager, so it is
// meant to run once for a manager. The badge manager may be null.
void QLabSceneBuilder::buildBadges(QLabManager& m, GameObject* parent, GameObject* templates, QBadgeManager* badges) {
    Button* back = nullptr;
    RectTransform* page = sectionPage(parent, "BadgesParent", "Badges", &back);
    m.BadgesParent = page->gameObject();
    m.badgeGoBackButton = back;
    RectTransform* content = nullptr;
    verticalList(page->gameObject(), "BadgeGroups", LL::listTop, 30, &content);

    // Takes the place of the badge list when there is no manager, so the groups and tiles are
    // still made, each with no tiers.
    const std::vector<std::shared_ptr<Badge>> none;
    const auto& all = badges ? badges->badges : none;
    const float cell = (LL::width - 2 * LL::cardPadding) / kColumns;
    for (const Group& g : groups()) {
        // Rounds up to whole rows: 9 families give 11 / 3 = 3 rows, 10 give 4 and 5 give 2. The
        // card's height follows from it.
        const size_t rows = (g.families.size() + kColumns - 1) / kColumns;
        Image* c = titledCard(content->gameObject(), std::string("BadgeGroup_") + g.name, g.name,
                              LL::groupHeaderHeight + static_cast<float>(rows) * LL::familyCell + 20);
        auto* group = c->gameObject()->addComponent<BadgeGroupSelectorController>();
        Text* count = label(c->gameObject(), "CompletedBadgesText", "", LL::captionSize, P::muted, TextAnchor::MiddleLeft, {LL::width - 80, 50});
        atTopLeft(count->rectTransform(), LL::cardPadding, 96, {LL::width - 80, 50});
        group->completedBadgesText = count;
        for (size_t i = 0; i < g.families.size(); ++i) {
            const Family& f = g.families[i];
            std::vector<std::shared_ptr<Badge>> tiers;
            // Walks the whole list for each family and keeps its order. The first match becomes
            // the front tier, whose icon the tile shows.
            for (const auto& b : all) {
                const int condition = static_cast<int>(b->condition);
                if (condition >= f.first && condition <= f.last) tiers.push_back(b);
            }
            BadgeSelector* s = familyTile(c->gameObject(), "BadgeFamily_" + std::to_string(f.first), std::move(tiers));
            // Fills row by row: the fifth tile, i = 4, lands in column 1 of row 1, counted from
            // zero.
            atTopLeft(RectTransform::of(s->gameObject()), LL::cardPadding + static_cast<float>(i % kColumns) * cell,
                      LL::groupHeaderHeight + static_cast<float>(i / kColumns) * LL::familyCell, {cell, LL::familyCell});
            group->badgeSelectors.emplace_back(s);
        }
        // Called after the loop, when the group has its text and all its selectors; earlier the
        // count would rest on a partial list.
        group->SetCompletedBadgesText();
        m.badgeGroupSelectorControllers.emplace_back(group);
    }
    detailView(m, page->gameObject(), templates);
}
