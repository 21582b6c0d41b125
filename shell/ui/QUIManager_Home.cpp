// QUIManager: the Home view's games recommended for the day, its suggested workout and its
// Lab button. The daily goal's streak bar heads the same view (QStreakManager).
#include <string>
#include <vector>

#include "cloud/services/QRemoteConfigManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/QUIManager.h"
#include "shell/ui/WorkoutSelectorController.h"

using namespace engine;

// Fills the Home view from the game and workout catalogue. The recommended games come by a
// routine, since their lists are read asynchronously from the remote configuration: it waits for
// the answer, takes the list of the given weekday and makes one card per enabled game under the
// Home container. The suggested workout needs no wait: one enabled workout is drawn at random and
// loaded into a card that already exists. Both stop quietly when the catalogue or their target
// object is absent.
void QUIManager::generateRecommendedGames(int dayIndex) { startRoutine(recommendedGames(dayIndex)); }

Routine QUIManager::recommendedGames(int dayIndex) {
    Ref<QUIManager> self(this);
    QRemoteConfigManager* config = QManagers::QRCM.get();
    if (!config) {
        Log::error("The recommended games need the remote configuration");
        co_return;
    }
    Task<std::vector<GameViewRecommendedGames>> lists = config->GetRecommendedGames();
    // The condition captures its own copy of the task handle, so it can be polled frame after
    // frame while the routine is suspended.
    auto answered = until([lists] { return lists.isCompleted(); });
    co_await answered;
    // The manager can be destroyed during the wait; its members must not be touched before this
    // check.
    if (!self) co_return;
    if (lists.isFaulted()) {
        Log::error("The recommended games could not be read: " + lists.error()->message);
        co_return;
    }
    const auto& days = lists.result();
    // The index is zero-based: with seven lists, 0 to 6 pass and 7 is logged and refused. The
    // negative test comes first, so the cast sees no negative number.
    if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= days.size()) {
        Log::error("No recommended games for the weekday " + std::to_string(dayIndex));
        co_return;
    }
    QGamePresetManager* presets = QManagers::QGPM.get();
    RectTransform* parent = todayRecommendedGamesParent.get();
    if (!presets || !parent) co_return;
    const auto& games = presets->GameModelsPreset;
    for (int32_t index : days[static_cast<size_t>(dayIndex)].gamesIndexList) {
        // An index outside the catalogue or on one of its empty positions ends the routine;
        // the cards made before it stay.
        if (index < QGamePresetManager::kFirstGameIndex || static_cast<size_t>(index) >= games.size() ||
            games[static_cast<size_t>(index)].gameId.empty()) {
            Log::error("The recommended game index " + std::to_string(index) + " names no game of the catalogue");
            co_return;
        }
        const GameModel& game = games[static_cast<size_t>(index)];
        // A disabled game is only skipped and the later ones still get their cards, unlike a bad
        // index.
        if (!game.isEnabled) continue;
        GameSelectorController* card = makeGameCard(parent, game);
        if (!card) co_return;
        card->gameObject()->setName("RecommendedGame_" + game.gameId);
        if (Text* description = card->gameDescription.get()) description->gameObject()->setActive(false);
    }
}

void QUIManager::controlSuggestedWorkout() {
    WorkoutSelectorController* card = suggestedWorkoutController.get();
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!card || !presets) return;
    // Drawn uniformly among the enabled workouts; with none the suggestion is hidden.
    std::vector<const WorkoutModel*> enabled;
    // The pointers refer into the catalogue's own list, so they are used within this call and not
    // kept.
    for (const WorkoutModel& w : presets->WorkoutModels)
        if (w.isEnabled) enabled.push_back(&w);
    GameObject* section = suggestedWorkoutParent ? suggestedWorkoutParent.get() : card->gameObject();
    if (enabled.empty()) {
        Log::info("No enabled workout to suggest");
        section->setActive(false);
        return;
    }
    // The upper bound must be exclusive: with three enabled workouts the index is 0, 1 or 2.
    const WorkoutModel& workout = *enabled[static_cast<size_t>(Random::range(0, static_cast<int>(enabled.size())))];
    // An earlier call may have hidden the section for want of enabled workouts.
    section->setActive(true);
    card->loadModel(workout);
    card->registerWorkoutSelectButtonEvent(workout);
}

void QUIManager::HomeViewGoToLabButtonClicked() { handleTabMenuClick(eTabMenu::Lab); }
