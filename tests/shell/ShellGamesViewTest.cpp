// The games view: cards from small catalogues (disabled entries, categories missing from
// the order or listed twice, one and several sub-categories), the filters, the random game
// and a card's tap.
#include <map>

#include "shell/ui/GameCategoryFilterButton.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/GamesViewCategoryContainer.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

using Sub = eGameSubCategory;

// Builds small catalogues, has the shell make its cards from them, and checks which cards land in
// which container, what they show and what the filters, the random button and a tap do. A test
// describes its entries, replaces the shared catalogue and, if needed, the category order, then
// reads the cards back by container or by id. Each card exists twice, once in its category's
// container and once in the container of all games. The new cards can be read only after a frame
// has passed, since the old ones are removed at its end. Tests that build nothing use the
// catalogue the app started with.
GameModel game(const std::string& id, eGameMainCategory c, std::vector<Sub> subs, bool enabled = true) {
    GameModel g;
    g.gameId = id;
    g.gameMainCategory = static_cast<int32_t>(c);
    g.gameSubCategoryList = std::move(subs);
    g.isEnabled = enabled;
    g.shortDescription = "About " + id;
    g.description = "All about " + id;
    return g;
}

class ShellGamesViewTest : public qtest::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        ASSERT_TRUE(startSignedIn());
        step(2);
    }
    // Replaces the catalogue (three empty positions first) and rebuilds the cards.
    void build(const std::vector<GameModel>& games, std::vector<eGameMainCategory> order = {}) {
        // assign() drops the whole old catalogue, so the first game added lands at index
        // kFirstGameIndex.
        presets()->GameModelsPreset.assign(QGamePresetManager::kFirstGameIndex, GameModel{});
        for (const auto& g : games) presets()->GameModelsPreset.push_back(g);
        // Without an order the list stays as it was, including one set by an earlier build() in
        // the same test.
        if (!order.empty()) {
            ui()->GameCategoryParentsList.clear();
            for (auto c : order) ui()->GameCategoryParentsList.push_back({std::string(enumName(c)), c, {}});
        }
        ui()->generateGameSelectors(ui()->gameViewCreatedGameSelectors, ui()->gameScreenCategoriesParents);
        step();  // the old cards go at the frame's end
    }
    // The game ids of the cards under a container, in order.
    std::vector<std::string> cardsIn(size_t container) const {
        std::vector<std::string> ids;
        // Children without a card component are passed over, and so are cards already marked for
        // destruction, which may still hang under the container.
        for (auto& ch : ui()->gameScreenCategoriesParents[container]->gameObject()->children())
            if (auto* c = ch->getComponent<GameSelectorController>(); c && !ch->destroyRequested()) ids.push_back(c->sceneToSelect);
        return ids;
    }
    // Returns the first card with the id, although a second one exists among all games, or null if
    // the game has none. References that have become empty are skipped.
    GameSelectorController* card(const std::string& id) const {
        for (auto& c : ui()->gameViewCreatedGameSelectors)
            if (c && c->sceneToSelect == id) return c.get();
        return nullptr;
    }
};

TEST_F(ShellGamesViewTest, CardsFollowTheCatalogueAndTheCategoryOrder) {
    using C = eGameMainCategory;
    using Ids = std::vector<std::string>;
    // An empty order stands for all five categories. The map names just the containers to check,
    // but each category container that gets cards must be in it, or the total below comes out too
    // small.
    struct Fixture {
        const char* name;
        std::vector<GameModel> games;
        std::vector<C> order;
        std::map<size_t, Ids> containers;  // container index -> card ids (5: all games)
    };
    // Containers 0 to 4 belong to memory, attention, problem solving, perception and coordination,
    // whatever the order says. The order decides the sequence in container 5: with problem solving
    // first, "Ss" leads there although it stands third in the catalogue.
    const std::vector<Fixture> fixtures{
        {"a disabled entry gets no card",
         {game("Aa", C::MEMORY, {Sub::NAMING}), game("Bb", C::MEMORY, {Sub::NAMING}, false), game("Cc", C::ATTENTION, {})},
         {},
         {{0, {"Aa"}}, {1, {"Cc"}}, {2, {}}, {5, {"Aa", "Cc"}}}},
        {"all games are grouped in the order's category order",
         {game("Pp", C::PERCEPTION, {}), game("Mm", C::MEMORY, {}), game("Ss", C::PROBLEMSOLVING, {}), game("Mn", C::MEMORY, {})},
         {C::PROBLEMSOLVING, C::MEMORY, C::PERCEPTION},
         {{0, {"Mm", "Mn"}}, {2, {"Ss"}}, {3, {"Pp"}}, {5, {"Ss", "Mm", "Mn", "Pp"}}}},
        {"a category missing from the order gets no cards anywhere",
         {game("Mm", C::MEMORY, {}), game("Co", C::COORDINATION, {})},
         {C::MEMORY},
         {{0, {"Mm"}}, {4, {}}, {5, {"Mm"}}}},
        {"a category listed twice gets its cards twice",
         {game("Mm", C::MEMORY, {}), game("At", C::ATTENTION, {})},
         {C::MEMORY, C::ATTENTION, C::MEMORY},
         {{0, {"Mm", "Mm"}}, {1, {"At"}}, {5, {"Mm", "At", "Mm"}}}},
        {"a main category outside the five gets no card",
         {game("Mm", C::MEMORY, {}), game("Odd", static_cast<C>(7), {})},
         {},
         {{0, {"Mm"}}, {5, {"Mm"}}}},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.name);
        // The default order is passed in full, because build() would otherwise keep the one left
        // by the previous fixture.
        build(f.games, f.order.empty() ? std::vector<C>{C::MEMORY, C::ATTENTION, C::PROBLEMSOLVING, C::PERCEPTION, C::COORDINATION}
                                       : f.order);
        size_t total = 0;
        for (const auto& [container, ids] : f.containers) {
            EXPECT_EQ(cardsIn(container), ids) << "container " << container;
            // Container 5 repeats the cards of the others, so it is left out of the sum.
            if (container != 5) total += ids.size();
        }
        // Twice the sum, for the two copies. With memory listed twice, container 0 has 2 cards and
        // container 1 has 1, so 2 * 3 = 6 selectors.
        EXPECT_EQ(ui()->gameViewCreatedGameSelectors.size(), 2 * total);
    }
}

