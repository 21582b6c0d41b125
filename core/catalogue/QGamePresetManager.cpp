/*
 * Fills the four preset lists and answers lookups in them. awake starts the asynchronous catalogue
 * load, whose text passes through onGameDataText and appendGames before finishGameData releases
 * the waiting callbacks. start then reads the other lists synchronously: each loader points the
 * shared override path at its own file, reads the text and keeps the entries that pass the key
 * checks. The catalogue may therefore still hold just its leading empty entries when those lists
 * are complete.
 */
#include "core/catalogue/QGamePresetManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/QManagers.h"
#include "core/catalogue/QPresetKeys.h"
#include "core/kit/KitJson.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

using engine::Assets;
using engine::Log;

namespace {

constexpr const char* kFolder = "GamePresets";

// Parses a whole list or gives none of it: on a parse error the caller gets an empty vector, which
// it handles like a file without entries.
template <class T>
std::vector<T> parseList(const std::string& text, const std::string& what) {
    auto r = Kit::KitJson::_DeserializeList<T>(text);
    if (!r.ok) {
        Log::error(what + " could not be parsed: " + r.error);
        return {};
    }
    // The value is a member of r, so a plain return would copy it; the move hands over the
    // vector's storage.
    return std::move(r.value);
}

void refused(const std::string& what, const std::string& source, const std::string& name) {
    Log::error("Refused " + what + " in " + source + ": \"" + QPresetKeys::printable(name) + "\"");
}

// The entries of a preset list whose game id is a safe key; the others are refused.
template <class T>
std::vector<T> withSafeGameIds(const std::string& text, const char* source, std::string T::*gameId) {
    std::vector<T> kept;
    // The temporary list lives until the loop ends, so kept entries can be moved out of it.
    for (auto& e : parseList<T>(text, source)) {
        // The id field is spelled differently in the models (gameId, GameId), so the caller passes
        // it as a pointer to member.
        if (!QPresetKeys::isGameId(e.*gameId)) {
            refused("game id", source, e.*gameId);
            continue;
        }
        kept.push_back(std::move(e));
    }
    return kept;
}

} // namespace

void QGamePresetManager::awake() {
    inst = this;
    QManagers::QGPM = this;
    loadGameData();
}

void QGamePresetManager::start() {
    // The three loaders share the override path members, so they run one after another. Afterwards
    // those members name workouts.json.
    loadScoreConfigs();
    loadTutorials();
    loadWorkouts();
}

// --- Catalogue ---------------------------------------------------------------------------

void QGamePresetManager::loadGameData() {
    // Added before the load starts, so the index offset holds even if the text arrives late or not
    // at all.
    for (int i = 0; i < kFirstGameIndex; ++i) GameModelsPreset.emplace_back();
    // The load can end after this manager is destroyed, so the continuation holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<QGamePresetManager> self(this);
    Assets::loadAddressableText("GameData").then([self](const engine::Task<std::string>& t) {
        QGamePresetManager* m = self.get();
        if (!m) return;
        if (t.isFaulted()) {
            // A missing asset is an empty catalogue: readers waiting for it still go on.
            Log::error("Game Data could not be loaded: " + t.error()->message);
            m->onGameDataText("");
            return;
        }
        m->onGameDataText(t.result());
    });
}

void QGamePresetManager::onGameDataText(const std::string& text) {
    if (text.empty()) {
        Log::info("Game Data could not be loaded. Should handle it");
    } else {
        appendGames(text, "GameData");
        // Refused records are counted too, because they keep a slot: 10 records with one refused
        // make 13 entries, and 13 - 3 logs 10 games.
        Log::info("Game Data loaded: " + std::to_string(GameModelsPreset.size() - kFirstGameIndex) + " games");
    }
    finishGameData();
}

void QGamePresetManager::appendGames(const std::string& text, const char* source) {
    for (auto& g : parseList<GameModel>(text, std::string(source))) {
        if (!QPresetKeys::isGameId(g.gameId)) {
            // Keep the slot so that the catalogue indexes of the games after it hold.
            refused("game id", source, g.gameId);
            // If the second record of the first file is refused, index 4 becomes an empty entry
            // and the third record still lands on index 5.
            GameModelsPreset.emplace_back();
            continue;
        }
        GameModelsPreset.push_back(std::move(g));
    }
}

void QGamePresetManager::finishGameData() {
    // The flag first, so that a handler that checks it sees the catalogue as ready.
    gameDataReady = true;
    onGameDataReady.raise();
}

void QGamePresetManager::whenGameDataReady(const engine::Object* owner, std::function<void()> fn) {
    // An empty function is dropped here, since calling it later would throw.
    if (!fn) return;
    if (gameDataReady) {
        // A null owner means no lifetime check; an owner that is already destroyed means fn is not
        // run.
        if (!owner || owner->alive()) fn();
        return;
    }
    // The handler needs its own handle to unsubscribe, but add returns that handle only after the
    // handler was built. The shared cell is captured first and filled in afterwards, and copies of
    // the handler see the same value.
    auto handle = std::make_shared<engine::EventHandle>(0);
    engine::Ref<QGamePresetManager> self(this);
    auto once = [self, handle, fn = std::move(fn)] {
        // Unsubscribes before calling fn, so a later raise, even one caused by fn itself, does not
        // run it again.
        if (auto* m = self.get()) m->onGameDataReady.remove(*handle);
        fn();
    };
    *handle = owner ? onGameDataReady.add(owner, once) : onGameDataReady.add(once);
}

