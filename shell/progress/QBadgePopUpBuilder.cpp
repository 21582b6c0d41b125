#include "shell/progress/QBadgePopUpBuilder.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"
#include "shell/progress/BadgeDetailPrefabController.h"
#include "shell/progress/QBadgeManager.h"

using namespace engine;

namespace {

constexpr Color kCard = Color::rgba8(255, 255, 255);
constexpr Color kInk = Color::rgba8(30, 32, 44);
constexpr Color kMuted = Color::rgba8(96, 100, 118);
constexpr Color kPrimary = Color::rgba8(90, 110, 255);
constexpr Color kFade = Color::rgba8(20, 22, 32, 153);
constexpr Color kGold = Color::rgba8(240, 184, 48);

Text* label(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, Vec2 box) {
    Text* t = UI::text(parent, name, s, size, c, TextAnchor::MiddleCenter, box);
    t->raycastTarget = false;
    return t;
}

} // namespace

BadgeDetailPrefabController* QBadgePopUpBuilder::page(GameObject* parent, float width, float height) {
    RectTransform* root = UI::object(parent, "BadgePage", {width, height});
    auto* page = root->gameObject()->addComponent<BadgeDetailPrefabController>();
    Image* icon = UI::image(root->gameObject(), "BadgeIcon", Color::white(), nullptr, {360, 360});
    UI::place(icon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -30}, {360, 360}, {0.5f, 1});
    icon->setPreserveAspect(true);
    icon->raycastTarget = false;
    page->badgeIcon = icon;
    Text* name = label(root->gameObject(), "BadgeNameText", "", 56, kInk, {width - 80, 80});
    name->setBold(true);
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 36;
    name->resizeTextMaxSize = 56;
    UI::place(name->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -420}, {width - 80, 80}, {0.5f, 1});
    page->badgeNameText = name;
    Text* description = label(root->gameObject(), "BadgeDescriptionText", "", 36, kMuted, {width - 120, 130});
    description->setWrap(true);
    UI::place(description->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -510}, {width - 120, 130}, {0.5f, 1});
    page->badgeDescriptionText = description;
    Text* date = label(root->gameObject(), "BadgeEarnedDateText", "", 30, kMuted, {width - 120, 50});
    UI::place(date->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -650}, {width - 120, 50}, {0.5f, 1});
    page->badgeEarnedDateText = date;
    return page;
}

GameObject* QBadgePopUpBuilder::build(QBadgeManager& m, GameObject* parent, GameObject* templates) {
    Image* dim = UI::image(parent, "BadgePopUpPanel", kFade);
    dim->rectTransform()->stretchToParent();
    auto* group = dim->gameObject()->addComponent<CanvasGroup>();
    group->alpha = 0;
    m.badgePopUpPanel = dim->gameObject();
    m.earnedBadgesCanvasGroup = group;

    Image* card = UI::panel(dim->gameObject(), "Card", kCard, 36, {kCardWidth, kCardHeight});
    card->rectTransform()->setAnchoredPosition({0, 0});
    Image* ribbon = UI::panel(card->gameObject(), "Ribbon", kGold, 30, {520, 84});
    UI::place(ribbon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -40}, {520, 84}, {0.5f, 1});
    ribbon->raycastTarget = false;
    Text* title = label(ribbon->gameObject(), "Title", "New badge earned!", 42, Color::white(), {500, 70});
    title->setBold(true);

    PagedCarousel* carousel = UI::carousel(card->gameObject(), "EarnedBadgesCarousel", {kCardWidth, kPageHeight});
    UI::place(carousel->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -140}, {kCardWidth, kPageHeight}, {0.5f, 1});
    carousel->dotOn = kPrimary;
    m.earnedBadgesSwipeParent = carousel;

    Button* close = UI::button(card->gameObject(), "BadgePopUpCloseButton", "Close", {500, 110}, kPrimary, Color::white(), 42);
    UI::place(close->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {500, 110}, {0.5f, 0});
    Ref<QBadgeManager> self(&m);
    close->onClick.add(&m, [self] { self.with([](QBadgeManager& b) { b.OnBadgePopUpCloseButtonClicked(); }); });

    m.badgeDetailPrefabController = page(templates, kCardWidth, kPageHeight);
    dim->gameObject()->setActive(false);
    return dim->gameObject();
}
