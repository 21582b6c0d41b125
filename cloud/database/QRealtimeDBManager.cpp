// Life of the database layer: wiring, the listener on the user's node with its numbered
// full reads, the shared-node read, the connection watch, and the helpers every store uses.
#include "cloud/database/QRealtimeDBManager.h"

#include "cloud/database/QDbKeys.h"
#include "cloud/database/QRdbInternal.h"
#include "core/QManagers.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::Task;
using engine::TaskError;
using engine::TaskException;
using services::DatabaseErrorCode;
using services::DataSnapshot;
using QRdbInternal::parseWhole;

namespace {

// The code is Unknown for a missing database or user, while failKey reports InvalidPath, so a
// caller can tell a refused key from a layer that is not ready.
TaskError layerError(std::string message) { return TaskError{std::move(message), static_cast<int>(DatabaseErrorCode::Unknown)}; }

}  // namespace

QRealtimeDBManager::~QRealtimeDBManager() {
    if (db_) {
        if (listenerId_) db_->removeValueListener(*listenerId_);
        if (connectionListenerId_) db_->removeValueListener(*connectionListenerId_);
    }
    // onDestroy leaves this subscription in place. Its handler captures a plain this, so it has to
    // go before the object does. The listener ids above are already empty when onDestroy has run,
    // so nothing is removed twice.
    if (session_ && sessionHandle_) session_->OnUserLogged().remove(sessionHandle_);
}

// ---- wiring ----

void QRealtimeDBManager::setDatabase(std::shared_ptr<services::IRealtimeDatabase> db) {
    // Setting the same database again keeps the running listeners. For another one, the ids must
    // be used up on the old database before db_ is replaced, since they were given out by it. No
    // listener is started here; firebaseDatabaseInit does that.
    if (db_ == db) return;
    if (db_) {
        if (listenerId_) db_->removeValueListener(*listenerId_);
        if (connectionListenerId_) db_->removeValueListener(*connectionListenerId_);
    }
    listenerId_.reset();
    connectionListenerId_.reset();
    db_ = std::move(db);
    dbReference = db_ ? db_->rootReference() : services::DatabaseReference();
}

void QRealtimeDBManager::setUserSession(std::shared_ptr<QDbUserSession> session) {
    if (session_ && sessionHandle_) session_->OnUserLogged().remove(sessionHandle_);
    // Zero means "not subscribed", and subscribeSession returns early on any other value, so
    // without this reset a new session would never be heard. A session set before start() is
    // subscribed by start(), a later one just below.
    sessionHandle_ = 0;
    session_ = std::move(session);
    if (started_) subscribeSession();
}

void QRealtimeDBManager::setOnboardingAnswersProvider(std::function<OnboardingAnswers()> provider) {
    onboarding_ = std::move(provider);
}

void QRealtimeDBManager::subscribeSession() {
    if (!session_ || sessionHandle_) return;
    sessionHandle_ = session_->OnUserLogged().add(this, [this] { firebaseDatabaseInit(); });
}

// ---- life ----

void QRealtimeDBManager::awake() {
    inst = this;
    QManagers::QRDB = this;
    Seam<IQRealtimeDB>::set(this, this);
}

void QRealtimeDBManager::start() {
    started_ = true;
    subscribeSession();
}

void QRealtimeDBManager::onDestroy() {
    if (db_) {
        if (listenerId_) db_->removeValueListener(*listenerId_);
        if (connectionListenerId_) db_->removeValueListener(*connectionListenerId_);
    }
    listenerId_.reset();
    connectionListenerId_.reset();
}