void QGamePresetManager::LoadGamesFromLocal() {
    std::string text;
    if (!presetLastSessionRel_.empty() && Assets::writableExists(presetLastSessionRel_)) {
        // An override that exists but cannot be read gives empty text and ends at the check below;
        // the shipped resource is not tried.
        text = Assets::readWritable(presetLastSessionRel_).value_or("");
    } else {
        Log::info("File is not exist");
        text = Assets::loadTextResource("GamePresets/defaultGames").value_or("");
    }
    if (text.empty()) {
        Log::info("File is empty");
        return;
    }
    // Entries go behind those already in the catalogue, which is not cleared, and no ready event
    // is raised.
    appendGames(text, "defaultGames");
}

// --- Preset files ------------------------------------------------------------------------

std::string QGamePresetManager::readPresetText(const std::string& resource, bool isWorkouts) {
    // Depends on pointOverrideAt having been called for the same list, since the path comes from
    // the members and only the fallback resource from the argument. An existing override wins even
    // when it is empty.
    if (!presetLastSessionRel_.empty() && Assets::writableExists(presetLastSessionRel_)) {
        auto text = Assets::readWritable(presetLastSessionRel_);
        if (!text) {
            Log::error("Preset file could not be read: " + presetLastSessionPath);
            return {};
        }
        return *text;
    }
    if (isWorkouts) Log::info("Workout file does not exists");
    return Assets::loadTextResource(resource).value_or("");
}

// Keeps two forms of one path: the relative one, such as GamePresets/workouts.json, for the Assets
// calls and the absolute one for log lines and readers of the public member.
void QGamePresetManager::pointOverrideAt(const std::string& fileName) {
    Assets::createWritableDirectory(kFolder);
    presetFolder = (Assets::writableRoot() / kFolder).string();
    presetLastSessionRel_ = std::string(kFolder) + "/" + fileName;
    presetLastSessionPath = (Assets::writableRoot() / kFolder / fileName).string();
}

void QGamePresetManager::loadScoreConfigs() {
    // Cleared before reading, so a failed reload leaves an empty list and not the previous one.
    GameScoreConfigModels.clear();
    pointOverrideAt("gameScoreConfigs.json");
    Log::info("Load config files");
    std::string text = readPresetText("GamePresets/gameScoreConfigs", false);
    if (text.empty()) return;
    GameScoreConfigModels = withSafeGameIds(text, "gameScoreConfigs", &GameScoreConfigModel::gameId);
}

void QGamePresetManager::loadTutorials() {
    GameTutorials.clear();
    pointOverrideAt("gameTutorials.json");
    std::string text = readPresetText("GamePresets/Tutorial/gameTutorials", false);
    if (text.empty()) return;
    GameTutorials = withSafeGameIds(text, "gameTutorials", &Tutorial::Model::GameTutorialModel::GameId);
}

void QGamePresetManager::loadWorkouts() {
    WorkoutModels.clear();
    pointOverrideAt("workouts.json");
    std::string text = readPresetText("GamePresets/workouts", true);
    if (text.empty()) {
        Log::info("Workout file is empty");
        return;
    }
    for (auto& w : parseList<WorkoutModel>(text, "workouts")) {
        // A bad name drops the whole workout, whereas a bad game id below costs the workout just
        // that game.
        if (!QPresetKeys::isWorkoutName(w.name)) {
            refused("workout name", "workouts", w.name);
            continue;
        }
        auto& games = w.includedGames;
        // A separate pass logs the refused ids before the erase removes them. With "a1", "b/2",
        // "c3" the second is logged and "a1", "c3" remain in order; a workout left without games
        // is still kept.
        for (const auto& id : games)
            if (!QPresetKeys::isGameId(id)) refused("game id", "workouts", id);
        games.erase(std::remove_if(games.begin(), games.end(), [](const std::string& id) { return !QPresetKeys::isGameId(id); }),
                    games.end());
        WorkoutModels.push_back(std::move(w));
    }
}

// --- Lookups -----------------------------------------------------------------------------

std::optional<GameModel> QGamePresetManager::getModelById(const std::string& gameId) const {
    // Placeholder entries are skipped, so asking for an empty id finds nothing. The result is a
    // copy, and changing it does not alter the catalogue.
    for (const auto& g : GameModelsPreset)
        if (!g.gameId.empty() && g.gameId == gameId) return g;
    return std::nullopt;
}

eGameMainCategory QGamePresetManager::getMainCategoryOfGameModel(const std::string& gameId) const {
    for (const auto& g : GameModelsPreset)
        if (!g.gameId.empty() && g.gameId == gameId) return static_cast<eGameMainCategory>(g.gameMainCategory);
    return eGameMainCategory::MEMORY;
}

GameScoreConfigModel QGamePresetManager::getGameScoreConfigurationBySceneId(const std::string& sceneId) const {
    // No check for empty ids as in the catalogue lookups: the loader admits only entries with a
    // non-empty id.
    for (const auto& c : GameScoreConfigModels)
        if (c.gameId == sceneId) return c;
    return GameScoreConfigModel{};
}

std::optional<Tutorial::Model::GameTutorialModel> QGamePresetManager::getGameTutorialDataWithGameId(
    const std::string& sceneId) const {
    for (const auto& t : GameTutorials)
        if (t.GameId == sceneId) return t;
    return std::nullopt;
}
