/*
 * Plays both the server and its client within one process, backed by a store. server_ is the
 * server's tree, known_ is the one this client last synced with, and local_ is known_ plus the
 * writes in pending_. submit() shows a write locally at once, and syncWithServer() later sends the
 * queue in order and rebuilds local_. Listeners are told of changes to local_ through the main
 * thread, while results of reads, writes and transactions pass through complete(), which can hold
 * them back. Work that needs the server waits in waiting_ until goOnline().
 */
#include "services/database/EmbeddedDatabase.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/database/DatabaseRules.h"
#include "services/database/DbJson.h"

namespace services {
namespace {

engine::TaskError errorOf(DatabaseErrorCode c, std::string msg = {}) { return DatabaseError::of(c, std::move(msg)).toTaskError(); }

// The root has no last key, and calling back() on an empty list would be undefined.
std::string keyOf(const DbPath& p) { return p.empty() ? std::string() : p.back(); }

std::vector<DbPath> pathsOf(const DbWrite& w) {
    std::vector<DbPath> out;
    for (const auto& e : w.entries()) out.push_back(e.path);
    // An update with no children has no entries; its own path is used so that a planned fault can
    // still match it.
    if (out.empty()) out.push_back(w.path());
    return out;
}

} // namespace

// State of one running transaction, shared by its posted steps and its completion so that it
// outlives each of them.
struct EmbeddedDatabase::TxState {
    DbPath path;
    std::string ptext;
    TransactionHandler fn;
    std::shared_ptr<engine::Promise<TransactionResult>> promise;
    // Counts the attempts lost to a conflicting change; waiting for a connection does not add to
    // it.
    int tries = 0;
};

std::filesystem::path EmbeddedDatabase::defaultFile() { return engine::Assets::writableRoot() / "cloud" / "rtdb.sqlite"; }

EmbeddedDatabase::EmbeddedDatabase(EmbeddedDatabaseOptions o)
    : pushIds_(o.pushIdSeed), connected_(o.startOnline), rules_(o.rulesEnabled) {
    std::filesystem::path file = o.file.empty() ? defaultFile() : o.file;
    if (!store_.open(file, o.durableCommits)) engine::Log::error("Database: no storage available");
    server_ = store_.loadTree();
    // Both start from the same root pointer, so the first sync sees no foreign change unless
    // another client writes before it.
    known_ = server_;
    serverOffsetMs_ = serverNowMs() - engine::DeviceClock::utcNowMs();
    // Writes queued offline in an earlier run: they wait again, in order (their tasks are gone).
    for (DatabaseStore::PendingRow& row : store_.loadPending()) {
        DatabaseError err;
        auto w = DbWrite::fromStored(row.op, row.path, row.json, &err);
        if (!w) {
            engine::Log::error("Database: dropped an unreadable queued write: " + err.message);
            // The row is removed as well, otherwise it would be read and dropped again at each
            // start.
            store_.removePending(row.id);
            continue;
        }
        // There is no done callback, since no task waits for the result. The row id is kept so
        // that committing or refusing the write also clears its stored row.
        PendingWrite pw{std::move(*w), row.authUid, row.createdMs, row.id, nullptr, "write", Writes};
        pending_.push_back(std::move(pw));
    }
    rebuildLocal(true);
    if (connected_ && !pending_.empty()) syncWithServer();
}

// Posted callbacks hold their own reference to alive_ and test it before they use this object, so
// those that run later return without touching it.
EmbeddedDatabase::~EmbeddedDatabase() {
    *alive_ = false;
    store_.close();
}

int64_t EmbeddedDatabase::serverNowMs() const {
    if (serverClock_) return serverClock_();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void EmbeddedDatabase::setServerClock(std::function<int64_t()> clock) {
    serverClock_ = std::move(clock);
    // The offset is server time minus device time: with 1250 and 1000 it is 250, and
    // estimateNowMs() adds it back to the device clock.
    serverOffsetMs_ = serverNowMs() - engine::DeviceClock::utcNowMs();
    notifyInfo();
}

int64_t EmbeddedDatabase::estimateNowMs() const { return engine::DeviceClock::utcNowMs() + serverOffsetMs_; }

std::string EmbeddedDatabase::generatePushKey() { return pushIds_.next(estimateNowMs()); }

// ---- settings ----

void EmbeddedDatabase::setPersistenceEnabled(bool on) {
    if (on == persistence_) return;
    // Turning persistence off again is ignored with a log line, so rows already stored for queued
    // writes stay valid.
    if (!on) {
        engine::Log::info("Database: persistence stays on for this run");
        return;
    }
    persistence_ = true;
    // Writes queued while persistence was off get their row now, in queue order. Those that have
    // one are skipped so that they are not stored twice.
    for (PendingWrite& pw : pending_) {
        if (pw.rowId) continue;
        // The slash in front matters for the root: its text is empty, and an empty path is refused
        // when the row is read back.
        DatabaseStore::PendingRow row{0, pw.write.kindName(), "/" + pw.write.path().toString(), pw.write.storedJson(), pw.uid,
                                      pw.estimateMs};
        pw.rowId = store_.insertPending(row);
    }
}

void EmbeddedDatabase::setAuthUid(std::optional<std::string> uid) {
    uid_ = std::move(uid);
    if (!rules_) return;
    // A copy is walked because postError leads to listeners_ being changed, which would break a
    // loop over the original.
    auto copy = listeners_;
    for (auto& l : copy)
        if (l->active && !l->dead && !l->info && !DatabaseRules::canRead(l->path, uid_))
            postError(l, DatabaseError::of(DatabaseErrorCode::PermissionDenied));
}

// Nothing is cancelled: later writes stay in pending_ and server reads gather in waiting_.
void EmbeddedDatabase::goOffline() {
    if (!connected_) return;
    connected_ = false;
    notifyInfo();
}

void EmbeddedDatabase::goOnline() {
    if (connected_) return;
    connected_ = true;
    serverOffsetMs_ = serverNowMs() - engine::DeviceClock::utcNowMs();
    notifyInfo();
    // Queued writes go out before the waiting reads and transactions run, so those see the writes
    // in server_.
    syncWithServer();
    // The list is moved out first, since a function that runs here may add to waiting_ again.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& f : waiting) f();
}

// ---- writes ----

engine::Task<void> EmbeddedDatabase::set(std::string_view path, const nlohmann::json& value) {
    DatabaseError err;
    auto w = DbWrite::makeSet(path, value, &err);
    return write(std::move(w), err);
}

engine::Task<void> EmbeddedDatabase::setRawJson(std::string_view path, std::string_view json) {
    std::string why;
    // The path is checked first, so a call with both a bad path and bad JSON reports the path.
    if (!DbPath::parse(path, &why)) return engine::Task<void>::fromError(errorOf(DatabaseErrorCode::InvalidPath, "Invalid path: " + why));
    nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded()) return engine::Task<void>::fromError(errorOf(DatabaseErrorCode::InvalidJson));
    return set(path, value);
}

engine::Task<void> EmbeddedDatabase::updateChildren(std::string_view path, const nlohmann::json& children) {
    DatabaseError err;
    auto w = DbWrite::makeUpdate(path, children, &err);
    return write(std::move(w), err);
}

engine::Task<void> EmbeddedDatabase::remove(std::string_view path) {
    DatabaseError err;
    auto w = DbWrite::makeSet(path, nullptr, &err);
    return write(std::move(w), err);
}

// The promise is shared with the done callback, which settles it once the server has answered.
// Offline, the task stays open until the next sync.
engine::Task<void> EmbeddedDatabase::write(std::optional<DbWrite> w, const DatabaseError& err) {
    if (!w) return engine::Task<void>::fromError(err.toTaskError());
    auto promise = std::make_shared<engine::Promise<void>>();
    auto refused = submit(
        std::move(*w),
        [promise](std::optional<DatabaseError> e, const DbNodePtr&) {
            if (e) promise->reject(e->toTaskError());
            else promise->resolve();
        },
        "write", Writes);
    // A refused write never entered the queue and its done callback will not run, so the error is
    // returned here, without passing through complete().
    if (refused) return engine::Task<void>::fromError(refused->toTaskError());
    return promise->task();
}

// Applies the write to the local view, checks the rules, queues it, tells listeners, and sends it
// when connected. An error returned here means nothing was queued; later failures reach done.
std::optional<DatabaseError> EmbeddedDatabase::submit(DbWrite w, WriteDone done, const char* kind, int faultKind) {
    int64_t est = estimateNowMs();
    DbNodePtr after = w.apply(local_, est);
    // Checked against the local view first, so that a refused write shows nowhere.
    if (rules_ && !DatabaseRules::canWrite(w, local_, after, uid_)) return DatabaseError::of(DatabaseErrorCode::PermissionDenied);
    // The user and the estimated time are fixed now: a later sign-in does not change who wrote,
    // and replaying the write gives the same local time each time.
    PendingWrite pw{std::move(w), uid_, est, std::nullopt, std::move(done), kind, faultKind};
    // A row is needed just for writes that must wait; when connected, the write is sent before
    // submit() returns.
    if (!connected_ && persistence_) {
        DatabaseStore::PendingRow row{0, pw.write.kindName(), "/" + pw.write.path().toString(), pw.write.storedJson(), pw.uid,
                                      est};
        pw.rowId = store_.insertPending(row);
    }
    pending_.push_back(std::move(pw));
    // setAt returns the same root pointer when nothing changed, so this skips the listeners for a
    // write without effect.
    if (after != local_) {
        local_ = after;
        notifyListeners();
    }
    if (connected_) syncWithServer();
    return std::nullopt;
}

// Sends one write through planned faults, rules and storage, in that order. server_ moves forward
// just when all three pass.
std::optional<DatabaseError> EmbeddedDatabase::sendToServer(PendingWrite& pw) {
    std::optional<DatabaseError> err = takeFault(pathsOf(pw.write), pw.faultKind);
    if (!err) {
        DbWrite::Changes changes;
        // The write is applied again, now to the server's tree and clock. An increment of 1 shown
        // locally as 6 becomes 8 if the server already holds 7.
        DbNodePtr after = pw.write.apply(server_, serverNowMs(), &changes);
        if (rules_ && !DatabaseRules::canWrite(pw.write, server_, after, pw.uid)) {
            err = DatabaseError::of(DatabaseErrorCode::PermissionDenied);
        } else if (!store_.commit(changes, pw.rowId)) {
            err = DatabaseError::of(DatabaseErrorCode::Unknown, "The write could not be stored");
        } else {
            server_ = after;
            pw.rowId.reset();
        }
    }
    // A failed write is not retried, so its row is removed; left behind, it would be sent again in
    // the next run.
    if (err && pw.rowId) store_.removePending(*pw.rowId);
    return err;
}

void EmbeddedDatabase::syncWithServer() {
    // The local view stays as it is when the server ends where this client expected it to:
    // nothing from elsewhere, every write accepted, no server value to resolve.
    bool diverged = server_ != known_;
    // Results are gathered and fired after the loop, so a callback that reads or writes finds
    // local_ already rebuilt and does not disturb the queue being emptied.
    struct Ack {
        WriteDone done;
        std::optional<DatabaseError> err;
        // The server tree right after this one write, without the writes sent after it.
        DbNodePtr root;
        std::string path;
        const char* kind;
    };
    std::vector<Ack> acks;
    while (!pending_.empty()) {
        PendingWrite pw = std::move(pending_.front());
        pending_.pop_front();
        auto err = sendToServer(pw);
        // A refused write has to vanish from the local view, and a server value may differ from
        // its estimate, so listeners need a comparison in both cases.
        if (err || pw.write.hasServerValues()) diverged = true;
        if (pw.done) acks.push_back({std::move(pw.done), err, server_, pw.write.path().toString(), pw.kind});
    }
    known_ = server_;
    // The queue is empty by now, so the local view becomes the server's tree.
    rebuildLocal(!diverged);
    for (Ack& a : acks)
        complete(a.kind, a.path, [done = std::move(a.done), err = a.err, root = a.root] { done(err, root); });
}

void EmbeddedDatabase::rebuildLocal(bool valueUnchanged) {
    DbNodePtr l = known_;
    // Replays the queue with the times fixed in submit(), so an estimated timestamp does not move
    // between rebuilds.
    for (const PendingWrite& pw : pending_) l = pw.write.apply(l, pw.estimateMs);
    local_ = l;
    if (!valueUnchanged) {
        notifyListeners();
        return;
    }
    // Same values under new (shared) nodes: adopt them so later changes compare by pointer.
    for (auto& li : listeners_)
        if (li->active && !li->dead && !li->info) li->last = DbNode::at(local_, li->path);
}

// ---- listeners ----

void EmbeddedDatabase::notifyListeners() {
    auto copy = listeners_;
    for (auto& l : copy) {
        if (!l->active || l->dead || l->info) continue;
        DbNodePtr n = DbNode::at(local_, l->path);
        // Unchanged subtrees keep their pointer, so this skips most of the work before values are
        // compared.
        if (n == l->last) continue;
        bool changed = !DbNode::equal(n, l->last);
        // Stored even when the value is equal, so that the next pass can stop at the pointer test.
        l->last = n;
        if (changed) postEvent(l, DataSnapshot(keyOf(l->path), n));
    }
}

DbNodePtr EmbeddedDatabase::infoTree() const {
    std::vector<DbChildMap::Entry> e;
    e.push_back(DbChildMap::makeEntry("connected", DbNode::makeBool(connected_)));
    e.push_back(DbChildMap::makeEntry("serverTimeOffset", DbNode::makeInt(serverOffsetMs_)));
    // fromSorted takes the entries as they stand, so they must be added in key order: "connected"
    // before "serverTimeOffset".
    return DbNode::makeMap(DbChildMap::fromSorted(std::move(e)));
}

void EmbeddedDatabase::notifyInfo() {
    DbNodePtr info = infoTree();
    auto copy = listeners_;
    for (auto& l : copy) {
        if (!l->active || l->dead || !l->info) continue;
        // The 1 skips the ".info" key, because the tree built here is already the node below it.
        DbNodePtr n = DbNode::at(info, l->path, 1);
        if (DbNode::equal(n, l->last)) continue;
        l->last = n;
        postEvent(l, DataSnapshot(keyOf(l->path), n));
    }
}

// The callback runs later with the snapshot taken now, so two quick changes give two events. One
// that was posted before the listener was removed or failed is dropped.
void EmbeddedDatabase::postEvent(const std::shared_ptr<Listener>& l, DataSnapshot snap) {
    auto alive = alive_;
    engine::MainThread::post([alive, l, snap = std::move(snap)] {
        if (!*alive || !l->active || l->dead) return;
        ValueEvent ev{snap, std::nullopt};
        l->fn(ev);
    });
}

void EmbeddedDatabase::postError(const std::shared_ptr<Listener>& l, DatabaseError err) {
    // Set at once, not in the posted step: it stops further events and drops those already posted,
    // so the error is the last thing the listener hears.
    l->dead = true;
    auto alive = alive_;
    engine::MainThread::post([this, alive, l, err = std::move(err)] {
        if (!*alive) return;
        // If the caller removed the listener before this step ran, it hears nothing, not even the
        // error.
        bool wasActive = l->active;
        l->active = false;
        // Taken off the list before its callback runs, so the callback is free to add or remove
        // listeners.
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
        if (!wasActive) return;
        ValueEvent ev{DataSnapshot(keyOf(l->path), nullptr), err};
        l->fn(ev);
    });
}

ListenerId EmbeddedDatabase::addValueListener(std::string_view path, ValueListener fn) {
    auto l = std::make_shared<Listener>();
    l->id = ++nextListener_;
    l->fn = std::move(fn);
    // Added before the checks, so a refused listener also has an id; its error arrives through the
    // callback and postError then takes it off the list.
    listeners_.push_back(l);
    std::string why;
    auto p = DbPath::parseForRead(path, &why);
    if (!p) {
        postError(l, DatabaseError::of(DatabaseErrorCode::InvalidPath, "Invalid path: " + why));
        return l->id;
    }
    l->path = *p;
    if (p->isInfo()) {
        l->info = true;
        l->last = DbNode::at(infoTree(), *p, 1);
    } else {
        if (rules_ && !DatabaseRules::canRead(*p, uid_)) {
            postError(l, DatabaseError::of(DatabaseErrorCode::PermissionDenied));
            return l->id;
        }
        // From here on this location counts as known to the client, so get() can answer it
        // offline.
        markSynced(*p);
        l->last = DbNode::at(local_, *p);
    }
    // The first event is sent even when nothing is stored at the path; it then carries a null
    // node.
    postEvent(l, DataSnapshot(keyOf(*p), l->last));
    return l->id;
}

bool EmbeddedDatabase::removeValueListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l->id == id; });
    // False means an unknown id, one already removed, or one that ended with an error.
    if (it == listeners_.end()) return false;
    (*it)->active = false;
    listeners_.erase(it);
    return true;
}

