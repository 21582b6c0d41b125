// Performance scores: "performanceScores" of the user's node. Per main category a play
// count, a running average ("QPS"), one history entry per play and one value per month;
// per sub-category the collected and possible points.
//
// The running average is computed in a transaction on the stored average after the play
// count has gone up in a transaction of its own, and the sub-category totals in one
// transaction on their node, so plays finished offline or on two devices are all counted.
// The arithmetic is single precision where it says float, rounding ties to even.
#include <cmath>
#include <limits>

#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "core/kit/KitDateTime.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::gone;
using QRdbInternal::decimal;
using QRdbInternal::parseWhole;

namespace {

TaskError noGame(std::string_view operation) {
    return TaskError{std::string(operation) + ": the game has no catalogue entry", -1};
}

// Float to a 64-bit integer by rounding to nearest, ties to even; saturates at the ends.
int64_t roundHalfEven(float f) {
    if (std::isnan(f)) return 0;
    const float r = std::nearbyint(f);
    if (r >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
    if (r < -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

int64_t roundHalfEven(double d) {
    if (std::isnan(d)) return 0;
    const double r = std::nearbyint(d);
    if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

int64_t clampToInt64(__int128 v) {
    if (v > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// The play's score as the running average takes it: through single precision, divided by
// 1000 and multiplied by 1000, then truncated (251 gives 250).
int32_t normalisedScore(int32_t score) {
    float f = static_cast<float>(score);
    f = f / 1000.0f;
    f = f * 1000.0f;
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

// ((count - 1) * old + x) / count, truncating toward zero; a count below 1 counts as 1.
int64_t runningAverage(int64_t count, int64_t old, int32_t x) {
    if (count < 1) count = 1;
    const __int128 sum = static_cast<__int128>(count - 1) * old + x;
    return clampToInt64(sum / count);
}

// Weight of the sub-category at position i of a list of n.
float subCategoryWeight(size_t i, size_t n) {
    if (i == 0 || n < 2) return 0.5f;
    return 0.5f / static_cast<float>(n - 1);
}

}  // namespace

// ---- play count and average ----

Task<int64_t> QRealtimeDBManager::saveQPSTotalPlayCountAsync(std::optional<GameModel> gameModel) {
    if (!gameModel) throw TaskException(noGame("saveQPSTotalPlayCountAsync"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveQPSTotalPlayCountAsync");
    const std::string path =
        userPath(uid, {"performanceScores", "mainCategoryQPS", decimal(gameModel->gameMainCategory), "playCount"});
    // The count goes up in a transaction, so the count this play gets is its own.
    services::TransactionHandler addOne = [path](const DataSnapshot& current) -> std::optional<nlohmann::json> {
        // A missing count is 0; a malformed one is logged and read as 0.
        int64_t count = parseInt64(current, path).value_or(0);
        if (count < 0) {
            Log::warning("A negative play count at " + path + " starts again at 0");
            count = 0;
        }
        if (count == std::numeric_limits<int64_t>::max()) return nlohmann::json(count);
        return nlohmann::json(count + 1);
    };
    auto transaction = db_->runTransaction(path, addOne);
    services::TransactionResult r = co_await transaction;
    auto count = r.snapshot.intValue();
    if (!r.committed || !count) throw TaskException(TaskError{"saveQPSTotalPlayCountAsync: the count was not written", -1});
    co_return *count;
}

int64_t QRealtimeDBManager::retrieveQPSTotalPlayCount(const GameModel& gameModel) const {
    return parseInt64(
               cached({"performanceScores", "mainCategoryQPS", decimal(gameModel.gameMainCategory), "playCount"}),
               "mainCategoryQPS/playCount")
        .value_or(0);
}

Task<void> QRealtimeDBManager::saveMainCategoryQPSAverageAsync(std::optional<GameModel> gameModel, int64_t average) {
    if (!gameModel) throw TaskException(noGame("saveMainCategoryQPSAverageAsync"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveMainCategoryQPSAverageAsync");
    const std::string path =
        userPath(uid, {"performanceScores", "mainCategoryQPS", decimal(gameModel->gameMainCategory), "QPS"});
    auto write = writeSet(uid, path, average, "saveMainCategoryQPSAverageAsync");
    co_await write;
}

int64_t QRealtimeDBManager::retrieveMainCategoryQPSAverage(const GameModel& gameModel) const {
    return parseInt64(cached({"performanceScores", "mainCategoryQPS", decimal(gameModel.gameMainCategory), "QPS"}),
                      "mainCategoryQPS/QPS")
        .value_or(0);
}

// ---- history and months ----

Task<void> QRealtimeDBManager::saveMainCategoryQPSHistorical(std::optional<GameModel> gameModel, int64_t newQPS) {
    engine::Ref<QRealtimeDBManager> self(this);
    if (!gameModel) throw TaskException(noGame("saveMainCategoryQPSHistorical"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveMainCategoryQPSHistorical");
    const std::string category = decimal(gameModel->gameMainCategory);
    auto clock = GetTimeAsync();
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveMainCategoryQPSHistorical");
    nlohmann::json entry = {{"timestamp", now}, {"score", newQPS}};
    const std::string path =
        userPath(uid, {"performanceScores", "mainCategoryQPS", category, "historical", db_->generatePushKey()});
    auto write = writeSet(uid, path, std::move(entry), "saveMainCategoryQPSHistorical");
    co_await write;
}

Task<void> QRealtimeDBManager::saveMainCategoryQPSMonthly(std::optional<GameModel> gameModel, int64_t QPS) {
    if (!gameModel) throw TaskException(noGame("saveMainCategoryQPSMonthly"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveMainCategoryQPSMonthly");
    // The month of the device's local date and time now ("03_2025").
    const std::string month = Kit::KitDateTime::format(Kit::KitDateTime::now(), "MM_yyyy");
    const std::string path =
        userPath(uid, {"performanceScores", "mainCategoryQPS", decimal(gameModel->gameMainCategory), "monthly", month});
    auto write = writeSet(uid, path, QPS, "saveMainCategoryQPSMonthly");
    co_await write;
}

// ---- sub-categories ----

Task<bool> QRealtimeDBManager::saveSubCategoryQPSDictionaryAsync(std::optional<GameModel> gameModel,
                                                                  int64_t calculatedMainQPS) {
    if (!gameModel) throw TaskException(noGame("saveSubCategoryQPSDictionaryAsync"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveSubCategoryQPSDictionaryAsync");
    const std::vector<eGameSubCategory> list = gameModel->gameSubCategoryList;
    if (list.empty()) co_return true;
    const std::string path = userPath(uid, {"performanceScores", "subCategoryQPS"});

    // Every sub-category of the game gets its new totals from the totals stored before this
    // update; the other sub-categories stay as they are.
    services::TransactionHandler addPoints = [list, calculatedMainQPS,
                                              path](const DataSnapshot& current) -> std::optional<nlohmann::json> {
        nlohmann::json node = nlohmann::json::object();
        if (current.hasChildren()) {
            nlohmann::json stored(current.value());
            if (stored.is_object()) node = std::move(stored);
            else if (stored.is_array())  // keys "0".."n" come back as a list
                for (size_t i = 0; i < stored.size(); ++i)
                    if (!stored[i].is_null()) node[decimal(static_cast<int64_t>(i))] = stored[i];
        }
        nlohmann::json updates = nlohmann::json::object();
        const float qps = static_cast<float>(calculatedMainQPS);
        for (size_t i = 0; i < list.size(); ++i) {
            const float w = subCategoryWeight(i, list.size());
            const std::string key = decimal(static_cast<int32_t>(list[i]));
            DataSnapshot old = current.child(key);
            if (old.exists()) {
                auto total = [&](std::string_view member) -> int64_t {
                    DataSnapshot v = old.child(member);
                    auto n = v.numberValue();
                    if (!n) {
                        Log::warning("Read a missing or malformed total as 0 at " + path + "/" + key + "/" +
                                     std::string(member));
                        return 0;
                    }
                    return roundHalfEven(*n);
                };
                const int64_t collected = total("totalCollected");
                const int64_t possible = total("totalPossible");
                const float newCollected = w * qps + static_cast<float>(collected);
                const float newPossible = w * 1000.0f + static_cast<float>(possible);
                updates[key] = {{"totalCollected", roundHalfEven(newCollected)},
                                {"totalPossible", roundHalfEven(newPossible)}};
            } else {
                // A new entry keeps the single-precision values as they are (361.5).
                const float newCollected = w * qps;
                const float newPossible = w * 1000.0f;
                updates[key] = {{"totalCollected", static_cast<double>(newCollected)},
                                {"totalPossible", static_cast<double>(newPossible)}};
            }
        }
        for (auto it = updates.begin(); it != updates.end(); ++it) node[it.key()] = it.value();
        return node;
    };
    auto transaction = db_->runTransaction(path, addPoints);
    services::TransactionResult r = co_await transaction;
    co_return r.committed;
}

// ---- the whole update after a play ----

Task<bool> QRealtimeDBManager::saveQPS(std::optional<GameModel> gameModel, GameScoreViewModel scoreModel,
                                       GameScoreConfigModel /*configModel*/) {
    engine::Ref<QRealtimeDBManager> self(this);
    if (!gameModel) throw TaskException(noGame("saveQPS"));
    const std::string uid = currentUserId();
    requireUser(uid, "saveQPS");

    // 1. The play count of the game's main category.
    auto countTask = saveQPSTotalPlayCountAsync(gameModel);
    const int64_t count = co_await countTask;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveQPS");

    // 2.-5. The running average, computed against the stored average in a transaction.
    const int32_t x = normalisedScore(scoreModel.score);
    const std::string averagePath =
        userPath(uid, {"performanceScores", "mainCategoryQPS", decimal(gameModel->gameMainCategory), "QPS"});
    services::TransactionHandler average = [count, x, averagePath](const DataSnapshot& current)
        -> std::optional<nlohmann::json> {
        const int64_t old = parseInt64(current, averagePath).value_or(0);
        return nlohmann::json(runningAverage(count, old, x));
    };
    auto averageTask = db_->runTransaction(averagePath, average);
    services::TransactionResult written = co_await averageTask;
    if (!self) throw TaskException(gone());
    auto stored = written.snapshot.intValue();
    if (!written.committed || !stored) throw TaskException(TaskError{"saveQPS: the average was not written", -1});
    const int64_t newQPS = *stored;
    requireUser(uid, "saveQPS");

    // 6. The history entry; a failure is logged and the update goes on.
    std::optional<TaskError> historyFailure;
    try {
        auto history = saveMainCategoryQPSHistorical(gameModel, newQPS);
        co_await history;
    } catch (const TaskException& e) {
        historyFailure = e.error();
    }
    if (!self) throw TaskException(gone());
    if (historyFailure) Log::error("error saving QPS historical " + historyFailure->message);
    requireUser(uid, "saveQPS");

    // 7. This month's value.
    auto monthly = saveMainCategoryQPSMonthly(gameModel, newQPS);
    co_await monthly;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveQPS");

    // 8. The sub-category totals.
    auto sub = saveSubCategoryQPSDictionaryAsync(gameModel, newQPS);
    co_await sub;
    co_return true;
}

// ---- readers ----

namespace {

// The slot of a "mainCategoryQPS" child: its key as a category number 0 to 4.
std::optional<size_t> categorySlot(const DataSnapshot& child) {
    const std::string& key = child.key();
    const int32_t c = parseWhole<int32_t>(key).value_or(-1);
    if (c < 0 || c > 4) {
        Log::warning("Skipped a performance score of an unknown main category: " + key);
        return std::nullopt;
    }
    return static_cast<size_t>(c);
}

}  // namespace

std::array<std::optional<int64_t>, 5> QRealtimeDBManager::retrieveMainCategoryQPSAverageDict() const {
    std::array<std::optional<int64_t>, 5> out{1, 1, 1, 1, 1};
    cached({"performanceScores", "mainCategoryQPS"}).forEachChild([&](const DataSnapshot& category) {
        if (auto slot = categorySlot(category))
            out[*slot] = parseInt64(category.child("QPS"), "mainCategoryQPS/QPS");
        return true;
    });
    return out;
}

std::array<std::array<int64_t, 2>, 5> QRealtimeDBManager::retrieveMainCategoryQPSMonthly() const {
    std::array<std::array<int64_t, 2>, 5> out;
    out.fill({1, 1});
    cached({"performanceScores", "mainCategoryQPS"}).forEachChild([&](const DataSnapshot& category) {
        auto slot = categorySlot(category);
        if (!slot) return true;
        DataSnapshot monthly = category.child("monthly");
        auto value = [](const DataSnapshot& m) { return parseInt64(m, "mainCategoryQPS/monthly").value_or(1); };
        // The month keys in the database's key order, which compares them as text.
        if (monthly.childrenCount() == 1) out[*slot] = {1, value(monthly.childAt(0))};
        else if (monthly.childrenCount() >= 2) out[*slot] = {value(monthly.childAt(0)), value(monthly.childAt(1))};
        else out[*slot] = {1, 1};
        return true;
    });
    return out;
}

std::array<std::optional<std::vector<QRealtimeDBManager::QPSHistoricalEntry>>, 5>
QRealtimeDBManager::retrieveMainCategoryQPSHistorical() const {
    std::array<std::optional<std::vector<QPSHistoricalEntry>>, 5> out;
    cached({"performanceScores", "mainCategoryQPS"}).forEachChild([&](const DataSnapshot& category) {
        auto slot = categorySlot(category);
        if (!slot) return true;
        std::vector<QPSHistoricalEntry> entries;
        category.child("historical").forEachChild([&](const DataSnapshot& e) {
            auto score = e.child("score").intValue();
            DataSnapshot ts = e.child("timestamp");
            if (!score || !ts.exists() || ts.hasChildren()) {
                Log::warning("Skipped a malformed performance score history entry: " + e.key());
                return true;
            }
            entries.push_back({*score, ts.valueText()});
            return true;
        });
        out[*slot] = std::move(entries);
        return true;
    });
    return out;
}

std::map<std::string, std::map<std::string, double>> QRealtimeDBManager::retrieveSubCategoryQPSDictionary() const {
    std::map<std::string, std::map<std::string, double>> out;
    cached({"performanceScores", "subCategoryQPS"}).forEachChild([&](const DataSnapshot& entry) {
        if (!entry.hasChildren()) {
            Log::warning("Skipped a malformed sub-category total: " + entry.key());
            return true;
        }
        auto& totals = out[entry.key()];
        entry.forEachChild([&](const DataSnapshot& member) {
            if (auto n = member.numberValue()) totals[member.key()] = *n;
            else Log::warning("Skipped a malformed sub-category total: " + entry.key() + "/" + member.key());
            return true;
        });
        return true;
    });
    return out;
}
