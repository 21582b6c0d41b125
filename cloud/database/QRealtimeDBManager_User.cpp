// The user's node: created for a new account, its name and e-mail kept in step with the
// account, removed with the account.
#include "cloud/database/QRdbInternal.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DataSnapshot;
using QRdbInternal::gone;

namespace {

// Children that other parts of the app may write before the node's record exists (badge
// entries of the first badge pass, notifications of the push intake); a node holding
// nothing else is still a new account's node.
bool isEarlyChild(const std::string& key) { return key == "achievements" || key == "notifications"; }

}  // namespace

Task<void> QRealtimeDBManager::saveNewUser(std::string userId, std::string displayName, std::string email) {
    engine::Ref<QRealtimeDBManager> self(this);
    const std::string uid = currentUserId();
    requireUser(uid, "saveNewUser");
    if (userId != uid) {
        Log::error("saveNewUser: the id is not the signed-in user's, nothing written");
        throw TaskException(TaskError{"saveNewUser for another user", -1});
    }
    if (!checkDatabaseKey(userId, "user id")) failKey(userId, "user id");
    auto db = db_;

    // One fresh read decides: a node that already holds an account's record or progress
    // is never replaced.
    const std::string nodePath = userPath(uid, {});
    auto read = db->get(nodePath);
    DataSnapshot node = co_await read;
    if (!self) throw TaskException(gone());
    bool onlyEarly = true;
    node.forEachChild([&](const DataSnapshot& c) {
        if (!isEarlyChild(c.key())) onlyEarly = false;
        return onlyEarly;
    });
    if (node.exists() && !onlyEarly) {
        Log::info("User node already exists, kept as it is");
        co_return;
    }

    UserModel record{userId, displayName, email};
    if (!node.exists()) {
        auto write = writeRaw(uid, nodePath, record.toJson().dump(), "saveNewUser");
        co_await write;
    } else {
        // Keep what was written before the record (badge entries, notifications).
        nlohmann::json fields = record.toJson();
        auto merge = writeUpdate(uid, nodePath, std::move(fields), "saveNewUser");
        co_await merge;
    }
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveNewUser");
    auto streak = resetStreakAsync(0, 0, 0, 5);
    co_await streak;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveNewUser");
    auto categories = resetCognitiveLengthDict();
    co_await categories;
    if (!self) throw TaskException(gone());
    OnboardingAnswers answers = onboarding_ ? onboarding_() : OnboardingAnswers{};
    requireUser(uid, "saveNewUser");
    auto ageGroup = saveAgeGroup(answers.ageGroup);
    co_await ageGroup;
    if (!self) throw TaskException(gone());
    requireUser(uid, "saveNewUser");
    auto interests = saveInterests(answers.interests);
    co_await interests;
    Log::info("User saved successfully");
}

void QRealtimeDBManager::updateUsername(std::string userName) {
    logUnobserved(updateUserField("userName", std::move(userName)), "updateUsername");
}

void QRealtimeDBManager::updateEmail(std::string email) {
    logUnobserved(updateUserField("email", std::move(email)), "updateEmail");
}

Task<void> QRealtimeDBManager::updateUserField(std::string field, std::string value) {
    const std::string uid = currentUserId();
    requireUser(uid, field);
    const std::string writePath = userPath(uid, {field});
    auto write = writeSet(uid, writePath, std::move(value), field);
    co_await write;
}

Task<void> QRealtimeDBManager::DeleteUser() {
    const std::string uid = currentUserId();
    requireUser(uid, "DeleteUser");
    const std::string writePath = userPath(uid, {});
    auto write = writeRemove(uid, writePath, "DeleteUser");
    co_await write;
}