// ---- reads ----

bool EmbeddedDatabase::cached(const DbPath& p) const {
    // With persistence on, each location counts as cached. Otherwise it must lie at or below one
    // that was read or listened to.
    if (persistence_) return true;
    return std::any_of(synced_.begin(), synced_.end(), [&](const DbPath& s) { return p.startsWith(s); });
}

void EmbeddedDatabase::markSynced(const DbPath& p) {
    // The list holds no path below another. With "users/a" present, adding "users/a/name" changes
    // nothing, while adding "users" replaces it.
    if (std::any_of(synced_.begin(), synced_.end(), [&](const DbPath& s) { return p.startsWith(s); })) return;
    synced_.erase(std::remove_if(synced_.begin(), synced_.end(), [&](const DbPath& s) { return s.startsWith(p); }),
                  synced_.end());
    synced_.push_back(p);
}

engine::Task<DataSnapshot> EmbeddedDatabase::get(std::string_view path) {
    std::string why;
    auto p = DbPath::parseForRead(path, &why);
    if (!p) return engine::Task<DataSnapshot>::fromError(errorOf(DatabaseErrorCode::InvalidPath, "Invalid path: " + why));
    if (p->isInfo()) return engine::Task<DataSnapshot>::fromResult(DataSnapshot(keyOf(*p), DbNode::at(infoTree(), *p, 1)));
    if (rules_ && !DatabaseRules::canRead(*p, uid_))
        return engine::Task<DataSnapshot>::fromError(errorOf(DatabaseErrorCode::PermissionDenied));
    auto promise = std::make_shared<engine::Promise<DataSnapshot>>();
    DbPath pp = *p;
    std::string ptext = pp.toString();
    // An offline read of a cached location is answered from the local view, queued writes
    // included. Other reads take the server's value and wait for a connection if there is none.
    if (!connected_ && cached(pp)) {
        DataSnapshot snap(keyOf(pp), DbNode::at(local_, pp));
        complete("read", ptext, [promise, snap] { promise->resolve(snap); });
        return promise->task();
    }
    auto alive = alive_;
    auto answer = [this, alive, promise, pp, ptext] {
        if (!*alive) return;
        std::optional<DatabaseError> err = takeFault({pp}, Reads);
        // Checked again because the user may have changed while the read was waiting.
        if (!err && rules_ && !DatabaseRules::canRead(pp, uid_)) err = DatabaseError::of(DatabaseErrorCode::PermissionDenied);
        if (err) {
            complete("read", ptext, [promise, e = *err] { promise->reject(e.toTaskError()); });
            return;
        }
        markSynced(pp);
        DataSnapshot snap(keyOf(pp), DbNode::at(server_, pp));
        complete("read", ptext, [promise, snap] { promise->resolve(snap); });
    };
    // answer tests alive itself, since it may sit in waiting_ for a long time.
    if (connected_) answer();
    else waiting_.push_back(answer);
    return promise->task();
}

