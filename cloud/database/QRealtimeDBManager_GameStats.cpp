// Game statistics: "stats"/{game id} of the user's node. One history entry per play with
// every statistic and the server time, the best value of each statistic, and the labels
// that describe the statistics (the one whose key sorts first is the headline statistic).
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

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

namespace {

// The value's plain decimal text: integers in decimal, floating-point numbers in the
// shortest fixed form that reads back the same (3.0f gives "3", 2.5 gives "2.5"), texts
// as they are.
std::string plainText(const QRealtimeDBManager::StatValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "Infinity" : "-Infinity");
                char buf[400];
                auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
                return std::string(buf, r.ptr);
            } else {
                char buf[24];
                auto r = std::to_chars(buf, buf + sizeof buf, x);
                return std::string(buf, r.ptr);
            }
        },
        v);
}

// The value as the database stores it (single precision widened to double); nullopt for a
// number the database cannot hold (not finite).
std::optional<nlohmann::json> storedForm(const QRealtimeDBManager::StatValue& v) {
    return std::visit(
        [](const auto& x) -> std::optional<nlohmann::json> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(x)) return std::nullopt;
                return nlohmann::json(static_cast<double>(x));
            } else {
                return nlohmann::json(x);
            }
        },
        v);
}

}  // namespace

Task<void> QRealtimeDBManager::saveStatHistoricalAsync(std::string gameId, std::shared_ptr<StatData> data) {
    engine::Ref<QRealtimeDBManager> self(this);
    if (!data) throw TaskException(TaskError{"saveStatHistoricalAsync: no statistics", -1});
    const std::string uid = currentUserId();
    requireUser(uid, "saveStatHistoricalAsync");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    for (const auto& [name, value] : *data)
        if (!checkIdentifier(name, "statistic name")) failKey(name, "statistic name");

    auto clock = GetTimeAsync();
    std::string now = co_await clock;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveStatHistoricalAsync");

    // The dictionary handed in gets the time of the play.
    bool replaced = false;
    for (auto& [name, value] : *data)
        if (name == "timestamp") {
            value = now;
            replaced = true;
        }
    if (!replaced) data->emplace_back("timestamp", now);

    nlohmann::json entry = nlohmann::json::object();
    for (const auto& [name, value] : *data) {
        auto stored = storedForm(value);
        if (!stored) {
            Log::warning("Left out of the statistics history of " + gameId + ": " + name + " (not a finite number)");
            continue;
        }
        entry[name] = std::move(*stored);
    }
    const std::string path = userPath(uid, {"stats", gameId, "historical", db_->generatePushKey()});
    auto write = writeSet(uid, path, std::move(entry), "saveStatHistoricalAsync");
    co_await write;
}

Task<void> QRealtimeDBManager::saveBestStat(std::string gameId, std::shared_ptr<const StatData> data,
                                            std::string statName) {
    if (!data) co_return;
    const std::string uid = currentUserId();
    requireUser(uid, "saveBestStat");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    if (!checkIdentifier(statName, "statistic name")) failKey(statName, "statistic name");
    const StatValue* value = nullptr;
    for (const auto& [name, v] : *data)
        if (name == statName) value = &v;
    if (!value) co_return;

    // Compared at once, against the best in the copy: only a whole number in the 32-bit
    // range that reaches the best is stored (an equal one is written again).
    const int64_t best = retrieveBestStat(gameId, statName);
    auto parsed = parseWhole<int32_t>(plainText(*value));
    if (!parsed || *parsed < best) co_return;
    auto stored = storedForm(*value);
    if (!stored) co_return;
    const std::string path = userPath(uid, {"stats", gameId, "bests", statName});
    auto write = writeSet(uid, path, std::move(*stored), "saveBestStat");
    co_await write;
}

Task<void> QRealtimeDBManager::saveStatDescriptions(std::string gameId, std::string descriptions) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveStatDescriptions");
    if (!checkIdentifier(gameId, "game id")) failKey(gameId, "game id");
    const std::string path = userPath(uid, {"stats", gameId, "descriptions"});
    auto write = writeRaw(uid, path, std::move(descriptions), "saveStatDescriptions");
    co_await write;
}

int64_t QRealtimeDBManager::retrieveBestStat(const std::string& gameId, const std::string& statName) const {
    if (!checkIdentifier(gameId, "game id")) return 0;
    DataSnapshot bests = cached({"stats", gameId, "bests"});
    if (!bests.exists()) return 0;
    if (!checkIdentifier(statName, "statistic name")) return 0;
    return parseInt32(bests.child(statName), "stats/bests").value_or(0);
}

std::pair<std::string, int64_t> QRealtimeDBManager::retrieveMainBestStatTuple(const std::string& gameId) const {
    if (!checkIdentifier(gameId, "game id")) return {"Best Stat ", 0};
    DataSnapshot descriptions = cached({"stats", gameId, "descriptions"});
    if (!descriptions.exists()) return {"Best Stat ", 0};
    // The first key in the database's key order ("0-..." before "1-..." and "10-...").
    DataSnapshot first = descriptions.firstChild();
    if (!first.exists()) return {"Best Stat ", 0};
    std::string name;
    for (char c : first.key())
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name += c;
    return {first.valueText(), retrieveBestStat(gameId, name)};
}
