// The games view: header, random-game button, category filters, the six card containers
// and the card template.
#include <string>

#include "engine/render/SpriteFactory.h"
#include "shell/ui/GameCategoryFilterButton.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/GamesViewCategoryContainer.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {


// Builds the games view under the object it is given and stores the parts in QUIManager's lists,
// where later code finds them by position. Control runs from the random-game button through the
// filter strip and the six lists to the card template. GamesViewScrollRectsList takes the filter
// strip first and then the lists, so list i sits at i + 1 there but at i in
// GamesViewCategoryScrollRectsList. The card template hangs under the templates object, not under
// the view, and has empty texts and no cover picture until code fills them.
GameSelectorController* cardTemplate(GameObject* templates) {
    Image* bg = card(templates, "GameCard", {1000, L::cardHeight});
    auto* button = bg->gameObject()->addComponent<Button>();
    button->targetGraphic = Ref<Graphic>(bg);
    auto* c = bg->gameObject()->addComponent<GameSelectorController>();
    c->GameSelectButton = button;

    Image* cover = UI::image(bg->gameObject(), "Cover", P::button, nullptr, L::cardCoverSize);
    engine::UI::place(cover->rectTransform(), {0, 0.5f}, {0, 0.5f}, {L::cardPadding, 0}, L::cardCoverSize, {0, 0.5f});
    // The cover lies over the card's button, so it takes no raycasts and a press on it reaches the
    // card.
    cover->raycastTarget = false;
    c->SelectorImage = cover;

    // The 1000 must match the card width above. The text boxes stack by fixed numbers: title 26 to
    // 86, tags 92 to 162, description 164 to 248, so a taller box means moving those below it.
    const float textWidth = 1000 - L::cardTextLeft - L::cardPadding;
    Text* title = fittedLabel(bg->gameObject(), "Title", "", L::cardTitleSize, 30, P::ink, TextAnchor::MiddleLeft, {textWidth, 60});
    atTopLeft(title->rectTransform(), L::cardTextLeft, 26, {textWidth, 60});
    title->setBold(true);
    title->setWrap(false);
    c->gameTitle = title;
    Text* tags = fittedLabel(bg->gameObject(), "Tags", "", L::cardTagsSize, 20, P::primary, TextAnchor::UpperLeft, {textWidth, 70});
    atTopLeft(tags->rectTransform(), L::cardTextLeft, 92, {textWidth, 70});
    c->gameTags = tags;
    Text* description =
        fittedLabel(bg->gameObject(), "Description", "", L::cardDescriptionSize, 22, P::muted, TextAnchor::UpperLeft, {textWidth, 84});
    atTopLeft(description->rectTransform(), L::cardTextLeft, 164, {textWidth, 84});
    c->gameDescription = description;
    return c;
}

} // namespace

void QShellSceneBuilder::buildGamesView(QUIManager& m, GameObject* view, GameObject* templates) {
    header(view, "Games", "");

    Button* random = button(view, "RandomGameButton", "Random game", L::randomButtonSize, P::primarySoft, P::primary, 34);
    // Anchor and pivot are both the top right corner, so the negative offsets move the button left
    // and down from it.
    engine::UI::place(random->rectTransform(), {1, 1}, {1, 1}, {-L::sideMargin, -(L::headerTop + 5)}, L::randomButtonSize, {1, 1});
    bind(random, &m, [](QUIManager& ui) { ui.StartRandomGameButtonClicked(); });

    // The filters: a strip that scrolls sideways.
    RectTransform* strip = nullptr;
    ScrollRect* filters = UI::scrollView(view, "CategoryFilters", {1080, L::filterRowHeight}, true, false, &strip);
    // The anchors span the parent's width, so a width of 0 here means exactly as wide as the view.
    engine::UI::place(filters->rectTransform(), {0, 1}, {1, 1}, {0, -L::filterRowTop}, {0, L::filterRowHeight}, {0.5f, 1});
    auto* row = strip->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = L::filterSpacing;
    row->padding = {L::sideMargin, L::sideMargin, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    // The layout leaves widths alone, so each filter keeps the width from its spec.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // Makes the strip as wide as all its buttons together; without it the strip would keep its
    // starting width and the scroll range would not follow the buttons.
    strip->gameObject()->addComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    m.GamesViewScrollRectsList.emplace_back(filters);
    // One pair of sprites serves every filter. They are sliced, so the rounded corners keep their
    // shape at different widths.
    SpritePtr normal = SpriteFactory::roundedRectOutline(40, 4);
    SpritePtr selected = SpriteFactory::roundedRect(40);
    for (const CategoryFilterSpec& f : kCategoryFilters) {
        const Vec2 size{f.width, 84};
        Image* bg = UI::image(strip->gameObject(), std::string("Filter_") + std::string(enumName(f.type)), P::primary, normal, size);
        bg->setType(ImageType::Sliced);
        auto* b = bg->gameObject()->addComponent<Button>();
        b->targetGraphic = Ref<Graphic>(bg);
        Text* t = label(bg->gameObject(), "Text", f.caption, L::filterTextSize, P::primary, TextAnchor::MiddleCenter);
        t->rectTransform()->stretchToParent();
        t->setBold(true);
        t->setWrap(false);
        auto* filter = bg->gameObject()->addComponent<GameCategoryFilterButton>();
        filter->filterType = f.type;
        filter->buttonText = t;
        filter->button = b;
        filter->normalColor = P::primary;
        filter->selectedColor = P::white;
        filter->normalBG = normal;
        filter->selectedBG = selected;
        m.gameCategoryFilterButtons.emplace_back(filter);
    }

    // The containers: one per main category (in eGameMainCategory order), then all games.
    m.gameScreenCategoriesParents.assign(6, {});
    // The count must match the size assigned above, because the loop writes its slots by index.
    for (int i = 0; i < 6; ++i) {
        const bool all = i == 5;
        // The cast needs the first five filter types to have the values 0 to 4. For i = 2 the list
        // gets the type with value 2 and fills slot 2, while i = 5 takes ALL by name, whatever its
        // value.
        const eGameCategoryFilterType type = all ? eGameCategoryFilterType::ALL : static_cast<eGameCategoryFilterType>(i);
        RectTransform* content = nullptr;
        ScrollRect* list = verticalList(view, std::string("Games_") + std::string(enumName(type)), L::gameListTop, L::cardSpacing, &content);
        auto* container = list->gameObject()->addComponent<GamesViewCategoryContainer>();
        container->category = type;
        // Just the list of all games starts visible.
        list->gameObject()->setActive(all);
        m.GamesViewCategoryContainers.emplace_back(container);
        m.GamesViewCategoryScrollRectsList.emplace_back(list);
        m.GamesViewScrollRectsList.emplace_back(list);
        m.gameScreenCategoriesParents[static_cast<size_t>(i)] = content;
    }
    for (const auto& [category, name] : EnumNames<eGameMainCategory>::entries)
        m.GameCategoryParentsList.push_back({std::string(name), category, {}});

    m.bsGameSelector = cardTemplate(templates);
}