// ---- transactions ----

engine::Task<TransactionResult> EmbeddedDatabase::runTransaction(std::string_view path, TransactionHandler fn) {
    std::string why;
    auto p = DbPath::parse(path, &why);
    if (!p) return engine::Task<TransactionResult>::fromError(errorOf(DatabaseErrorCode::InvalidPath, "Invalid path: " + why));
    if (rules_ && !DatabaseRules::canRead(*p, uid_))
        return engine::Task<TransactionResult>::fromError(errorOf(DatabaseErrorCode::PermissionDenied));
    auto tx = std::make_shared<TxState>();
    tx->path = *p;
    tx->ptext = p->toString();
    tx->fn = std::move(fn);
    tx->promise = std::make_shared<engine::Promise<TransactionResult>>();
    startTransaction(tx);
    return tx->promise->task();
}

// Each step runs as its own main-thread task, so the handler is not called from within
// runTransaction().
void EmbeddedDatabase::startTransaction(const std::shared_ptr<TxState>& tx) {
    if (!connected_) {
        waiting_.push_back([this, tx] { startTransaction(tx); });
        return;
    }
    auto alive = alive_;
    engine::MainThread::post([this, alive, tx] {
        if (*alive) transactionStep(tx);
    });
}

void EmbeddedDatabase::transactionStep(const std::shared_ptr<TxState>& tx) {
    // The connection may have dropped between posting this step and running it; the transaction
    // then starts over once online.
    if (!connected_) {
        waiting_.push_back([this, tx] { startTransaction(tx); });
        return;
    }
    // The handler is shown the server's value, not the local view, because the commit compares
    // against server_.
    DbNodePtr seen = DbNode::at(server_, tx->path);
    std::optional<nlohmann::json> next;
    try {
        next = tx->fn(DataSnapshot(keyOf(tx->path), seen));
    } catch (const std::exception& e) {
        complete("transaction", tx->ptext, [tx, msg = std::string(e.what())] {
            tx->promise->reject(errorOf(DatabaseErrorCode::Unknown, msg));
        });
        return;
    }
    // An empty result means the handler gave up: the task succeeds with false and the value it was
    // shown. A JSON null is a result and removes the value.
    if (!next) {
        DataSnapshot snap(keyOf(tx->path), seen);
        complete("transaction", tx->ptext, [tx, snap] { tx->promise->resolve(TransactionResult{false, snap}); });
        return;
    }
    // The commit comes in a later step: whatever lands in between (another client) makes it retry.
    auto alive = alive_;
    engine::MainThread::post([this, alive, tx, seen, v = std::move(*next)] {
        if (*alive) transactionCommit(tx, seen, v);
    });
}

