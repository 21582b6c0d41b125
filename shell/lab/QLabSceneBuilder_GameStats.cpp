// The game statistics: the list of game selectors (made from a template once the Lab first
// opens) and the game card: picture, title, category, description, plays, time, best score,
// headline statistic, percentile bar and the three newest high scores with their dates.
#include <string>

#include "shell/lab/GameStatSelectorController.h"
#include "shell/lab/QLabBuildKit.h"
#include "shell/lab/QLabSceneBuilder.h"

using namespace engine;
using namespace QLabBuildKit;

namespace {

// Builds the one row that stands as a pattern for each game. The controller keeps references to
// the parts a copy has to fill; title and picture are blank here because they belong to the game.
GameStatSelectorController* selectorTemplate(GameObject* templates) {
    Image* bg = card(templates, "GameStatSelector", {LL::width, LL::selectorHeight});
    auto* b = bg->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(bg);
    auto* s = bg->gameObject()->addComponent<GameStatSelectorController>();
    s->GameSelectButton = b;
    Image* cover = UI::image(bg->gameObject(), "Cover", P::button, nullptr, LL::selectorCoverSize);
    // Anchor and pivot are both at the middle of the left edge, so the cover stays centred in
    // height whatever the row's height is.
    UI::place(cover->rectTransform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, LL::selectorCoverSize, {0, 0.5f});
    cover->raycastTarget = false;
    s->SelectorImage = cover;
    // The text starts after a margin of 20, the cover and a gap of 32.
    const float left = 20 + LL::selectorCoverSize.x + 32;
    // The 90 kept free on the right is for the chevron, which is 52 wide and ends 30 from the
    // edge: it takes 82 and leaves 8.
    const float width = LL::width - left - 90;
    Text* title = fittedLabel(bg->gameObject(), "Title", "", 42, 28, P::ink, TextAnchor::MiddleLeft, {width, 64});
    atTopLeft(title->rectTransform(), left, 42, {width, 64});
    title->setBold(true);
    title->setWrap(false);
    s->gameTitle = title;
    // This wording stays on a row until a last play is written over it.
    Text* last = fittedLabel(bg->gameObject(), "LastPlayed", "Never Played", LL::captionSize, 22, P::muted, TextAnchor::MiddleLeft, {width, 56});
    atTopLeft(last->rectTransform(), left, 110, {width, 56});
    last->setWrap(false);
    s->gameLastPlayedText = last;
    Image* chevron = UI::image(bg->gameObject(), "Chevron", P::faint, SpriteFactory::icon("chevron", 96), {52, 52});
    UI::place(chevron->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-30, 0}, {52, 52}, {1, 0.5f});
    chevron->raycastTarget = false;
    return s;
}

// Makes the percentile shown three ways: the large number, the bar, and the number at the bar's
// end. All three start at zero and are separate references in the manager, so an update has to set
// each of them.
void percentileCard(QLabManager& m, GameObject* list) {
    Image* c = titledCard(list, "PercentileCard", "Percentile", LL::percentileCardHeight);
    paragraph(c->gameObject(), "Caption", "Your best score against the scores of all players.", LL::captionSize, P::muted, LL::cardPadding, 96,
              {600, 90});
    Text* big = label(c->gameObject(), "PercentileText", "0", 84, P::primary, TextAnchor::MiddleRight, {240, 110});
    UI::place(big->rectTransform(), {1, 1}, {1, 1}, {-LL::cardPadding, -30}, {240, 110}, {1, 1});
    big->setBold(true);
    m.percentileText = big;
    Text* unit = label(c->gameObject(), "PercentileUnit", "percentile", 26, P::muted, TextAnchor::MiddleRight, {240, 40});
    UI::place(unit->rectTransform(), {1, 1}, {1, 1}, {-LL::cardPadding, -140}, {240, 40}, {1, 1});
    // The bar stops 120 short of the inner right edge. The number there is 100 wide and ends at
    // that edge, so 20 remain between them.
    const Vec2 bar{LL::width - 2 * LL::cardPadding - 120, 48};
    Image* track = UI::panel(c->gameObject(), "PercentileBar", P::primarySoft, 6, bar);
    atTopLeft(track->rectTransform(), LL::cardPadding, 230, bar);
    track->raycastTarget = false;
    // The fill always spans the whole track and is cut by its fill amount, not resized: 0 shows
    // nothing, 0.5 half of its width and 1 all of it.
    Image* fill = UI::image(track->gameObject(), "PercentileBarFill", P::primary, SpriteFactory::white(), bar);
    fill->rectTransform()->stretchToParent();
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    m.percentileBarFill = fill;
    // The number at the bar's end.
    Text* onBar = label(c->gameObject(), "PercentileBarText", "0", 36, P::primary, TextAnchor::MiddleRight, {100, 48});
    atTopLeft(onBar->rectTransform(), LL::width - LL::cardPadding - 100, 230, {100, 48});
    onBar->setBold(true);
    m.percentileBarText = onBar;
}

