// Game scores and levels: "gameScores"/{game id}/"historical" and "highScores", two push
// lists of score records.
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::gone;
using QRdbInternal::parseWhole;

// Stamps the record with the server time, appends it to the game's history and then offers it to
// the high-score list. A failed history write is only logged, while a failure in the high-score
// step reaches the caller as an exception.
Task<bool> QRealtimeDBManager::saveGameScore(std::shared_ptr<GameScoreViewModel> model) {
    engine::Ref<QRealtimeDBManager> self(this);
    if (!model) throw TaskException(TaskError{"saveGameScore: no record", -1});
    const std::string uid = currentUserId();
    requireUser(uid, "saveGameScore");
    const std::string gameId = model->gameId;
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");

    auto clock = GetTimeAsync();
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    // The clock's text must be a whole number. Otherwise the save stops here, before anything is
    // written and with the caller's record unchanged.
    auto ts = parseWhole<int64_t>(now);
    if (!ts) throw TaskException(TaskError{"the server clock gave no number", -1});
    // This writes through the shared pointer, so the caller's own record receives the timestamp as
    // well.
    model->timestamp = *ts;
    // The copy fixes the values now, so both lists get the same record even if the shared one
    // changes during the writes.
    GameScoreViewModel record = *model;

    std::optional<TaskError> failure;
    try {
        std::string key = db_ ? db_->generatePushKey() : std::string();
        const std::string writePath = userPath(uid, {"gameScores", gameId, "historical", key});
        auto write = writeRaw(uid, writePath, record.toJson().dump(), "saveGameScore");
        co_await write;
    } catch (const TaskException& e) {
        failure = e.error();
    }
    if (!self) throw TaskException(gone());
    if (failure) {
        Log::error("error saving score");
        Log::error(failure->message);
    }
    // Checked again because saveHighScore takes whichever user is signed in when it starts, and
    // the account may have changed during the awaits above.
    requireUser(uid, "saveHighScore");
    auto high = saveHighScore(record);
    co_await high;
    // True does not mean a new high score: saveHighScore drops the transaction's result, so a
    // record that was too low also ends here.
    co_return true;
}

Task<void> QRealtimeDBManager::saveHighScore(GameScoreViewModel model) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveHighScore");
    if (!checkIdentifier(model.gameId, "game id")) failKey(model.gameId, "game id");
    auto transaction = saveHighScoreTransaction(uid, std::move(model));
    co_await transaction;
}

// The high-score list gets the record only when its score reaches the newest entry's.
// The decision runs in a transaction on the list, so two overlapping saves of one game
// (two devices, or plays finished offline) never add a lower score as the newest entry.
Task<bool> QRealtimeDBManager::saveHighScoreTransaction(std::string uid, GameScoreViewModel model) {
    const std::string path = userPath(uid, {"gameScores", model.gameId, "highScores"});
    // The key is made once, outside the handler. A transaction may run its handler several times
    // when the data changes underneath it, and each run then adds the record under the same key.
    const std::string key = db_->generatePushKey();
    const int32_t score = model.score;
    const nlohmann::json record = model.toJson();
    requireUser(uid, "saveHighScore");
    services::TransactionHandler decide = [score, key, record, path](const DataSnapshot& current)
        -> std::optional<nlohmann::json> {
        // With an empty list or an unreadable last score the bar stays at -1, so a first score of
        // 0 is accepted.
        int32_t high = -1;
        if (current.hasChildren()) {
            // Push keys sort oldest first, so the last child is the newest entry. As lower scores
            // are refused, it is also the highest of the entries added through this handler.
            DataSnapshot last = current.lastChild();
            if (auto s = QRealtimeDBManager::parseInt32(last.child("score"), path)) high = *s;
        }
        // An equal score is still added. With 300 as the newest score, 299 leaves the list
        // untouched, while 300 and 310 are appended.
        if (score < high) return std::nullopt;
        nlohmann::json list = current.hasChildren() ? nlohmann::json(current.value()) : nlohmann::json::object();
        // Adding a member by a text key needs a JSON object; on an array the library would throw.
        if (!list.is_object()) list = nlohmann::json::object();
        list[key] = record;
        return list;
    };
    auto transaction = db_->runTransaction(path, decide);
    services::TransactionResult r = co_await transaction;
    co_return r.committed;
}