void EmbeddedDatabase::transactionCommit(const std::shared_ptr<TxState>& tx, DbNodePtr seen, nlohmann::json value) {
    if (!connected_) {
        // Starts from the first step, because the value computed offline may be out of date; the
        // handler will run again.
        waiting_.push_back([this, tx] { startTransaction(tx); });
        return;
    }
    DbNodePtr now = DbNode::at(server_, tx->path);
    // The pointer test is the quick path. Writes elsewhere, or one that put back an equal value,
    // do not count as a conflict.
    if (now != seen && !DbNode::equal(now, seen)) {
        // The 25th conflict ends it: after each of the first 24 the handler gets another try with
        // the new value.
        if (++tx->tries >= 25) {
            complete("transaction", tx->ptext, [tx] { tx->promise->reject(errorOf(DatabaseErrorCode::MaxRetries)); });
            return;
        }
        auto alive = alive_;
        engine::MainThread::post([this, alive, tx] {
            if (*alive) transactionStep(tx);
        });
        return;
    }
    DatabaseError err;
    // The slash lets a transaction on the root pass the parser, which refuses an empty text.
    auto w = DbWrite::makeSet("/" + tx->ptext, std::move(value), &err);
    if (!w) {
        complete("transaction", tx->ptext, [tx, err] { tx->promise->reject(err.toTaskError()); });
        return;
    }
    // The connection was tested above, so submit() sends the write within this call and no other
    // step can slip in between comparison and commit.
    auto refused = submit(
        std::move(*w),
        [tx](std::optional<DatabaseError> e, const DbNodePtr& root) {
            // The result is read from the server tree after the write, so server values appear
            // resolved.
            if (e) tx->promise->reject(e->toTaskError());
            else tx->promise->resolve(TransactionResult{true, DataSnapshot(keyOf(tx->path), DbNode::at(root, tx->path))});
        },
        "transaction", Transactions);
    // A write refused by submit() does not reach the callback above, so the promise has to be
    // rejected here or its task would stay open.
    if (refused) complete("transaction", tx->ptext, [tx, e = *refused] { tx->promise->reject(e.toTaskError()); });
}

