/*
 * Builds the earned-badge pop-up once and leaves it hidden. build lays out the card and stores the
 * panel, its canvas group, the carousel and a page template on the badge manager, which later
 * activates the panel, fades the group in and adds a carousel page from the template for a badge
 * to announce. page links its picture and texts to the page's controller, whose show fills them;
 * until then the texts are empty.
 */
#include "shell/progress/QBadgePopUpBuilder.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/QBadgeManager.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

Text* centred(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, Vec2 box) {
    return label(parent, name, s, size, c, TextAnchor::MiddleCenter, box);
}

} // namespace

BadgeDetailPrefabController* QBadgePopUpBuilder::page(GameObject* parent, float width, float height) {
    RectTransform* root = UI::object(parent, "BadgePage", {width, height});
    auto* page = root->gameObject()->addComponent<BadgeDetailPrefabController>();
    Image* icon = UI::image(root->gameObject(), "BadgeIcon", Color::white(), nullptr, {360, 360});
    // The parts of the page hang from its top edge at fixed offsets: icon 30 to 390, name 420 to
    // 500, description 510 to 640, date 650 to 700. They just fill kPageHeight; the height passed
    // in sizes only the root, so a lower page would not move them closer.
    UI::place(icon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -30}, {360, 360}, {0.5f, 1});
    icon->setPreserveAspect(true);
    icon->raycastTarget = false;
    page->badgeIcon = icon;
    Text* name = centred(root->gameObject(), "BadgeNameText", "", 56, P::ink, {width - 80, 80});
    name->setBold(true);
    // A long name shrinks from 56 down to 36 to fit its box.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 36;
    name->resizeTextMaxSize = 56;
    UI::place(name->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -420}, {width - 80, 80}, {0.5f, 1});
    page->badgeNameText = name;
    Text* description = centred(root->gameObject(), "BadgeDescriptionText", "", 36, P::muted, {width - 120, 130});
    description->setWrap(true);
    UI::place(description->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -510}, {width - 120, 130}, {0.5f, 1});
    page->badgeDescriptionText = description;
    Text* date = centred(root->gameObject(), "BadgeEarnedDateText", "", 30, P::muted, {width - 120, 50});
    UI::place(date->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -650}, {width - 120, 50}, {0.5f, 1});
    page->badgeEarnedDateText = date;
    return page;
}

GameObject* QBadgePopUpBuilder::build(QBadgeManager& m, GameObject* parent, GameObject* templates) {
    GameObject* root = nullptr;
    Image* card = dialog(parent, "BadgePopUpPanel", kCardHeight, &root);
    // The group is used at once, so dialog must have put a CanvasGroup on the root.
    auto* group = root->getComponent<CanvasGroup>();
    // Starts transparent so that the manager's first fade to 1 is visible.
    group->alpha = 0;
    m.badgePopUpPanel = root;
    m.earnedBadgesCanvasGroup = group;
    Image* ribbon = UI::panel(card->gameObject(), "Ribbon", P::gold, 30, {520, 84});
    UI::place(ribbon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -40}, {520, 84}, {0.5f, 1});
    ribbon->raycastTarget = false;
    Text* title = centred(ribbon->gameObject(), "Title", "New badge earned!", 42, Color::white(), {500, 70});
    title->setBold(true);

    PagedCarousel* carousel = UI::carousel(card->gameObject(), "EarnedBadgesCarousel", {kCardWidth, kPageHeight});
    // The carousel spans 140 to 840 from the card's top, below the ribbon, which ends at 124. The
    // close button's upper edge is 150 from the bottom, at 930 of 1080, so a taller page has 90 to
    // spare.
    UI::place(carousel->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -140}, {kCardWidth, kPageHeight}, {0.5f, 1});
    carousel->dotOn = P::primary;
    m.earnedBadgesSwipeParent = carousel;

    Button* close = button(card->gameObject(), "BadgePopUpCloseButton", "Close", {500, 110}, P::primary, P::white, 42);
    UI::place(close->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {500, 110}, {0.5f, 0});
    Ref<QBadgeManager> self(&m);
    // The handler captures the Ref rather than m itself and reaches the manager through it at the
    // click.
    close->onClick.add(&m, [self] { self.with([](QBadgeManager& b) { b.OnBadgePopUpCloseButtonClicked(); }); });

    m.badgeDetailPrefabController = page(templates, kCardWidth, kPageHeight);
    root->setActive(false);
    return root;
}