void QRealtimeDBManager::firebaseDatabaseInit() {
    if (!db_) {
        Log::error("firebaseDatabaseInit: no database");
        return;
    }
    // startListening does nothing while an id is held, so the old listener has to go first;
    // otherwise a second sign-in would go on listening to the first user's node.
    if (listenerId_) stopListening();
    db_->setPersistenceEnabled(true);
    dbReference = db_->rootReference();

    std::string uid = currentUserId();
    if (uid.empty() || !QDbKeys::isDatabaseKey(uid)) {
        Log::error("firebaseDatabaseInit: no signed-in user with a valid id");
        return;
    }
    // A start for another user forgets the previous user's copy at once, so that no read
    // or counter of the new user sees the old user's values; reads still under way for
    // the old user are dropped when they land.
    if (uid != snapshotUid_) {
        snapshot = DataSnapshot();
        snapshotUid_.clear();
        hasCopy_ = false;
        // With readSeq_ at 7, a late read numbered 1 to 6 now fails the number test in
        // readUserNode. Number 7 itself passes that test, which is strict, and is stopped by the
        // comparison of user ids there.
        appliedSeq_ = readSeq_;
    }
    // Set before the listener is added, because a read started by its events is kept only when its
    // user equals listeningUid_.
    listeningUid_ = uid;
    dbRefForListening = dbReference.child("users").child(uid);
    startListening();

    getSharedSnapshot();  // nobody waits; a failure leaves the shared copy as it was

    // connectionRef stays empty until the timer fires, so the flag is what stops a second sign-in
    // within those 3 seconds from scheduling another watch.
    if (!connectionRef && !connectionWatchScheduled_) {
        connectionWatchScheduled_ = true;
        invoke(3.0f, [this] { listenConnectionState(); });
    }
}

void QRealtimeDBManager::startListening() {
    if (!db_ || listenerId_ || !dbRefForListening.isValid() || dbRefForListening.path().empty()) return;
    // The callback holds a Ref instead of this: an event that arrives after the component is gone
    // finds null and is ignored.
    engine::Ref<QRealtimeDBManager> self(this);
    listenerId_ = dbRefForListening.addValueListener([self](const services::ValueEvent& e) {
        if (auto* m = self.get()) m->HandleValueChanged(e);
    });
}

void QRealtimeDBManager::stopListening() {
    if (listenerId_ && db_) db_->removeValueListener(*listenerId_);
    listenerId_.reset();
}

// The event serves only as a signal: its own snapshot is not used, and getSnapshot reads the node
// again under a new number. Error events leave the copy alone. Nobody awaits the read, so its
// failure is logged here.
void QRealtimeDBManager::HandleValueChanged(const services::ValueEvent& args) {
    if (!args.ok()) return;
    getSnapshot().then([](const Task<void>& t) {
        if (t.isFaulted()) Log::error("Unhandled error in HandleValueChanged: " + t.error()->message);
    });
}

Task<void> QRealtimeDBManager::getSnapshot() { return readUserNode(true); }

Task<void> QRealtimeDBManager::getSnapshotManually() {
    if (db_) dbReference = db_->rootReference();
    return readUserNode(false);
}

// Both public reads end here. With raiseEvent true the read belongs to the listener: it is checked
// against the listened user and announces the new copy. The manual read is checked against the
// user signed in at that moment and raises nothing, so its caller has to await it to know when the
// copy is fresh.
Task<void> QRealtimeDBManager::readUserNode(bool raiseEvent) {
    engine::Ref<QRealtimeDBManager> self(this);
    // A local owner keeps the database alive during the wait, even if setDatabase replaces db_ or
    // the component is destroyed.
    auto db = db_;
    if (!db) throw TaskException(layerError("no database"));
    std::string uid = currentUserId();
    if (uid.empty() || !QDbKeys::isDatabaseKey(uid)) throw TaskException(layerError("no signed-in user"));
    // Numbers follow the order of starting, not of landing. If reads 4 and 5 are under way and 5
    // lands first, appliedSeq_ becomes 5 and 4 is dropped; if 4 lands first, both are applied in
    // turn.
    const uint64_t seq = ++readSeq_;

    const std::string nodePath = userPath(uid, {});
    auto read = db->get(nodePath);
    DataSnapshot result = co_await read;
    if (!self) co_return;
    // Reads are numbered: one that lands after a newer one (or after the user changed)
    // never replaces the copy.
    if (seq < appliedSeq_) co_return;
    if (raiseEvent ? uid != listeningUid_ : uid != currentUserId()) co_return;
    appliedSeq_ = seq;
    Log::info("snapshot time");
    snapshot = std::move(result);
    snapshotUid_ = uid;
    hasCopy_ = true;
    // Raised last, when the copy, its user id and hasCopy_ agree, so a handler that calls a
    // retrieve method reads the new state.
    if (raiseEvent && !OnSnapshotReady.empty()) OnSnapshotReady.raise();
}

