// Activity stores: per game (minutes, plays, enjoyed), all games (minutes, plays, one entry
// per play), workouts (count, one entry per finish, last finish per workout) and skill
// areas (minutes per main and sub-category). Counters and totals are server increments,
// so the stored value is the old value plus the amount even when plays interleave.
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "services/database/ServerValue.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using services::ServerValue;
using QRdbInternal::gone;
using QRdbInternal::decimal;

// ---- per game and totals ----

Task<void> QRealtimeDBManager::saveGameLengthAsync(std::string gameId, double gameSpan) {
    // Tested after the co_await below, because the manager may be destroyed while the write is
    // pending and the follow-up calls need a live object.
    engine::Ref<QRealtimeDBManager> self(this);
    // The user id is read once, before any suspension, so the path and the write belong to the
    // same user even if the sign-in changes meanwhile.
    const std::string uid = currentUserId();
    requireUser(uid, "saveGameLengthAsync");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    const std::string writePath = userPath(uid, {"gameScores", gameId, "activity", "gamePlayTime"});
    auto write = writeSet(uid, writePath, ServerValue::increment(gameSpan), "saveGameLengthAsync");
    // The per-game time goes first and is awaited; if it fails, the exception leaves here and
    // neither the totals, the history entry nor the play count is touched.
    co_await write;
    if (!self) throw TaskException(gone());
    // The follow-up writes start only for the user this play belongs to.
    requireUser(uid, "saveGameLengthAsync");
    // These four are started but not awaited, so this task finishes without waiting for their
    // outcome. One call with a span of 3 thus adds 3 to the game's time and to the total time,
    // appends one history entry and adds 1 to each of the two play counts.
    saveTotalPlayLengthAsync(gameSpan);
    savePlayLengthAsync(gameSpan);
    saveGamePlayCountAsync(gameId);
    saveTotalPlayCountAsync();
}

// Answers from the cached copy without waiting for the server. A rejected id, a game never played
// and an unreadable number all come back as 0, so the caller can't tell them apart.
double QRealtimeDBManager::retrieveGameLength(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return 0;
    return parseNumber(cached({"gameScores", gameId, "activity", "gamePlayTime"}), "gamePlayTime").value_or(0);
}

// The id is taken by value because saveGameLengthAsync doesn't await this task: a reference into
// that caller's frame could dangle once it has finished. No engine::Ref is needed here, since no
// member is used after the co_await.
Task<void> QRealtimeDBManager::saveGamePlayCountAsync(std::string gameId) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveGamePlayCountAsync");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    const std::string writePath = userPath(uid, {"gameScores", gameId, "activity", "gamePlayCount"});
    auto write = writeSet(uid, writePath, ServerValue::increment(int64_t{1}), "saveGamePlayCountAsync");
    co_await write;
}

int64_t QRealtimeDBManager::retrieveGamePlayCount(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return 0;
    return parseInt64(cached({"gameScores", gameId, "activity", "gamePlayCount"}), "gamePlayCount").value_or(0);
}

// Each call flips the stored flag; the flip runs as a transaction on the stored value, so
// two quick taps (or two devices) give two flips.
Task<void> QRealtimeDBManager::saveEnjoyedThisGame(std::string gameId) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveEnjoyedThisGame");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    const std::string flagPath = userPath(uid, {"gameScores", gameId, "activity", "enjoyed"});
    // The handler depends only on the snapshot it is given, so running it again on a newer value
    // is harmless. A missing or non-boolean flag counts as false: the first call on a new game
    // stores true, the second false.
    services::TransactionHandler flip = [](const DataSnapshot& current) -> std::optional<nlohmann::json> {
        return !current.boolValue().value_or(false);
    };
    auto transaction = db_->runTransaction(flagPath, flip);
    co_await transaction;
}

bool QRealtimeDBManager::retrieveEnjoyedThisGame(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return false;
    DataSnapshot s = cached({"gameScores", gameId, "activity", "enjoyed"});
    // A flag that was never set is a normal case and returns quietly; only a value that exists but
    // isn't a boolean reaches the warning below.
    if (!s.exists()) return false;
    if (auto b = s.boolValue()) return *b;
    Log::warning("Skipped a malformed boolean at enjoyed of " + gameId);
    return false;
}

Task<void> QRealtimeDBManager::saveTotalPlayLengthAsync(double gameSpan) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveTotalPlayLengthAsync");
    const std::string writePath = userPath(uid, {"gameActivity", "totalPlayTime"});
    auto write = writeSet(uid, writePath, ServerValue::increment(gameSpan), "saveTotalPlayLengthAsync");
    co_await write;
}

double QRealtimeDBManager::retrieveTotalPlayLength() const {
    return parseNumber(cached({"gameActivity", "totalPlayTime"}), "totalPlayTime").value_or(0);
}

