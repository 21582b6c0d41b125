// Notifications (a push list kept to the ten newest), reminders (time text and seven day
// flags) and the calibration answers (age group and interests).
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::gone;
using QRdbInternal::decimal;

// ---- notifications ----

Task<void> QRealtimeDBManager::saveReceivedNotificationAsync(NotificationModel notificationModel) {
    // The manager can be destroyed while a write or read is pending, so this reference is tested
    // after each await before members are touched again.
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = currentUserId();
    requireUser(uid, "saveReceivedNotificationAsync");
    const std::string key = db_->generatePushKey();
    const std::string writePath = userPath(uid, {"notifications", key});
    std::optional<TaskError> failure;
    try {
        auto write = writeRaw(uid, writePath, notificationModel.toJson().dump(), "saveReceivedNotificationAsync");
        co_await write;
    } catch (const TaskException& e) {
        // The error is copied out because C++ does not allow co_await inside a catch block, and
        // the trim below has to await. It is thrown again at the end, so the caller still learns
        // that the save failed.
        failure = e.error();
    }
    if (!self) throw TaskException(gone());
    // Trimming and the list refresh run whether or not the write went through. After a
    // write the trim counts the stored list as it is now, with every entry pushed meanwhile
    // (two pushes in one frame each see the other's entry).
    if (failure) {
        // After a failed write the cached list is enough, and no further database read is awaited.
        controlNotificationCount();
    } else {
        auto trim = trimStoredNotifications(uid);
        co_await trim;
        if (!self) throw TaskException(gone());
    }
    OnNotificationPanelUpdate.raise();
    if (failure) throw TaskException(*failure);
}

// Builds the map from the cached list, without a database request. The map is ordered by push key,
// so iterating over it goes from oldest to newest. An entry that is a plain value instead of a
// record is logged and left out, and the rest are still read.
std::map<std::string, NotificationModel> QRealtimeDBManager::retrieveAllReceivedNotifications() const {
    std::map<std::string, NotificationModel> out;
    cached({"notifications"}).forEachChild([&](const DataSnapshot& e) {
        if (!e.hasChildren()) {
            Log::warning("Skipped a malformed notification: " + e.key());
            return true;
        }
        out[e.key()] = NotificationModel::fromJson(e.value());
        return true;
    });
    return out;
}

Task<void> QRealtimeDBManager::setNotificationAsReadAsync(std::string notificationID) {
    const std::string uid = currentUserId();
    requireUser(uid, "setNotificationAsReadAsync");
    // The key becomes a segment of the database path, so it is checked before any path is built
    // from it.
    if (!checkDatabaseKey(notificationID, "notification key")) failKey(notificationID, "notification key");
    DataSnapshot flag = cached({"notifications", notificationID, "notificationHasRead"});
    // Only a stored flag that reads as false leads to a write. A flag that is already true needs
    // none, and for a missing notification a write to this deep path would create an entry holding
    // nothing but the flag.
    if (!flag.exists() || flag.boolValue() != std::optional<bool>(false)) co_return;
    const std::string writePath = userPath(uid, {"notifications", notificationID, "notificationHasRead"});
    auto write = writeSet(uid, writePath, true, "setNotificationAsReadAsync");
    co_await write;
}

Task<void> QRealtimeDBManager::removeNotification(std::string key) {
    const std::string uid = currentUserId();
    requireUser(uid, "removeNotification");
    if (!checkDatabaseKey(key, "notification key")) failKey(key, "notification key");
    const std::string writePath = userPath(uid, {"notifications", key});
    auto write = writeRemove(uid, writePath, "removeNotification");
    co_await write;
}

// Works on the cached list and returns without waiting for the removals. trimStoredNotifications
// applies the same rule to a list freshly read from the database.
void QRealtimeDBManager::controlNotificationCount() { trimNotifications(cached({"notifications"})); }

// Keeps the ten newest entries of the list (push keys sort oldest first).
void QRealtimeDBManager::trimNotifications(const DataSnapshot& list) {
    // The keys are collected first, so the removals started below do not run while the list is
    // still being enumerated.
    std::vector<std::string> keys;
    list.forEachChild([&](const DataSnapshot& e) {
        keys.push_back(e.key());
        return true;
    });
    // This return also protects the unsigned subtraction in the loop: with 3 keys, 3 - 10 would
    // wrap round to a huge count.
    if (keys.size() <= kMaxNotifications) return;
    // With 12 keys and a limit of 10 the loop runs for i = 0 and 1, removing the two oldest. The
    // removals are started one after another and not awaited; each one's outcome is left to
    // logUnobserved.
    for (size_t i = 0; i < keys.size() - kMaxNotifications; ++i)
        logUnobserved(removeNotification(keys[i]), "removeNotification");
}