// ---- completions and faults ----

void EmbeddedDatabase::complete(const char* kind, const std::string& path, std::function<void()> fire) {
    if (hold_) {
        held_.push_back(Held{++nextHeld_, kind, path, std::move(fire)});
        return;
    }
    fire();
}

void EmbeddedDatabase::setHoldCompletions(bool hold) {
    hold_ = hold;
    if (!hold) releaseAllCompletions();
}

std::vector<EmbeddedDatabase::HeldCompletion> EmbeddedDatabase::heldCompletions() const {
    std::vector<HeldCompletion> out;
    for (const Held& h : held_) out.push_back({h.id, h.kind, h.path});
    return out;
}

bool EmbeddedDatabase::releaseCompletion(uint64_t id) {
    auto it = std::find_if(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
    if (it == held_.end()) return false;
    // Moved out and erased before the call, because the completion may add or release others and
    // so invalidate the iterator.
    auto fire = std::move(it->fire);
    held_.erase(it);
    fire();
    return true;
}

void EmbeddedDatabase::releaseAllCompletions() {
    // The whole list is taken first. If holding is still on, completions that arise while these
    // run are held anew and wait for the next release.
    auto all = std::move(held_);
    held_.clear();
    for (Held& h : all) h.fire();
}

void EmbeddedDatabase::failNext(std::string_view pathPrefix, int count, DatabaseErrorCode code, int kinds) {
    auto p = DbPath::parse(pathPrefix);
    // A prefix that does not parse or a count below 1 adds no fault and reports nothing. The
    // prefix "/" matches all locations.
    if (!p || count <= 0) return;
    faults_.push_back(Fault{*p, count, code, kinds});
}

std::optional<DatabaseError> EmbeddedDatabase::takeFault(const std::vector<DbPath>& paths, int kind) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        // kinds is a bit set, so one fault can cover reads, writes and transactions together.
        if (!(it->kinds & kind)) continue;
        bool match = std::any_of(paths.begin(), paths.end(), [&](const DbPath& p) { return p.startsWith(it->prefix); });
        if (!match) continue;
        DatabaseError e = DatabaseError::of(it->code);
        // A fault made with count 2 fails two matching operations and is then erased. Returning
        // right after matters, since erase() makes the iterator unusable.
        if (--it->remaining <= 0) faults_.erase(it);
        return e;
    }
    return std::nullopt;
}

