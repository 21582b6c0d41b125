// Streak record ("streak", a StreakModel with single members also written one at a time)
// and badge entries ("achievements"/{badge path}: earned flag and time).
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::decimal;

// ---- streak ----

Task<void> QRealtimeDBManager::saveStreakAsync(std::string json) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveStreakAsync");
    const std::string writePath = userPath(uid, {"streak"});
    auto write = writeRaw(uid, writePath, std::move(json), "saveStreakAsync");
    co_await write;
}

Task<bool> QRealtimeDBManager::resetStreakAsync(int continuousBestStreak, int continuousCurrentStreak,
                                                 int64_t lastActiveEpoch, int target) {
    const std::string uid = currentUserId();
    requireUser(uid, "resetStreakAsync");
    StreakModel m;
    m.week.assign(7, 0);
    m.lastCompletedDayIndex = -1;
    m.lastActiveDayIndex = 0;
    m.totalActiveDay = 0;
    m.activeStreak = 0;
    m.continuousCurrentStreak = continuousCurrentStreak;
    m.continuousBestStreak = continuousBestStreak;
    m.numberOfGamesPlayedToday = 0;
    m.numberOfGamesTarget = target;
    m.monthlyTotalActiveDay = 0;
    m.lastCompletedDayEpoch = lastActiveEpoch;
    const std::string writePath = userPath(uid, {"streak"});
    auto write = writeRaw(uid, writePath, m.toJson().dump(), "resetStreakAsync");
    co_await write;
    co_return true;
}

StreakModel QRealtimeDBManager::retrieveStreak() const {
    StreakModel m;
    DataSnapshot s = cached({"streak"});
    if (s.exists()) {
        if (s.hasChildren()) m = StreakModel::fromJson(s.value());
        else Log::warning("Skipped a malformed streak record");
    }
    // Seven day slots, whatever the stored list held.
    if (m.week.size() < 7) m.week.resize(7, 0);
    return m;
}

std::optional<std::string> QRealtimeDBManager::streakRawText(std::string_view member) const {
    return cached({"streak", member}).rawJson();
}

std::optional<std::string> QRealtimeDBManager::retrieveActiveStreak() const { return streakRawText("activeStreak"); }

std::optional<std::string> QRealtimeDBManager::retrieveContinuousBestStreak() const {
    return streakRawText("continuousBestStreak");
}

std::optional<std::string> QRealtimeDBManager::retrieveContinuousCurrentStreak() const {
    return streakRawText("continuousCurrentStreak");
}

std::optional<std::string> QRealtimeDBManager::retrieveLastActiveDayIndex() const {
    return streakRawText("lastActiveDayIndex");
}

std::string QRealtimeDBManager::retrieveNumberOfGamesPlayedToday() const {
    return streakRawText("numberOfGamesPlayedToday").value_or("0");
}

std::string QRealtimeDBManager::retrieveNumberOfGamesTarget() const {
    return streakRawText("numberOfGamesTarget").value_or("-1");
}

Task<void> QRealtimeDBManager::saveStreakMember(std::string member, int value, std::string_view operation) {
    const std::string uid = currentUserId();
    requireUser(uid, operation);
    const std::string writePath = userPath(uid, {"streak", member});
    auto write = writeRaw(uid, writePath, decimal(value), operation);
    co_await write;
}

Task<void> QRealtimeDBManager::saveNumberOfGamesPlayedTodayAsync(int todayPlayed) {
    return saveStreakMember("numberOfGamesPlayedToday", todayPlayed, "saveNumberOfGamesPlayedTodayAsync");
}

Task<void> QRealtimeDBManager::saveActiveStreak(int activeStreak) {
    return saveStreakMember("activeStreak", activeStreak, "saveActiveStreak");
}

Task<void> QRealtimeDBManager::saveNumberOfGamesTargetStreakAsync(int target) {
    return saveStreakMember("numberOfGamesTarget", target, "saveNumberOfGamesTargetStreakAsync");
}

Task<void> QRealtimeDBManager::saveLastActiveDayIndexAsync(int lastActiveDay) {
    return saveStreakMember("lastActiveDayIndex", lastActiveDay, "saveLastActiveDayIndexAsync");
}

// ---- badges ----

Task<void> QRealtimeDBManager::createBadge(std::string badgePath) {
    const std::string uid = currentUserId();
    requireUser(uid, "createBadge");
    if (!checkDatabaseKey(badgePath, "badge path")) failKey(badgePath, "badge path");
    nlohmann::json entry = {{"isEnabled", false}, {"timestamp", -1}};
    const std::string writePath = userPath(uid, {"achievements", badgePath});
    auto write = writeSet(uid, writePath, std::move(entry), "createBadge");
    co_await write;
}

Task<void> QRealtimeDBManager::saveBadge(std::string badgePath) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveBadge");
    if (!checkDatabaseKey(badgePath, "badge path")) failKey(badgePath, "badge path");
    nlohmann::json entry = {{"isEnabled", true}, {"timestamp", engine::DeviceClock::utcNowMs()}};
    const std::string writePath = userPath(uid, {"achievements", badgePath});
    auto write = writeSet(uid, writePath, std::move(entry), "saveBadge");
    co_await write;
}

Task<std::pair<bool, int64_t>> QRealtimeDBManager::retrieveBadge(std::string badgePath) {
    using Result = std::pair<bool, int64_t>;
    if (!checkDatabaseKey(badgePath, "badge path")) return Task<Result>::fromResult(Result{false, 0});
    DataSnapshot entry = cached({"achievements", badgePath});
    if (entry.exists()) {
        // An entry without an earned flag counts as created, not earned.
        bool isEnabled = entry.child("isEnabled").boolValue().value_or(false);
        int64_t timestamp = parseInt64(entry.child("timestamp"), "achievements/timestamp").value_or(0);
        return Task<Result>::fromResult(Result{isEnabled, timestamp});
    }
    // Only a copy of the signed-in user's node can tell that an entry is missing; without
    // one (no read landed yet, or another user), nothing is created over a stored badge.
    if (hasCopyOfCurrentUser()) createBadge(badgePath);
    return Task<Result>::fromResult(Result{false, 0});
}