TEST_F(ShellGamesViewTest, ACardShowsTitleTagsAndDescription) {
    // One, three and no sub-categories: a single tag, a joined list and an empty text.
    build({game("Grand_Tour_2", eGameMainCategory::MEMORY, {Sub::PLANNING}),
           game("Multi", eGameMainCategory::MEMORY, {Sub::WORKINGMEMORY, Sub::NAMING, Sub::HANDEYECOORDINATION}),
           game("None", eGameMainCategory::MEMORY, {})});
    GameSelectorController* one = card("Grand_Tour_2");
    ASSERT_TRUE(one);
    // The title turns underscores into spaces; the description below keeps them, since game() put
    // the raw id into it.
    EXPECT_EQ(one->gameTitle->text(), "Grand Tour 2");
    EXPECT_EQ(one->gameTags->text(), "Planning");
    EXPECT_EQ(one->gameDescription->text(), "About Grand_Tour_2");
    EXPECT_EQ(one->workoutTypes, std::vector<Sub>{Sub::PLANNING});
    // The tags keep the order of the model's list, joined by " - ".
    EXPECT_EQ(card("Multi")->gameTags->text(), "Working Memory - Naming - Hand-Eye Coordination");
    EXPECT_EQ(card("None")->gameTags->text(), "");
    // A cover missing from the covers' label is logged; the card keeps the template's image.
    step(2);
    EXPECT_TRUE(logged("No cover named Grand_Tour_2 in GameCovers"));

    // An empty catalogue or category order builds nothing and says so.
    build({});
    // The cards of the previous catalogue are gone from the list too, not just left without
    // successors.
    EXPECT_TRUE(ui()->gameViewCreatedGameSelectors.empty());
    EXPECT_TRUE(logged("There is no data in gameModel lists, there may be a problem in GameCategoryParentsList inspector element"));
}