Task<void> QRealtimeDBManager::savePlayLengthAsync(double gameSpan) {
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = currentUserId();
    requireUser(uid, "savePlayLengthAsync");
    auto clock = GetTimeAsync();
    // The time comes back as decimal text, from the server or from the device clock if the
    // timestamp write failed. If GetTimeAsync throws, no entry is written.
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    // Checked again because the sign-in may have changed while the clock was being read.
    requireUser(uid, "savePlayLengthAsync");
    // The spelling "lenght" is part of the stored data and is read back under the same key in
    // retrieveTotalPlayLengthDict. Changing it in one place only would make lengths read as 0.
    nlohmann::json entry = {{"timestamp", now}, {"lenght", gameSpan}};
    // A fresh push key gives each play a child of its own, so entries add up instead of
    // overwriting each other.
    const std::string writePath = userPath(uid, {"gameActivity", "playTime", db_->generatePushKey()});
    auto write = writeSet(uid, writePath, std::move(entry), "savePlayLengthAsync");
    co_await write;
}

std::map<std::string, QRealtimeDBManager::PlayTimeEntry> QRealtimeDBManager::retrieveTotalPlayLengthDict() const {
    std::map<std::string, PlayTimeEntry> out;
    cached({"gameActivity", "playTime"}).forEachChild([&](const DataSnapshot& e) {
        // Every entry is one play: a missing time reads "" and an unreadable length 0, so
        // that the readers apply their own rules to it.
        auto ts = e.child("timestamp");
        auto len = e.child("lenght").numberValue();
        if (!ts.exists() || !len) Log::warning("A malformed play-time entry: " + e.key());
        out[e.key()] = PlayTimeEntry{ts.exists() ? ts.valueText() : std::string(), len.value_or(0)};
        return true;
    });
    return out;
}

Task<void> QRealtimeDBManager::saveTotalPlayCountAsync() {
    const std::string uid = currentUserId();
    requireUser(uid, "saveTotalPlayCountAsync");
    const std::string writePath = userPath(uid, {"gameActivity", "totalPlayCount"});
    auto write = writeSet(uid, writePath, ServerValue::increment(int64_t{1}), "saveTotalPlayCountAsync");
    co_await write;
}

int64_t QRealtimeDBManager::retrieveTotalPlayCount() const {
    return parseInt64(cached({"gameActivity", "totalPlayCount"}), "totalPlayCount").value_or(0);
}

// ---- workouts ----

Task<void> QRealtimeDBManager::saveTotalWorkoutCountAsync() {
    const std::string uid = currentUserId();
    requireUser(uid, "saveTotalWorkoutCountAsync");
    const std::string writePath = userPath(uid, {"workoutActivity", "totalWorkoutCount"});
    auto write = writeSet(uid, writePath, ServerValue::increment(1.0), "saveTotalWorkoutCountAsync");
    co_await write;
}

// The stored count is parsed as a whole number and only then widened to double; a missing or
// unreadable count gives 0.0.
double QRealtimeDBManager::retrieveTotalWorkoutCount() const {
    auto n = parseInt64(cached({"workoutActivity", "totalWorkoutCount"}), "totalWorkoutCount");
    return n ? static_cast<double>(*n) : 0.0;
}

Task<void> QRealtimeDBManager::saveWorkoutScoreAsync(WorkoutModel model) {
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = currentUserId();
    requireUser(uid, "saveWorkoutScoreAsync");
    auto clock = GetTimeAsync();
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveWorkoutScoreAsync");
    // The workout name is stored here as a value, not as a path segment, so it doesn't go through
    // the key check that saveWorkoutLastPlayedDateAsync applies.
    nlohmann::json entry = {{"timestamp", now}, {"workoutName", model.name}};
    const std::string writePath = userPath(uid, {"workoutActivity", "workoutScore", db_->generatePushKey()});
    auto write = writeSet(uid, writePath, std::move(entry), "saveWorkoutScoreAsync");
    co_await write;
}

Task<void> QRealtimeDBManager::saveWorkoutLastPlayedDateAsync(WorkoutModel model) {
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = currentUserId();
    requireUser(uid, "saveWorkoutLastPlayedDateAsync");
    // The name becomes a database key below. Checking it before the clock is read means a bad name
    // fails before anything is written, including "serverTime".
    if (!checkDatabaseKey(model.name, "workout name")) failKey(model.name, "workout name");
    auto clock = GetTimeAsync();
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    const std::string writePath = userPath(uid, {"workoutActivity", "workoutLastPlayedDates", model.name});
    // The key is the workout name itself, so a later finish replaces the earlier date and one date
    // per workout remains.
    auto write = writeSet(uid, writePath, now, "saveWorkoutLastPlayedDateAsync");
    co_await write;
    if (!self) throw TaskException(gone());
    // Raised only after the write has succeeded. The check above comes first because the event is
    // a member of the manager.
    OnWorkoutLastPlayedStateChanged.raise();
}

