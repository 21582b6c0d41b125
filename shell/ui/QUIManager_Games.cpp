// QUIManager: the games view, its cards and filters, and the random game.
#include <array>
#include <string_view>
#include <utility>

#include "cloud/analytics/QEventManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/ui/GameCategoryFilterButton.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/GamesViewCategoryContainer.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// The games view's analytics values by their names.
constexpr std::array<std::pair<std::string_view, eFireGameViewEvent>, 7> kGameViewEvents{{
    {"GAMEVIEW_MOST_POPULAR_GAME", eFireGameViewEvent::GAMEVIEW_MOST_POPULAR_GAME},
    {"GAMEVIEW_CATEGORY_FILTER_ALL", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_ALL},
    {"GAMEVIEW_CATEGORY_FILTER_PROBLEMSOLVING", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_PROBLEMSOLVING},
    {"GAMEVIEW_CATEGORY_FILTER_MEMORY", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_MEMORY},
    {"GAMEVIEW_CATEGORY_FILTER_COORDINATION", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_COORDINATION},
    {"GAMEVIEW_CATEGORY_FILTER_ATTENTION", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_ATTENTION},
    {"GAMEVIEW_CATEGORY_FILTER_PERCEPTION", eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_PERCEPTION},
}};

// Covers three cases: no preset manager, a catalogue with nothing from kFirstGameIndex on, and an
// empty category order list.
const char* const kNoCatalogue =
    "There is no data in gameModel lists, there may be a problem in GameCategoryParentsList inspector element";

// Whether a catalogue entry gets cards: a game (not an empty position) that is enabled.
bool isListed(const GameModel& g) { return g.isEnabled && !g.gameId.empty(); }

} // namespace

// Rebuilds the cards in the order of GameCategoryParentsList, and in catalogue order within a
// category. A listed game gets one card in its category's container and a second in the container
// for all games. A category absent from the order list gets no cards. The old cards are destroyed
// first, so an early return leaves the list empty.
void QUIManager::generateGameSelectors(Refs<GameSelectorController>& cards, const Refs<RectTransform>& parents) {
    for (auto& c : cards)
        if (GameSelectorController* card = c.get()) destroyMade(card->gameObject());
    cards.clear();
    QGamePresetManager* presets = QManagers::QGPM.get();
    // A catalogue of its empty positions only holds no game either.
    if (!presets || presets->GameModelsPreset.size() <= QGamePresetManager::kFirstGameIndex || GameCategoryParentsList.empty()) {
        Log::info(kNoCatalogue);
        return;
    }
    GameSelectorController* templ = bsGameSelector.get();
    if (!templ) {
        Log::error("QUIManager: no game card template");
        return;
    }
    // Containers 0 to 4 belong to the categories with those values and container 5 holds all
    // games, so the order of parents matters. With only 3 containers, categories 0 to 2 get cards
    // and allParent is null.
    const size_t allGames = 5;
    RectTransform* allParent = allGames < parents.size() ? parents[allGames].get() : nullptr;
    // A null parent is skipped quietly, so a missing container for all games costs only the second
    // card.
    auto make = [&](RectTransform* parent, const GameModel& g) {
        if (GameSelectorController* card = parent ? makeGameCard(parent, g) : nullptr) cards.emplace_back(card);
    };
    const auto& games = presets->GameModelsPreset;
    for (const GameCategoryOrder& order : GameCategoryParentsList) {
        const int32_t category = static_cast<int32_t>(order.gameMainCategory);
        for (size_t i = QGamePresetManager::kFirstGameIndex; i < games.size(); ++i) {
            const GameModel& g = games[i];
            if (!isListed(g) || g.gameMainCategory != category) continue;
            // The upper limit is the smaller of the container count and 5, which keeps a category
            // value of 5 from landing in the container for all games.
            RectTransform* parent = category >= 0 && static_cast<size_t>(category) < std::min(parents.size(), allGames)
                                        ? parents[static_cast<size_t>(category)].get()
                                        : nullptr;
            if (!parent) {
                Log::error("No card container for the category of " + g.gameId);
                // Skips both cards: a game without a category container doesn't appear among all
                // games either.
                continue;
            }
            make(parent, g);
            make(allParent, g);
        }
    }
}

