/*
 * Builds database locations and forwards operations on them to the database. Paths are checked
 * when a reference is made: a bad one is kept in error_, passed on to its children, and tested
 * before an operation uses the path. The database is held weakly, so each operation locks it first
 * and keeps it alive for the call. Once it is gone, task operations fail through unavailable(),
 * and the listener calls return 0 or false.
 */
#include "services/database/DatabaseReference.h"

#include "engine/core/MainThread.h"
#include "services/database/DbPath.h"

namespace services {

// weak_from_this() is empty unless a shared_ptr owns the database; operations on such a reference
// fail as if it were closed.
DatabaseReference IRealtimeDatabase::rootReference() { return DatabaseReference(weak_from_this(), "/"); }

DatabaseReference IRealtimeDatabase::reference(std::string_view path) { return rootReference().child(path); }

DatabaseReference::DatabaseReference(std::weak_ptr<IRealtimeDatabase> db, std::string_view path) : db_(std::move(db)) {
    std::string why;
    auto p = DbPath::parseForRead(path, &why);
    if (p) path_ = p->toString();
    else error_ = why;
}

DatabaseReference DatabaseReference::child(std::string_view path) const {
    DatabaseReference r;
    r.db_ = db_;
    if (error_) {
        // The first error stays: the new path is not parsed, and the result has an empty path_.
        r.error_ = error_;
        return r;
    }
    std::string why;
    auto rel = DbPath::parseForRead(path, &why);
    if (!rel) {
        // path_ keeps the parent's location for path() to report, while error_ blocks the task
        // operations from using it.
        r.path_ = path_;
        r.error_ = why;
        return r;
    }
    // ".info" is only a first key; checked on the whole path.
    std::string joined = path_.empty() ? rel->toString() : (rel->empty() ? path_ : path_ + "/" + rel->toString());
    // "a" joined with "b/c" is parsed as "a/b/c"; two empty parts are parsed as "/", the root.
    auto whole = DbPath::parseForRead(joined.empty() ? "/" : joined, &why);
    if (!whole) {
        r.path_ = path_;
        r.error_ = why;
        return r;
    }
    r.path_ = whole->toString();
    return r;
}

DatabaseReference DatabaseReference::parent() const {
    DatabaseReference r = *this;
    auto slash = path_.rfind('/');
    // "a/b" becomes "a", and both "a" and the root become the root. An error copied from this
    // reference remains.
    r.path_ = slash == std::string::npos ? "" : path_.substr(0, slash);
    return r;
}

DatabaseReference DatabaseReference::root() const {
    // Starts without error_, so the root of an invalid reference is usable again.
    DatabaseReference r;
    r.db_ = db_;
    return r;
}

DatabaseReference DatabaseReference::push() const {
    auto db = db_.lock();
    // No key is added in this case, and task operations on the returned reference fail just as
    // they do on this one.
    if (!db || error_) return *this;
    return child(db->generatePushKey());
}

std::string DatabaseReference::key() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

template <class T>
engine::Task<T> DatabaseReference::unavailable() const {
    // Tested first, so a bad path is reported as InvalidPath even when the database is gone too.
    if (error_) return engine::Task<T>::fromError(DatabaseError::of(DatabaseErrorCode::InvalidPath, "Invalid path: " + *error_).toTaskError());
    return engine::Task<T>::fromError(DatabaseError::of(DatabaseErrorCode::Unknown, "The database is closed").toTaskError());
}

engine::Task<void> DatabaseReference::setValue(const nlohmann::json& value) const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<void>();
    return db->set(opPath(), value);
}

engine::Task<void> DatabaseReference::setRawJsonValue(std::string_view json) const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<void>();
    return db->setRawJson(opPath(), json);
}

engine::Task<void> DatabaseReference::updateChildren(const nlohmann::json& children) const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<void>();
    return db->updateChildren(opPath(), children);
}

engine::Task<void> DatabaseReference::removeValue() const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<void>();
    return db->remove(opPath());
}

engine::Task<DataSnapshot> DatabaseReference::getValue() const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<DataSnapshot>();
    return db->get(opPath());
}

ListenerId DatabaseReference::addValueListener(ValueListener fn) const {
    auto db = db_.lock();
    if (!db) return 0;
    // An invalid reference: the database reports the bad path to the listener.
    return db->addValueListener(error_ ? std::string() : opPath(), std::move(fn));
}

bool DatabaseReference::removeValueListener(ListenerId id) const {
    auto db = db_.lock();
    return db && db->removeValueListener(id);
}

engine::Task<TransactionResult> DatabaseReference::runTransaction(TransactionHandler fn) const {
    auto db = db_.lock();
    if (!db || error_) return unavailable<TransactionResult>();
    return db->runTransaction(opPath(), std::move(fn));
}

} // namespace services