// Reads the newest cached entry and not the maximum, relying on saveHighScoreTransaction to refuse
// lower scores. The result is -1 for an invalid id, an empty list or an unreadable score.
int32_t QRealtimeDBManager::retrieveHighScore(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return -1;
    DataSnapshot list = cached({"gameScores", gameId, "highScores"});
    if (!list.exists()) return -1;
    DataSnapshot s = list.lastChild().child("score");
    return parseInt32(s, "highScores/score").value_or(-1);
}

// Gives the level of the most recent play, not the highest level ever reached. Level 1 is the
// answer whenever nothing usable is stored.
int32_t QRealtimeDBManager::retrieveSavedLevel(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return 1;
    DataSnapshot list = cached({"gameScores", gameId, "historical"});
    if (!list.exists()) return 1;
    return parseInt32(list.lastChild().child("level"), "historical/level").value_or(1);
}

// The date is the server timestamp that saveGameScore put into the newest history record, or -1 if
// there is none to read.
int64_t QRealtimeDBManager::retrieveGameLastPlayedDate(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return -1;
    DataSnapshot list = cached({"gameScores", gameId, "historical"});
    if (!list.exists()) return -1;
    return parseInt64(list.lastChild().child("timestamp"), "historical/timestamp").value_or(-1);
}

std::array<int32_t, 3> QRealtimeDBManager::retrieveHighScores(const std::string& gameId) const {
    std::array<int32_t, 3> out{0, 0, 0};
    if (!checkIdentifier(gameId, "game id")) return out;
    DataSnapshot list = cached({"gameScores", gameId, "highScores"});
    const size_t count = list.childrenCount();
    // Walks back from the newest entry: with 5 entries it reads indexes 4, 3 and 2, so the best
    // score comes first. The minimum keeps the unsigned index from wrapping when fewer than three
    // exist, and unused places stay 0.
    for (size_t i = 0; i < std::min<size_t>(count, 3); ++i)
        out[i] = parseInt32(list.childAt(count - 1 - i).child("score"), "highScores/score").value_or(0);
    return out;
}

std::array<int64_t, 3> QRealtimeDBManager::retrieveHighScoreDates(const std::string& gameId) const {
    std::array<int64_t, 3> out{0, 0, 0};
    if (!checkIdentifier(gameId, "game id")) return out;
    DataSnapshot list = cached({"gameScores", gameId, "highScores"});
    const size_t count = list.childrenCount();
    // Uses the same backward walk as retrieveHighScores, so for an unchanged list the date at
    // position i belongs to the score at position i.
    for (size_t i = 0; i < std::min<size_t>(count, 3); ++i)
        out[i] = parseInt64(list.childAt(count - 1 - i).child("timestamp"), "highScores/timestamp").value_or(0);
    return out;
}

std::map<std::string, std::map<int64_t, int32_t>> QRealtimeDBManager::RetrieveAllGameHistoricalDatas() const {
    std::map<std::string, std::map<int64_t, int32_t>> out;
    DataSnapshot games = cached({"gameScores"});
    games.forEachChild([&](const DataSnapshot& game) {
        // The game's entry is created before its history is read, so a game without any usable
        // history still appears, with an empty map.
        auto& perGame = out[game.key()];
        game.child("historical").forEachChild([&](const DataSnapshot& entry) {
            auto ts = entry.child("timestamp").intValue();
            auto score = entry.child("score").intValue();
            // The score is read as 64 bits and its range tested here, so the narrowing cast below
            // cannot change its value.
            if (!ts || !score || *score < INT32_MIN || *score > INT32_MAX) {
                Log::warning("Skipped a malformed score record of " + game.key() + ": " + entry.key());
                return true;
            }
            // Plays come out ordered by time. If two records share a timestamp, the one enumerated
            // later replaces the earlier.
            perGame[*ts] = static_cast<int32_t>(*score);
            return true;
        });
        return true;
    });
    return out;
}