GameSelectorController* QUIManager::makeGameCard(RectTransform* parent, const GameModel& g) {
    GameSelectorController* templ = bsGameSelector.get();
    if (!templ || !parent) return nullptr;
    GameObject* go = GameObject::instantiate(*templ->gameObject(), parent->gameObject());
    go->setName("GameCard_" + g.gameId);
    go->setActive(true);
    if (auto* rt = RectTransform::of(go)) {
        // The clone starts with the template's placement, so its offset and rotation are reset
        // under the new parent.
        rt->setAnchoredPosition({0, 0});
        rt->setLocalRotation(Quat{});
    }
    auto* card = go->getComponent<GameSelectorController>();
    card->loadModel(g);
    card->registerGameSelectButtonEvent(g.gameId);
    return card;
}

// Shared by the game cards and the tag chips. It accepts null and leaves the caller's list alone,
// so callers clear their list afterwards.
void QUIManager::destroyMade(GameObject* go) {
    if (!go) return;
    go->setActive(false);  // out of its layout at once
    GameObject::destroy(go);
}

// Switches whole containers on or off and leaves the active state of single cards alone. It also
// reports the filter as an event and resets the scroll positions.
void QUIManager::filterCategory(eGameCategoryFilterType filterType) {
    for (const auto& c : GamesViewCategoryContainers)
        if (GamesViewCategoryContainer* container = c.get()) container->gameObject()->setActive(container->category == filterType);
    for (const auto& b : gameCategoryFilterButtons)
        if (GameCategoryFilterButton* button = b.get()) button->setAsSelected(button->filterType == filterType);
    // The event is found by its text: a filter type named ALL gives
    // "GAMEVIEW_CATEGORY_FILTER_ALL". A new filter type needs an entry in kGameViewEvents, or the
    // filter works but only an error is logged.
    const std::string name = "GAMEVIEW_CATEGORY_FILTER_" + std::string(enumName(filterType));
    bool sent = false;
    for (const auto& [eventName, value] : kGameViewEvents)
        if (eventName == name) {
            if (QEventManager* events = QManagers::QEVM.get()) events->FireGameViewEvent(value);
            // Set even without an event manager, so the error below reports a missing table entry
            // and nothing else.
            sent = true;
        }
    if (!sent) Log::error("No games view event named " + name);
    resetScrollViewItems(GamesViewCategoryScrollRectsList);
}

void QUIManager::resetGamesActivateStatus() {
    for (const auto& c : gameViewGamesList)
        if (GameSelectorController* card = c.get()) card->gameObject()->setActive(true);
    // Goes through the normal filter path, so a reset also sends the event for ALL and resets the
    // scrolling.
    if (QUIManager* ui = QManagers::QUIM.get()) ui->filterCategory(eGameCategoryFilterType::ALL);
}

void QUIManager::StartRandomGameButtonClicked() {
    startRandomGame();
    if (QEventManager* events = QManagers::QEVM.get()) events->FireGameViewEvent(eFireGameViewEvent::GAMEVIEW_MOST_POPULAR_GAME);
}

void QUIManager::startRandomGame() {
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!presets) return;
    // Uniform among the enabled games; with none there is nothing to open.
    std::vector<const GameModel*> enabled;
    const auto& games = presets->GameModelsPreset;
    // Uses the same test as the card builder, so disabled games and empty positions can't be
    // drawn.
    for (size_t i = QGamePresetManager::kFirstGameIndex; i < games.size(); ++i)
        if (isListed(games[i])) enabled.push_back(&games[i]);
    if (enabled.empty()) {
        Log::info("No enabled game to draw");
        return;
    }
    // Relies on the upper bound being exclusive: with 3 enabled games the pick is 0, 1 or 2.
    const int pick = Random::range(0, static_cast<int>(enabled.size()));
    startSelectedGame(enabled[static_cast<size_t>(pick)]->gameId);
}

// Opens the info view, not the game itself, and works from the created cards instead of the
// catalogue. An id without a card does nothing.
void QUIManager::startSelectedGame(const std::string& gameId) {
    for (const auto& c : gameViewCreatedGameSelectors) {
        GameSelectorController* card = c.get();
        if (!card || card->GameModel.gameId != gameId) continue;
        selectedGameForInfoViewModel = card->GameModel;
        activateGameInfoViewModel(card->GameModel);
        // A game can have two cards, so stopping at the first match opens the view and sends its
        // events once.
        return;
    }
}