// Despite its name this is synchronous: it reads the cached copy and returns workout names mapped
// to the time text.
std::map<std::string, std::string> QRealtimeDBManager::retrieveWorkoutLastPlayedDateAsync() const {
    std::map<std::string, std::string> out;
    cached({"workoutActivity", "workoutLastPlayedDates"}).forEachChild([&](const DataSnapshot& e) {
        // A date is a single value, so a node with children can't be one and is left out of the
        // result.
        if (e.hasChildren()) {
            Log::warning("Skipped a malformed workout date: " + e.key());
            return true;
        }
        out[e.key()] = e.valueText();
        return true;
    });
    return out;
}

// ---- skill areas ----

Task<void> QRealtimeDBManager::saveCognitiveLengthAsync(std::optional<GameModel> gameModel, double gameSpan) {
    engine::Ref<QRealtimeDBManager> self(this);
    // Refused before the first write, so a game without a model changes neither category total.
    if (!gameModel) throw TaskException(TaskError{"saveCognitiveLengthAsync: the game has no catalogue entry", -1});
    const std::string uid = currentUserId();
    requireUser(uid, "saveCognitiveLengthAsync");
    const std::string mainPath =
        userPath(uid, {"cognitiveActivity", "mainCategoryPlayTime", decimal(gameModel->gameMainCategory)});
    auto write = writeSet(uid, mainPath, ServerValue::increment(gameSpan), "saveCognitiveLengthAsync");
    co_await write;
    if (!self) throw TaskException(gone());
    nlohmann::json children = nlohmann::json::object();
    // Each sub-category gets the full span, not a share: a span of 3 with sub-categories 2 and 7
    // adds 3 to both, so their sum can exceed the main category's time. A sub-category listed
    // twice is still counted once, as the second assignment replaces the first under the same key.
    for (eGameSubCategory s : gameModel->gameSubCategoryList)
        children[decimal(static_cast<int32_t>(s))] = ServerValue::increment(gameSpan);
    if (children.empty()) co_return;
    const std::string subPath = userPath(uid, {"cognitiveActivity", "subCategoryPlayTime"});
    // An update touches only the children named in it; a set on this path would erase the time of
    // the other sub-categories.
    auto subWrite = writeUpdate(uid, subPath, std::move(children), "saveCognitiveLengthAsync");
    co_await subWrite;
}

double QRealtimeDBManager::retrieveCognitiveLength(const GameModel& gameModel) const {
    return parseNumber(cached({"cognitiveActivity", "mainCategoryPlayTime", decimal(gameModel.gameMainCategory)}),
                       "mainCategoryPlayTime")
        .value_or(0);
}

std::vector<double> QRealtimeDBManager::retrieveCognitiveLengthDict() const {
    DataSnapshot list = cached({"cognitiveActivity", "mainCategoryPlayTime"});
    // With nothing stored the result is five ones, not zeros. After resetCognitiveLengthDict the
    // node holds zeros, and those are returned as zeros.
    if (!list.exists()) return {1, 1, 1, 1, 1};
    // One value per main category; a missing or malformed element reads 0.
    std::vector<double> out(5, 0.0);
    // Only categories 0 to 4 are read; time stored under another number doesn't appear here,
    // though retrieveCognitiveLength can still read it.
    for (int c = 0; c < 5; ++c)
        out[c] = parseNumber(list.child(decimal(c)), "mainCategoryPlayTime").value_or(0);
    return out;
}

std::map<std::string, double> QRealtimeDBManager::retrieveSubCategoryLenghtDictionary() const {
    std::map<std::string, double> out;
    cached({"cognitiveActivity", "subCategoryPlayTime"}).forEachChild([&](const DataSnapshot& e) {
        // Unreadable values are left out rather than reported as 0. The keys are the category
        // numbers as text, so the map orders "10" before "2".
        if (auto v = parseNumber(e, "subCategoryPlayTime")) out[e.key()] = *v;
        return true;
    });
    return out;
}

Task<bool> QRealtimeDBManager::resetCognitiveLengthDict() {
    const std::string uid = currentUserId();
    requireUser(uid, "resetCognitiveLengthDict");
    const std::string writePath = userPath(uid, {"cognitiveActivity", "mainCategoryPlayTime"});
    // Array positions 0 to 4 match the decimal keys that saveCognitiveLengthAsync increments, so
    // later plays add onto these zeros. Sub-category times are not reset.
    nlohmann::json zeros = nlohmann::json::array({0, 0, 0, 0, 0});
    auto write = writeSet(uid, writePath, std::move(zeros), "resetCognitiveLengthDict");
    co_await write;
    // The result is never false: a failed write leaves through the exception from co_await.
    co_return true;
}