// Lays out three fixed rows and stores each row's score and date under the same index, so entry i
// of both arrays must be written from the same result. The zeros and dashes are what a row shows
// until then.
void topScoresCard(QLabManager& m, GameObject* list) {
    Image* c = titledCard(list, "TopScoresCard", "Top scores", LL::topScoresHeight);
    for (size_t i = 0; i < 3; ++i) {
        // The rows start at 115, 213 and 311. Each is 76 high, which leaves 22 before the next.
        const float top = 115 + static_cast<float>(i) * 98;
        Image* rank = UI::image(c->gameObject(), "Rank" + std::to_string(i + 1), P::primarySoft, SpriteFactory::circle(96), {76, 76});
        atTopLeft(rank->rectTransform(), LL::cardPadding, top, {76, 76});
        rank->raycastTarget = false;
        Text* n = label(rank->gameObject(), "Text", std::to_string(i + 1), 34, P::primary, TextAnchor::MiddleCenter, {76, 76});
        n->setBold(true);
        Text* score = label(c->gameObject(), "TopScore" + std::to_string(i + 1), "0", 44, P::ink, TextAnchor::MiddleLeft, {300, 76});
        atTopLeft(score->rectTransform(), LL::cardPadding + 110, top, {300, 76});
        score->setBold(true);
        m.topScoreTexts[i] = score;
        Text* date = label(c->gameObject(), "TopScoreDate" + std::to_string(i + 1), "-/-/-", LL::bodySize, P::muted, TextAnchor::MiddleRight,
                           {400, 76});
        // Anchored to the card's top right corner, where y grows upwards, so the distance down is
        // negated. atTopLeft() above takes the same distance as a positive number.
        UI::place(date->rectTransform(), {1, 1}, {1, 1}, {-LL::cardPadding, -top}, {400, 76}, {1, 1});
        m.topScoreDateTexts[i] = date;
    }
}

// Builds the card of a single game once; the manager then writes the chosen game into it through
// the references stored here. The blocks of the list appear in the order in which they are made,
// so moving a block in this method moves it on the screen.
void gameCard(QLabManager& m, GameObject* section) {
    Image* bg = UI::image(section, "GameCardContainer", P::page);
    // The card covers the whole section, including the list of selectors and the section's own
    // back button, and so brings its own close button.
    bg->rectTransform()->stretchToParent();
    m.GameCardContainer = bg->gameObject();
    Button* close = button(bg->gameObject(), "GameCardCloseButton", "Close", L::backButtonSize, P::button, P::ink, 38);
    atTopLeft(close->rectTransform(), 40, LL::backTop, L::backButtonSize);
    m.GameCardCloseButton = close;
    RectTransform* content = nullptr;
    // The scroll view is kept as well as its content, so that the manager can reach the scroll
    // position of the card.
    m.gameCardScrollRect = verticalList(bg->gameObject(), "GameCardList", 170, 26, &content);
    GameObject* list = content->gameObject();

    Image* cover = UI::image(list, "GameInfoViewImage", P::button, nullptr, LL::cardCoverSize);
    cover->raycastTarget = false;
    cover->setPreserveAspect(true);
    m.gameInfoViewImage = cover;
    Text* name = fittedLabel(list, "GameNameText", "", 60, 36, P::ink, TextAnchor::MiddleLeft, {LL::width, 84});
    name->setBold(true);
    name->setWrap(false);
    m.gameNameText = name;
    Text* category = label(list, "GameMainCategoryText", "", LL::bodySize, P::primary, TextAnchor::MiddleLeft, {LL::width, 44});
    category->setBold(true);
    m.gameMainCategoryText = category;
    Text* description = fittedLabel(list, "GameDescriptionText", "", LL::bodySize, 24, P::muted, TextAnchor::UpperLeft, {LL::width, 90});
    description->setWrap(true);
    m.gameDescriptionText = description;

    // Room for two rows of tiles with 30 above, between and below them: the rows start at 30 and
    // at 60 plus a tile's height, so the total is two tiles plus 90.
    Image* tiles = titledCard(list, "GameTotals", "", 2 * LL::tileSize.y + 90);
    // The left edge of the second column, chosen so that its tiles end at the card's right
    // padding.
    const float right = LL::width - LL::cardPadding - LL::tileSize.x;
    m.totalPlaysCountDynamicText = numberTile(tiles->gameObject(), "TotalPlays", "Total plays", LL::cardPadding, 30, LL::tileSize);
    m.totalTimeDynamicText = numberTile(tiles->gameObject(), "TotalTime", "Total time", right, 30, LL::tileSize);
    m.bestScoreDynamicText = numberTile(tiles->gameObject(), "BestScore", "Best score", LL::cardPadding, 60 + LL::tileSize.y, LL::tileSize);
    m.bestStatDynamicText = numberTile(tiles->gameObject(), "BestStat", "Best Stat ", right, 60 + LL::tileSize.y, LL::tileSize);
    // numberTile() returns the text of the number, so the caption is looked up by name beside it,
    // under their common parent. It is kept because the statistic differs from game to game.
    // Renaming the tile's "Caption" object would leave this reference unset.
    if (GameObject* caption = m.bestStatDynamicText->gameObject()->parent()->findChild("Caption"))
        m.bestStatDynamicDescriptionText = caption->getComponent<Text>();

    percentileCard(m, list);
    topScoresCard(m, list);
    // Hidden last, once all parts exist and are referenced. It stays that way until a game is
    // chosen.
    bg->gameObject()->setActive(false);
}

} // namespace

// Makes no selector itself: it leaves the manager the template and the content object under which
// the copies go. The game card is made after the list and under the same page, so it lies over the
// list.
void QLabSceneBuilder::buildGameStats(QLabManager& m, GameObject* parent, GameObject* templates) {
    Button* back = nullptr;
    RectTransform* page = sectionPage(parent, "GameStatsParent", "Game statistics", &back);
    m.GameStatsParent = page->gameObject();
    m.gameStatsGoBackButton = back;
    RectTransform* content = nullptr;
    verticalList(page->gameObject(), "GameStatSelectors", LL::listTop, 24, &content);
    m.gameSelectorParentTransform = content;
    m.gameStatSelector = selectorTemplate(templates);
    gameCard(m, page->gameObject());
}
