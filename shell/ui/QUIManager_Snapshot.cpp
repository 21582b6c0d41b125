// QUIManager: the views built once from the user's first snapshot, and the game covers
// warmed at start.
#include <charconv>
#include <optional>
#include <string>

#include "cloud/database/QRealtimeDBManager.h"
#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLabels.h"
#include "shell/ui/QShellArt.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

bool QUIManager::isCatalogueReady() const {
    QGamePresetManager* presets = QManagers::QGPM.get();
    return presets && presets->gameDataReady;
}

void QUIManager::GetAddressableIcons() {
    QGamePresetManager* presets = QManagers::QGPM.get();
    if (!presets) return;
    // The labels hold every game of the catalogue, so they are made once it has loaded.
    presets->whenGameDataReady(this, [] {
        if (QGamePresetManager* p = QManagers::QGPM.get()) QShellArt::registerGameLabels(p->GameModelsPreset);
        SpriteLabels::loadAll(kGameCoversLabel);
    });
}

void QUIManager::generateGameViewSelectors() {
    if (isGameViewSelectorsCreated) return;
    isGameViewSelectorsCreated = true;
    startRoutine(buildFromFirstSnapshot());
}

// Waits are made locals before they are awaited: GCC 12 destroys temporaries of a
// full-expression holding co_await twice, which a capturing predicate does not survive.
Routine QUIManager::buildFromFirstSnapshot() {
    Ref<QUIManager> self(this);
    auto catalogue = until([self] { return !self || self->isCatalogueReady(); });
    co_await catalogue;
    if (!self) co_return;

    // The weekday of the server's time.
    std::optional<int64_t> serverMs;
    std::string failure = "no database layer";
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) {
        Task<std::string> time = rdb->GetTimeAsync();
        auto answered = until([time] { return time.isCompleted(); });
        co_await answered;
        if (!self) co_return;
        serverMs = serverMsOf(time, failure);
    }
    if (!serverMs) {
        // The next snapshot tries again: the flag is cleared and the handler kept.
        Log::error("The views of the first snapshot wait for the server time: " + failure);
        isGameViewSelectorsCreated = false;
        co_return;
    }
    if (QRealtimeDBManager* rdb = QManagers::QRDB.get()) rdb->OnSnapshotReady.remove(snapshotBuildHandle_);
    firstSnapshotWeekday_ = Kit::KitDateTime::parts(calculateDate(*serverMs)).dayOfWeek;

    // The Home view's suggested workout and today's recommended games (not waited for),
    // the workout cards and their last-played labels, then the game cards.
    controlSuggestedWorkout();
    generateRecommendedGames(firstSnapshotWeekday_);
    generateWorkoutSelectors();
    setWorkoutLastPlayedState();
    generateGameSelectors(gameViewCreatedGameSelectors, gameScreenCategoriesParents);
}

std::optional<int64_t> QUIManager::parseServerMs(const std::string& text) {
    int64_t ms = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (ec == std::errc() && end == text.data() + text.size()) return ms;
    return std::nullopt;
}

std::optional<int64_t> QUIManager::serverMsOf(const Task<std::string>& time, std::string& failure) {
    if (time.isFaulted()) {
        failure = time.error()->message;
        return std::nullopt;
    }
    const auto ms = parseServerMs(time.result());
    if (!ms) failure = "not a time: \"" + time.result() + "\"";
    return ms;
}