Task<void> QRealtimeDBManager::getSharedSnapshot() {
    engine::Ref<QRealtimeDBManager> self(this);
    auto db = db_;
    if (!db) co_return;
    const uint64_t seq = ++sharedReadSeq_;
    // Declared outside the try block so that the value outlives it. Numbering works as for the
    // user's node but with its own counters, and no user is compared because the path is the same
    // for everyone. A failed read ends as a successful task, so awaiting it does not prove that
    // the copy is new.
    std::optional<DataSnapshot> result;
    try {
        auto read = db->get("sharedData");
        result = co_await read;
    } catch (const TaskException&) {
        co_return;  // the shared copy stays as it was
    }
    if (!self || seq < sharedAppliedSeq_) co_return;
    sharedAppliedSeq_ = seq;
    Log::info("shared snapshot time");
    sharedDataSnapshot = std::move(*result);
}

// ---- connection watch ----

void QRealtimeDBManager::listenConnectionState() {
    if (!db_) return;
    connectionRef = db_->reference(".info/connected");
    engine::Ref<QRealtimeDBManager> self(this);
    connectionListenerId_ = connectionRef->addValueListener([self](const services::ValueEvent& e) {
        if (auto* m = self.get()) m->HandleConnectionStateChanged(e);
    });
}

void QRealtimeDBManager::HandleConnectionStateChanged(const services::ValueEvent& args) {
    // An error event or a value that is not a boolean leaves the offline panel as it is. A false
    // keeps the listener, which is needed to hear the later true that hides the panel again.
    if (!args.ok()) return;
    std::optional<bool> connected = args.snapshot.boolValue();
    if (!connected) return;
    if (*connected) {
        OnControlOfflinePanel.raise(false);
        // The first "connected" ends the watch for the app's life.
        if (connectionListenerId_ && db_) db_->removeValueListener(*connectionListenerId_);
        connectionListenerId_.reset();
    } else {
        OnControlOfflinePanel.raise(true);
        if (session_) session_->hideSignInBlocker();
    }
}

// ---- helpers ----

std::string QRealtimeDBManager::currentUserId() {
    std::string uid = session_ ? session_->currentUserId() : std::string();
    // The database applies its access rules for the user the layer acts for.
    if (db_) {
        std::optional<std::string> want = uid.empty() ? std::nullopt : std::optional<std::string>(uid);
        // This getter has a side effect: it aligns the database's user with the session.
        // readUserNode and requireUser call it just before their request, so the request runs
        // under the right user; nobody signed in becomes nullopt, not an empty id.
        if (db_->authUid() != want) db_->setAuthUid(want);
    }
    return uid;
}

bool QRealtimeDBManager::hasCopyOfCurrentUser() {
    std::string uid = currentUserId();
    // hasCopy_ alone is not enough: after a change of user the old copy stays until
    // firebaseDatabaseInit runs, so the owner of the copy is compared too.
    return hasCopy_ && !uid.empty() && uid == snapshotUid_;
}

void QRealtimeDBManager::requireUser(const std::string& uid, std::string_view operation) {
    if (uid.empty()) {
        Log::warning(std::string(operation) + ": nobody is signed in, nothing written");
        throw TaskException(layerError("no signed-in user"));
    }
    if (!db_) throw TaskException(layerError("no database"));
    // uid is the id the operation took when it started. If it began for "u1" and "u2" signed in
    // during one of its waits, this stops it before it writes to the node of "u1".
    if (currentUserId() != uid) {
        Log::warning(std::string(operation) + ": the signed-in user changed, write dropped");
        throw TaskException(layerError("the signed-in user changed"));
    }
}

std::string QRealtimeDBManager::userPath(const std::string& uid, std::initializer_list<std::string_view> keys) {
    // Keys "a" and "b" for user "u1" give "users/u1/a/b"; an empty list gives the node itself, as
    // readUserNode uses it. Nothing is escaped, so an unchecked key holding "/" would lead one
    // level deeper.
    std::string p = "users/" + uid;
    for (auto k : keys) {
        p += '/';
        p += k;
    }
    return p;
}

bool QRealtimeDBManager::checkIdentifier(std::string_view key, std::string_view what) {
    if (QDbKeys::isIdentifier(key)) return true;
    Log::warning("Refused " + std::string(what) + " as a database key: \"" + QDbKeys::printable(key) + "\"");
    return false;
}