// ---- another client, inspection ----

std::optional<DatabaseError> EmbeddedDatabase::applyAsOtherClient(std::optional<DbWrite> w, const DatabaseError& err,
                                                                  const std::optional<std::string>& uid) {
    // The callers pass the result of making the write along with its error, so a bad path or value
    // is returned here.
    if (!w) return err;
    DbWrite::Changes changes;
    DbNodePtr after = w->apply(server_, serverNowMs(), &changes);
    // The rules apply just when a user is named; without one the write goes through as if made by
    // an administrator.
    if (uid && rules_ && !DatabaseRules::canWrite(*w, server_, after, uid))
        return DatabaseError::of(DatabaseErrorCode::PermissionDenied);
    if (!store_.commit(changes, std::nullopt)) return DatabaseError::of(DatabaseErrorCode::Unknown, "The write could not be stored");
    // known_ is left behind on purpose of the next sync: the difference from server_ marks the
    // change as foreign and makes listeners compare. While offline, the local view does not show
    // it.
    server_ = after;
    if (connected_) syncWithServer();
    return std::nullopt;
}

std::optional<DatabaseError> EmbeddedDatabase::otherClientSet(std::string_view path, const nlohmann::json& value,
                                                              std::optional<std::string> uid) {
    DatabaseError err;
    auto w = DbWrite::makeSet(path, value, &err);
    return applyAsOtherClient(std::move(w), err, uid);
}