TEST_F(ShellGamesViewTest, TheFilterShowsOneContainerAndSendsItsName) {
    struct Case {
        eGameCategoryFilterType type;
        const char* event;
    };
    const Case cases[] = {
        {eGameCategoryFilterType::MEMORY, "gameview_category_filter_memory"},
        {eGameCategoryFilterType::PROBLEMSOLVING, "gameview_category_filter_problem_solving"},
        {eGameCategoryFilterType::COORDINATION, "gameview_category_filter_coordination"},
        {eGameCategoryFilterType::ALL, "gameview_category_filter_all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.type)));
        const std::string event = std::string("game_view_events|GameView|") + c.event;
        // Counted before the tab is tapped, because that tap puts the filter back to ALL and sends
        // the ALL event itself.
        const int before = analyticsCount(event);
        ASSERT_TRUE(tapObject("GamesTab"));  // the view is on screen (and the filter back at ALL)
        step(20);
        // The strip scrolls sideways to its last filters.
        ui()->GamesViewScrollRectsList[0]->setHorizontalNormalizedPosition(c.type == eGameCategoryFilterType::COORDINATION ? 1 : 0);
        ASSERT_TRUE(tapObject("Filter_" + std::string(enumName(c.type))));
        // MEMORY adds 1, from its own button. ALL adds 2, one from the tab and one from the
        // button.
        EXPECT_EQ(analyticsCount(event), before + 1 + (c.type == eGameCategoryFilterType::ALL ? 1 : 0));
        // Checks the containers that must be hidden as well as the one that must show.
        for (const auto& container : ui()->GamesViewCategoryContainers)
            EXPECT_EQ(container->gameObject()->activeSelf(), container->category == c.type);
        for (const auto& b : ui()->gameCategoryFilterButtons) {
            const bool selected = b->filterType == c.type;
            EXPECT_EQ(b->buttonText->color(), selected ? b->selectedColor : b->normalColor);
            EXPECT_EQ(dynamic_cast<Image*>(b->button->targetGraphic.get())->sprite(), selected ? b->selectedBG : b->normalBG);
        }
    }
}

TEST_F(ShellGamesViewTest, TheRandomGameOpensTheInfoViewOfAnEnabledGameOrNothing) {
    // The one enabled game stands between two disabled ones, so the right result is known whatever
    // is drawn. A draw that ignored the switch would pass all five rounds only once in 3^5 = 243
    // runs.
    build({game("Off1", eGameMainCategory::MEMORY, {}, false), game("On", eGameMainCategory::ATTENTION, {}),
           game("Off2", eGameMainCategory::MEMORY, {}, false)});
    for (int i = 0; i < 5; ++i) {
        // Closes the view and clears the selection, so that a result left from the previous round
        // cannot satisfy the checks.
        ui()->setStateOfViewParent(ui()->gameInfoViewParent.get(), false, true);
        ui()->selectedGameForInfoViewModel = {};
        ui()->StartRandomGameButtonClicked();
        EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, "On");
        EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    }
    EXPECT_EQ(analyticsCount("game_view_events|GameView|gameview_most_popular_game_clicked"), 5);

    // With no enabled game the button does nothing (and does not hang).
    build({game("Off1", eGameMainCategory::MEMORY, {}, false)});
    // The last round left the view open with "On" selected; both are reset so the checks show that
    // this press changed nothing.
    ui()->setStateOfViewParent(ui()->gameInfoViewParent.get(), false, true);
    ui()->selectedGameForInfoViewModel = {};
    ui()->StartRandomGameButtonClicked();
    EXPECT_FALSE(ui()->gameInfoViewParent->activeSelf());
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, "");
    // A game without a card opens nothing either.
    ui()->startSelectedGame("Off1");
    // A disabled game gets no card, and starting a game by id needs one.
    EXPECT_FALSE(ui()->gameInfoViewParent->activeSelf());
}

TEST_F(ShellGamesViewTest, TheRandomDrawIsUniformAmongTheEnabledGames) {
    // The disabled game sits in the middle on purpose: a draw that moved on from B to the next
    // enabled game would give C about 300 of the 600 draws instead of 200.
    build({game("A", eGameMainCategory::MEMORY, {}), game("B", eGameMainCategory::MEMORY, {}, false),
           game("C", eGameMainCategory::MEMORY, {}), game("D", eGameMainCategory::MEMORY, {})});
    std::map<std::string, int> seen;
    for (int i = 0; i < 600; ++i) {
        ui()->startRandomGame();
        ++seen[ui()->selectedGameForInfoViewModel.gameId];
    }
    // count() looks without inserting, whereas seen["B"] would add an entry of 0.
    EXPECT_EQ(seen.count("B"), 0u);
    for (const char* id : {"A", "C", "D"}) {
        // Each of the three games is expected 200 times with a standard deviation of about 11.5,
        // so limits 50 away hardly ever fail by chance. A game never drawn reads as 0 and fails
        // here.
        EXPECT_GT(seen[id], 150) << id;
        EXPECT_LT(seen[id], 250) << id;
    }
}

TEST_F(ShellGamesViewTest, TappingACardOpensItsInfoView) {
    ASSERT_TRUE(tapObject("GamesTab"));
    // The tab's tap sets the filter to ALL, so the copy in the all-games container is the one on
    // screen.
    step(20);
    // The first card of all games: the first memory game of the catalogue.
    ASSERT_TRUE(tapObject("GameCard_Ziruz_Erozoro"));
    EXPECT_EQ(ui()->selectedGameForInfoViewModel.gameId, "Ziruz_Erozoro");
    EXPECT_TRUE(ui()->gameInfoViewParent->activeSelf());
    // Opening the view sends two events, one under the game's own name and one counted over all
    // games.
    EXPECT_EQ(analyticsCount("Ziruz_Erozoro|GameStats|game_info_view"), 1);
    EXPECT_EQ(analyticsCount("aggregated_game_infoview"), 1);
}

} // namespace