bool QRealtimeDBManager::checkDatabaseKey(std::string_view key, std::string_view what) {
    if (QDbKeys::isDatabaseKey(key)) return true;
    Log::warning("Refused " + std::string(what) + " as a database key: \"" + QDbKeys::printable(key) + "\"");
    return false;
}

void QRealtimeDBManager::failKey(std::string_view key, std::string_view what) {
    throw TaskException(TaskError{"invalid " + std::string(what) + ": " + QDbKeys::printable(key),
                                  static_cast<int>(DatabaseErrorCode::InvalidPath)});
}

DataSnapshot QRealtimeDBManager::cached(std::initializer_list<std::string_view> keys) const {
    // An empty key list returns the whole copy. A missing step ends the walk with an absent
    // snapshot, so callers need to test only the result, not each level.
    DataSnapshot s = snapshot;
    for (auto k : keys) {
        if (!s.exists()) return s;
        // One key at a time: a key holding "/" never reaches another place.
        if (!QDbKeys::isDatabaseKey(k)) return DataSnapshot();
        s = s.child(k);
    }
    return s;
}

namespace {

template <class T>
std::optional<T> parseText(const DataSnapshot& s, std::string_view where, std::string_view kind) {
    // An absent value is normal and gives nullopt without a log line; only a present one that does
    // not parse is reported. The text 12abc fails because characters are left over, and 3000000000
    // fails as a 32-bit integer but passes as a 64-bit one.
    if (!s.exists()) return std::nullopt;
    std::string text = s.valueText();
    if (auto v = parseWhole<T>(text)) return v;
    Log::warning("Skipped a malformed " + std::string(kind) + " at " + std::string(where) + ": \"" +
                 QDbKeys::printable(text) + "\"");
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> QRealtimeDBManager::parseInt32(const DataSnapshot& s, std::string_view where) {
    return parseText<int32_t>(s, where, "32-bit integer");
}

std::optional<int64_t> QRealtimeDBManager::parseInt64(const DataSnapshot& s, std::string_view where) {
    return parseText<int64_t>(s, where, "64-bit integer");
}

std::optional<double> QRealtimeDBManager::parseNumber(const DataSnapshot& s, std::string_view where) {
    return parseText<double>(s, where, "number");
}

namespace {

// Starts write() once check() (the signed-in user check) passes; a refusal gives a failed task.
template <class Check, class Write>
Task<void> guardedWrite(Check&& check, Write&& write) {
    // The write helpers are plain functions, not coroutines, so an exception from requireUser
    // would reach the caller directly instead of through the task. Turning it into a failed task
    // gives callers one way to see both a refusal and a database error. Check and write are both
    // called before this returns, so the lambdas may capture by reference.
    try {
        check();
    } catch (const TaskException& e) {
        return Task<void>::fromError(e.error());
    }
    return write();
}

}  // namespace

Task<void> QRealtimeDBManager::writeSet(const std::string& uid, const std::string& path, nlohmann::json value,
                                        std::string_view operation) {
    return guardedWrite([&] { requireUser(uid, operation); }, [&] { return db_->set(path, value); });
}

Task<void> QRealtimeDBManager::writeRaw(const std::string& uid, const std::string& path, std::string json,
                                        std::string_view operation) {
    return guardedWrite([&] { requireUser(uid, operation); }, [&] { return db_->setRawJson(path, json); });
}

Task<void> QRealtimeDBManager::writeUpdate(const std::string& uid, const std::string& path, nlohmann::json children,
                                           std::string_view operation) {
    return guardedWrite([&] { requireUser(uid, operation); }, [&] { return db_->updateChildren(path, children); });
}

Task<void> QRealtimeDBManager::writeRemove(const std::string& uid, const std::string& path, std::string_view operation) {
    return guardedWrite([&] { requireUser(uid, operation); }, [&] { return db_->remove(path); });
}

void QRealtimeDBManager::logUnobserved(const Task<void>& t, std::string_view operation) {
    // The name is copied into the callback because the task may finish after the text behind the
    // string_view is gone.
    t.then([op = std::string(operation)](const Task<void>& done) {
        if (done.isFaulted()) Log::error(op + " failed: " + done.error()->message);
    });
}