// Reads the list from the database instead of the cache and hands it to trimNotifications. A
// failed read is logged and ends the trim without throwing, so a notification that was saved is
// not reported as failed just because the trim could not run.
Task<void> QRealtimeDBManager::trimStoredNotifications(std::string uid) {
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string listPath = userPath(uid, {"notifications"});
    auto read = db_->get(listPath);
    DataSnapshot list;
    try {
        list = co_await read;
    } catch (const TaskException& e) {
        if (self) Log::error("Reading the notifications to trim them failed: " + e.error().message);
        co_return;
    }
    if (!self) co_return;
    if (currentUserId() != uid) co_return;  // another user by now: not this list
    // removeNotification builds its path from the user signed in at that moment, not from uid, so
    // the keys passed on here must belong to the current user's list.
    trimNotifications(list);
}

// ---- reminders ----

void QRealtimeDBManager::saveReminderTime(int hour, int minute) {
    // Starts the write and returns at once. Callers that need to know the result await
    // saveReminderTimeAsync instead.
    logUnobserved(saveReminderTimeAsync(hour, minute), "saveReminderTime");
}

Task<void> QRealtimeDBManager::saveReminderTimeAsync(int hour, int minute) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveReminderTime");
    const std::string writePath = userPath(uid, {"reminder", "time"});
    // Hour and minute are stored as one text joined by a colon, the same shape as the "12:30" that
    // retrieveReminderTime falls back to.
    auto write = writeSet(uid, writePath, decimal(hour) + ":" + decimal(minute), "saveReminderTime");
    co_await write;
}

std::string QRealtimeDBManager::retrieveReminderTime() const {
    DataSnapshot s = cached({"reminder", "time"});
    // With no stored time the reminder defaults to half past twelve. A stored text is returned as
    // it is, without being parsed or checked.
    if (!s.exists()) return "12:30";
    return s.valueText();
}

void QRealtimeDBManager::saveReminderDays(std::vector<bool> days) {
    logUnobserved(saveReminderDaysAsync(std::move(days)), "saveReminderDays");
}

Task<void> QRealtimeDBManager::saveReminderDaysAsync(std::vector<bool> days) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveReminderDays");
    // Starting from an explicit array makes an empty vector serialise as [] and not as null. The
    // loop variable is a real bool because vector<bool> yields proxy objects.
    nlohmann::json list = nlohmann::json::array();
    for (bool d : days) list.push_back(d);
    const std::string writePath = userPath(uid, {"reminder", "days"});
    auto write = writeSet(uid, writePath, std::move(list), "saveReminderDays");
    co_await write;
}

std::array<bool, 7> QRealtimeDBManager::retrieveReminderDays() const {
    // Days that are not stored stay false, so a user without saved reminder days gets seven false
    // flags.
    std::array<bool, 7> out{};
    DataSnapshot days = cached({"reminder", "days"});
    size_t i = 0;
    days.forEachChild([&](const DataSnapshot& d) {
        // Entries beyond the seventh are ignored, which keeps the index inside the array.
        if (i >= out.size()) return false;
        if (auto b = d.boolValue()) out[i] = *b;
        else Log::warning("Skipped a malformed reminder day: " + d.key());
        // The position advances for a malformed entry too, so later days keep their place: if the
        // third entry is unreadable, out[2] stays false and the fourth still lands in out[3].
        ++i;
        return true;
    });
    return out;
}

// ---- calibration ----

Task<void> QRealtimeDBManager::saveAgeGroup(std::string data) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveAgeGroup");
    const std::string writePath = userPath(uid, {"calibration", "ageGroup"});
    auto write = writeSet(uid, writePath, std::move(data), "saveAgeGroup");
    co_await write;
}

std::string QRealtimeDBManager::retrieveAgeGroup() const {
    DataSnapshot s = cached({"calibration", "ageGroup"});
    // The text "-1" stands for no stored age group, so callers have to tell it apart from a real
    // answer.
    if (!s.exists()) return "-1";
    return s.valueText();
}

Task<void> QRealtimeDBManager::saveInterests(std::vector<char> data) {
    const std::string uid = currentUserId();
    requireUser(uid, "saveInterests");
    nlohmann::json list = nlohmann::json::array();
    // Each character is wrapped in a string because the JSON library would store a bare char as a
    // number: 'b' would become 98 instead of "b".
    for (char c : data) list.push_back(std::string(1, c));
    const std::string writePath = userPath(uid, {"calibration", "interests"});
    auto write = writeSet(uid, writePath, std::move(list), "saveInterests");
    co_await write;
}

std::vector<char> QRealtimeDBManager::retrieveInterests() const {
    std::vector<char> out;
    cached({"calibration", "interests"}).forEachChild([&](const DataSnapshot& e) {
        // An entry with children counts as empty and is skipped. Unlike the reminder days, a
        // skipped interest leaves no gap in the result.
        std::string text = e.hasChildren() ? std::string() : e.valueText();
        if (text.empty()) {
            Log::warning("Skipped a malformed interest: " + e.key());
            return true;
        }
        // Only the first character counts, matching the one-character strings that saveInterests
        // writes.
        out.push_back(text[0]);
        return true;
    });
    return out;
}