std::optional<DatabaseError> EmbeddedDatabase::otherClientUpdate(std::string_view path, const nlohmann::json& children,
                                                                 std::optional<std::string> uid) {
    DatabaseError err;
    auto w = DbWrite::makeUpdate(path, children, &err);
    return applyAsOtherClient(std::move(w), err, uid);
}

std::optional<DatabaseError> EmbeddedDatabase::otherClientRemove(std::string_view path, std::optional<std::string> uid) {
    return otherClientSet(path, nullptr, std::move(uid));
}

// Shows the server's tree even while offline. A path that does not parse gives a default snapshot
// and no error.
DataSnapshot EmbeddedDatabase::serverValue(std::string_view path) const {
    auto p = DbPath::parseForRead(path);
    if (!p) return {};
    if (p->isInfo()) return DataSnapshot(keyOf(*p), DbNode::at(infoTree(), *p, 1));
    return DataSnapshot(keyOf(*p), DbNode::at(server_, *p));
}

// Unlike serverValue(), this includes writes that are still queued and leaves out foreign changes
// not yet synced.
DataSnapshot EmbeddedDatabase::localValue(std::string_view path) const {
    auto p = DbPath::parseForRead(path);
    if (!p) return {};
    if (p->isInfo()) return DataSnapshot(keyOf(*p), DbNode::at(infoTree(), *p, 1));
    return DataSnapshot(keyOf(*p), DbNode::at(local_, *p));
}

} // namespace services
