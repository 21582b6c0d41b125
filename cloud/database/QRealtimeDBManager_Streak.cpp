// Streak record ("streak", a StreakModel with single members also written one at a time)
// and badge entries ("achievements"/{badge path}: earned flag and time).
#include <algorithm>

#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::decimal;

// ---- streak ----

Task<void> QRealtimeDBManager::saveStreakAsync(std::string json) {
    // The user id is read once, so the check, the path and the write all concern the same user.
    const std::string uid = currentUserId();
    requireUser(uid, "saveStreakAsync");
    const std::string writePath = userPath(uid, {"streak"});
    auto write = writeRaw(uid, writePath, std::move(json), "saveStreakAsync");
    co_await write;
}

// Builds a complete record instead of changing single members: the daily progress restarts while
// the values passed in are carried over. saveNewUser calls it with 0, 0, 0, 5, which gives an
// empty record with a target of 5 games. The result is never false; a failure leaves as an
// exception.
Task<bool> QRealtimeDBManager::resetStreakAsync(int continuousBestStreak, int continuousCurrentStreak,
                                                 int64_t lastActiveEpoch, int target, int monthlyTotalActiveDay) {
    const std::string uid = currentUserId();
    requireUser(uid, "resetStreakAsync");
    StreakModel m;
    m.week.assign(7, 0);
    // -1 cannot be the index of a real day, whereas 0 could.
    m.lastCompletedDayIndex = -1;
    m.lastActiveDayIndex = 0;
    m.totalActiveDay = 0;
    m.activeStreak = 0;
    m.continuousCurrentStreak = continuousCurrentStreak;
    m.continuousBestStreak = continuousBestStreak;
    m.numberOfGamesPlayedToday = 0;
    m.numberOfGamesTarget = target;
    m.monthlyTotalActiveDay = monthlyTotalActiveDay;
    m.lastCompletedDayEpoch = lastActiveEpoch;
    const std::string writePath = userPath(uid, {"streak"});
    auto write = writeRaw(uid, writePath, m.toJson().dump(), "resetStreakAsync");
    co_await write;
    co_return true;
}

// Reads the local copy, so nothing is awaited. A missing or malformed record gives a default
// model, and the week is only ever lengthened: a stored list of three days gains four zeros, while
// a list longer than seven keeps its length.
StreakModel QRealtimeDBManager::retrieveStreak() const {
    StreakModel m;
    DataSnapshot s = cached({"streak"});
    if (s.exists()) {
        // A plain value in place of the record has no children and must not reach fromJson.
        if (s.hasChildren()) m = StreakModel::fromJson(s.value());
        else Log::warning("Skipped a malformed streak record");
    }
    // Seven day slots, whatever the stored list held.
    if (m.week.size() < 7) m.week.resize(7, 0);
    return m;
}

// Shared by the single-member readers below. The empty optional lets each of them decide what a
// missing member means: two put in a fixed text, the others pass the absence on to their caller.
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
    // Unlike the count of games played, which falls back to 0, a missing target gives -1, so it
    // stays distinct from a stored 0.
    return streakRawText("numberOfGamesTarget").value_or("-1");
}

// Writes one number beneath the streak node, so a change of one member needs no full record. The
// member name is taken by value because the wrappers return the task before it has finished; the
// operation text is only a view, which holds because the wrappers pass literals.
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

Task<void> QRealtimeDBManager::saveMonthlyTotalActiveDayAsync(int monthlyTotalActiveDay) {
    return saveStreakMember("monthlyTotalActiveDay", monthlyTotalActiveDay, "saveMonthlyTotalActiveDayAsync");
}

// ---- badges ----

Task<void> QRealtimeDBManager::createBadge(std::string badgePath) { return createBadges({std::move(badgePath)}); }

// One transaction on "achievements" adds a fresh entry for every listed path that is still
// absent at the server, so an entry earned by a save that lands first is never replaced,
// and a whole pass's creations bring one change of the node.
Task<void> QRealtimeDBManager::createBadges(std::vector<std::string> badgePaths) {
    const std::string uid = currentUserId();
    requireUser(uid, "createBadge");
    // All paths are checked before the transaction starts, so one bad path fails the whole batch
    // with nothing created.
    for (const std::string& p : badgePaths)
        if (!checkDatabaseKey(p, "badge path")) failKey(p, "badge path");
    if (badgePaths.empty()) co_return;
    const std::string path = userPath(uid, {"achievements"});
    // The handler owns a copy of the paths and works only from the node it is given, so running it
    // again on newer data applies the same rule.
    services::TransactionHandler addAbsent = [badgePaths](const DataSnapshot& current) -> std::optional<nlohmann::json> {
        if (current.exists() && !current.hasChildren()) {
            Log::warning("Skipped badge creation over a malformed achievements node");
            return std::nullopt;
        }
        // An absent node starts as an empty object, which lets the first badge create it.
        nlohmann::json node = current.exists() ? nlohmann::json(current.value()) : nlohmann::json::object();
        bool added = false;
        for (const std::string& p : badgePaths) {
            // An existing entry stays untouched, earned or not. A path listed twice is also added
            // just once, since the second pass finds the first one's entry.
            if (node.contains(p)) continue;
            // The time -1 marks an entry that was created but not earned; saveBadge later puts a
            // real time in its place.
            node[p] = {{"isEnabled", false}, {"timestamp", -1}};
            added = true;
        }
        // With every path already present there is nothing to write, so the node is left alone.
        if (!added) return std::nullopt;
        return node;
    };
    auto transaction = db_->runTransaction(path, addAbsent);
    co_await transaction;
}

// Gathers the missing badges that retrieveBadge meets and posts one flush for them. If a pass
// reads 30 missing badges before the flush runs, the result is one posted call and one
// transaction.
void QRealtimeDBManager::queueBadgeCreation(const std::string& badgePath) {
    const std::string uid = currentUserId();
    // The local copy can still lack the entry while its creation is under way. The user is
    // compared too, because paths in flight for another user say nothing about this one.
    if (badgeCreationsInFlight_.count(badgePath) && badgeCreationUid_ == uid) return;
    // A change of user drops the earlier user's paths. A flush that is already posted stays valid,
    // as it will take whatever the queue then holds for the new user.
    if (badgeCreationUid_ != uid) {
        badgeCreationQueue_.clear();
        badgeCreationsInFlight_.clear();
        badgeCreationUid_ = uid;
    }
    if (std::find(badgeCreationQueue_.begin(), badgeCreationQueue_.end(), badgePath) != badgeCreationQueue_.end()) return;
    badgeCreationQueue_.push_back(badgePath);
    if (badgeFlushPosted_) return;
    badgeFlushPosted_ = true;
    // The reference lets the posted call find out whether the manager still exists.
    engine::Ref<QRealtimeDBManager> self(this);
    engine::MainThread::post([self] { self.with([](QRealtimeDBManager& m) { m.flushBadgeCreations(); }); });
}

void QRealtimeDBManager::flushBadgeCreations() {
    // Reset before the early return below; otherwise later paths would be queued with no flush
    // ever posted for them.
    badgeFlushPosted_ = false;
    std::vector<std::string> paths = std::move(badgeCreationQueue_);
    badgeCreationQueue_.clear();
    // Entries seen missing in another user's copy are not created for this one.
    if (paths.empty() || badgeCreationUid_ != currentUserId()) return;
    // Marked before the request starts, so reads made while it runs do not queue the same paths
    // again.
    for (const std::string& p : paths) badgeCreationsInFlight_.insert(p);
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = badgeCreationUid_;
    createBadges(paths).then([self, uid, paths](const Task<void>& t) {
        // A failure is only logged. The paths leave the in-flight set either way, so a later read
        // that still misses the entry can queue it again.
        if (t.isFaulted()) Log::warning(std::string("createBadge failed: ") + t.error()->message);
        self.with([&](QRealtimeDBManager& m) {
            // After a change of user the set may hold the new user's creations under the same
            // paths, and those marks must stay.
            if (m.badgeCreationUid_ != uid) return;
            for (const std::string& p : paths) m.badgeCreationsInFlight_.erase(p);
        });
    });
}

Task<void> QRealtimeDBManager::saveBadge(std::string badgePath) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveBadge");
    if (!checkDatabaseKey(badgePath, "badge path")) failKey(badgePath, "badge path");
    // The whole entry is written, so it does not matter whether createBadges has made one before.
    // The time is the device clock's UTC time in milliseconds.
    nlohmann::json entry = {{"isEnabled", true}, {"timestamp", engine::DeviceClock::utcNowMs()}};
    const std::string writePath = userPath(uid, {"achievements", badgePath});
    auto write = writeSet(uid, writePath, std::move(entry), "saveBadge");
    co_await write;
}

// Answers from the local copy with a task that is already complete. An unusable path gives false
// and 0 here, where saveBadge fails instead.
Task<std::pair<bool, int64_t>> QRealtimeDBManager::retrieveBadge(std::string badgePath) {
    using Result = std::pair<bool, int64_t>;
    if (!checkDatabaseKey(badgePath, "badge path")) return Task<Result>::fromResult(Result{false, 0});
    DataSnapshot entry = cached({"achievements", badgePath});
    if (entry.exists()) {
        // An entry without an earned flag counts as created, not earned.
        bool isEnabled = entry.child("isEnabled").boolValue().value_or(false);
        // A freshly created entry gives -1, while a missing or unreadable time gives 0.
        int64_t timestamp = parseInt64(entry.child("timestamp"), "achievements/timestamp").value_or(0);
        return Task<Result>::fromResult(Result{isEnabled, timestamp});
    }
    // Only a copy of the signed-in user's node can tell that an entry is missing; without
    // one (no read landed yet, or another user), nothing is created over a stored badge.
    if (hasCopyOfCurrentUser()) queueBadgeCreation(badgePath);
    // The answer does not wait for the queued creation.
    return Task<Result>::fromResult(Result{false, 0});
}
