/*
 * Keeps the server tree and the queue of offline writes in SQLite. open has to succeed before the
 * rest is used, and it leaves either a file or an in-memory database behind db_. loadTree turns
 * the flat rows back into nested nodes, while commit goes the other way and passes each change to
 * applyChange inside one transaction. The writing methods share statements that prepare compiles
 * at first use and that live in member slots until close finalizes them.
 */
#include "services/database/DatabaseStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"
#include "services/database/DbJson.h"

namespace fs = std::filesystem;

namespace services {
namespace {

// Hands a cached statement back ready for its next use when the scope ends, on early returns as
// well. Without the reset, binding new values to a statement that has been stepped fails.
struct Binder {
    sqlite3_stmt* s;
    explicit Binder(sqlite3_stmt* st) : s(st) {}
    ~Binder() {
        if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as p + "/" may be gone
    // before the step. An empty string is bound as empty text, not as NULL, which the root's path
    // "" relies on.
    void text(int i, const std::string& v) { sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
};

} // namespace

DatabaseStore::~DatabaseStore() { close(); }

// Has to run before sqlite3_close, which refuses to close a connection that still has statements.
// Nulling the slots lets prepare compile them afresh for the next connection.
void DatabaseStore::finalizeAll() {
    for (sqlite3_stmt** s : {&delAll_, &delRange_, &delOne_, &insert_, &insPending_, &delPending_}) {
        if (*s) sqlite3_finalize(*s);
        *s = nullptr;
    }
}

void DatabaseStore::close() {
    finalizeAll();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool DatabaseStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        engine::Log::error(std::string("Database store: ") + (err ? err : "sqlite error"));
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Compiles only when the slot is empty; afterwards the sql argument is ignored. A slot used from
// several places, such as delOne_ or delPending_, must therefore get the same text at each of
// them.
sqlite3_stmt* DatabaseStore::prepare(sqlite3_stmt*& slot, const char* sql) {
    if (!slot && sqlite3_prepare_v2(db_, sql, -1, &slot, nullptr) != SQLITE_OK) {
        engine::Log::error(std::string("Database store: ") + sqlite3_errmsg(db_));
        slot = nullptr;
    }
    return slot;
}

// WITHOUT ROWID stores the rows in path order, so a subtree is one contiguous run for the range
// delete. The id of pending is SQLite's rowid, which is why insertPending can return the last
// inserted rowid.
bool DatabaseStore::createSchema() {
    return exec("CREATE TABLE IF NOT EXISTS tree(path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID") &&
           exec("CREATE TABLE IF NOT EXISTS pending(id INTEGER PRIMARY KEY, op TEXT NOT NULL, path TEXT NOT NULL, "
                "json TEXT NOT NULL, auth_uid TEXT, created_ms INTEGER NOT NULL)");
}

// Returns true even when the file could not be used and an in-memory database took its place;
// inMemory() tells the two apart. False means that not even that worked or that the tables could
// not be made.
bool DatabaseStore::open(const fs::path& file, bool durable) {
    close();
    inMemory_ = file.empty() || file == ":memory:";
    auto openOnce = [&]() -> bool {
        if (inMemory_) return sqlite3_open(":memory:", &db_) == SQLITE_OK;
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
            SQLITE_OK)
            return false;
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        // Reading the schema fails here when the file is not a database.
        return sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // A file refused as private (a link, another user's) is neither opened nor moved.
    const bool usable = inMemory_ || engine::PrivateFiles::prepareDatabase(file);
    bool ok = usable && openOnce();
    // The second attempt is made once, and only for a file that passed the privacy check. The
    // handle is closed first because SQLite usually returns one even when opening fails, and the
    // file must not be held while it is moved.
    if (!ok && usable && !inMemory_) {
        engine::Log::error("Database store: " + file.string() + " is not a readable database; it is kept aside and a new one made");
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        ok = engine::PrivateFiles::moveDatabaseAside(file) && engine::PrivateFiles::prepareDatabase(file) && openOnce();
    }
    if (!ok) {
        engine::Log::error("Database store: cannot open " + file.string() + "; data stays in memory for this run");
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        inMemory_ = true;
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
            db_ = nullptr;
            return false;
        }
    }
    if (!inMemory_) {
        exec("PRAGMA journal_mode=WAL");
        exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    }
    if (!createSchema()) {
        close();
        return false;
    }
    return true;
}

// Works in two passes, because nodes cannot be changed once built: the rows first fill a mutable
// tree of Builders, then build makes the nodes from the bottom up. Null stands for an empty tree
// as well as for a closed store or a failed query.
DbNodePtr DatabaseStore::loadTree() {
    if (!db_) return nullptr;
    struct Builder {
        DbNodePtr leaf;
        std::map<std::string, Builder> kids;
    };
    Builder root;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT path, value FROM tree", -1, &s, nullptr) != SQLITE_OK) return nullptr;
    size_t bad = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* pt = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const char* vt = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        std::string ptext = pt ? pt : "";
        // The false argument turns parse exceptions off, so broken text gives a discarded value
        // and costs one row, not the whole load.
        nlohmann::json j = nlohmann::json::parse(vt ? vt : "", nullptr, false);
        DbNodePtr leaf = j.is_discarded() ? nullptr : DbJson::scalarFromJson(j);
        std::optional<DbPath> path = ptext.empty() ? std::optional<DbPath>(DbPath()) : DbPath::parse(ptext);
        if (!leaf || !path) {
            ++bad;
            continue;
        }
        Builder* b = &root;
        // The index operator creates missing levels: "a/b/c" walks root, a, b, c and puts the leaf
        // on c, whatever order the rows come in.
        for (const std::string& k : path->keys()) b = &b->kids[k];
        b->leaf = leaf;
    }
    sqlite3_finalize(s);
    if (bad) engine::Log::error("Database store: skipped " + std::to_string(bad) + " unreadable rows");
    std::function<DbNodePtr(Builder&)> build = [&](Builder& b) -> DbNodePtr {
        // Children win over a scalar stored at the same place; the leaf counts only when nothing
        // lies below it.
        if (b.kids.empty()) return b.leaf;
        std::vector<DbChildMap::Entry> entries;
        entries.reserve(b.kids.size());
        for (auto& [k, kid] : b.kids) {
            DbNodePtr n = build(kid);
            if (n) entries.push_back(DbChildMap::makeEntry(k, std::move(n)));
        }
        // std::map sorts by bytes and puts "10" before "9", but fromSorted needs key order, where
        // integer keys go by value.
        std::sort(entries.begin(), entries.end(),
                  [](const DbChildMap::Entry& a, const DbChildMap::Entry& c) { return DbPath::keyLess(a.key, c.key); });
        return DbNode::makeMap(DbChildMap::fromSorted(std::move(entries)));
    };
    return build(root);
}

std::vector<DatabaseStore::PendingRow> DatabaseStore::loadPending() {
    std::vector<PendingRow> out;
    if (!db_) return out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT id, op, path, json, auth_uid, created_ms FROM pending ORDER BY id", -1, &s, nullptr) !=
        SQLITE_OK)
        return out;
    // SQLite's text pointer is valid only until the next step, so the text is copied at once.
    auto text = [&](int i) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(t ? t : "");
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        PendingRow r;
        r.id = sqlite3_column_int64(s, 0);
        r.op = text(1);
        r.path = text(2);
        r.json = text(3);
        // Keeps NULL (no user) apart from an empty id.
        if (sqlite3_column_type(s, 4) != SQLITE_NULL) r.authUid = text(4);
        r.createdMs = sqlite3_column_int64(s, 5);
        out.push_back(std::move(r));
    }
    sqlite3_finalize(s);
    return out;
}

// Runs inside commit's transaction: it may return false halfway, with rows already deleted,
// because commit then rolls everything back. A null node is a deletion and ends after the first
// step.
bool DatabaseStore::applyChange(const DbPath& path, const DbNodePtr& node) {
    const std::string p = path.toString();
    if (path.empty()) {
        sqlite3_stmt* s = prepare(delAll_, "DELETE FROM tree");
        if (!s) return false;
        Binder b(s);
        if (sqlite3_step(s) != SQLITE_DONE) return false;
    } else {
        sqlite3_stmt* one = prepare(delOne_, "DELETE FROM tree WHERE path = ?1");
        sqlite3_stmt* range = prepare(delRange_, "DELETE FROM tree WHERE path >= ?1 AND path < ?2");
        if (!one || !range) return false;
        {
            Binder b(one);
            b.text(1, p);
            if (sqlite3_step(one) != SQLITE_DONE) return false;
        }
        {
            // Every path below p starts with p + "/"; "0" is the character after "/".
            Binder b(range);
            // For "a/b" the range runs from "a/b/" up to "a/b0": "a/b/c" falls inside, while the
            // siblings "a/b-x" and "a/bc" stay out. The row "a/b" itself sorts before the range,
            // hence the separate delete above.
            b.text(1, p + "/");
            b.text(2, p + "0");
            if (sqlite3_step(range) != SQLITE_DONE) return false;
        }
    }
    if (!node) return true;
    // A scalar standing above the new value becomes a map.
    if (!path.empty()) {
        sqlite3_stmt* one = prepare(delOne_, "DELETE FROM tree WHERE path = ?1");
        if (!one) return false;
        std::string prefix;
        for (size_t i = 0; i < path.size(); ++i) {
            // The prefix is bound before the next key is added, so "a/b/c" clears "", "a" and
            // "a/b" but not itself.
            Binder b(one);
            b.text(1, prefix);
            if (sqlite3_step(one) != SQLITE_DONE) return false;
            if (i) prefix += '/';
            prefix += path.keys()[i];
        }
    }
    sqlite3_stmt* ins = prepare(insert_, "INSERT OR REPLACE INTO tree(path, value) VALUES(?1, ?2)");
    if (!ins) return false;
    bool ok = true;
    DbPath walk = path;
    DbJson::forEachLeaf(node, walk, [&](const DbPath& at, const DbNode& leaf) {
        // forEachLeaf cannot be stopped, so after a failed insert the remaining leaves are passed
        // over here.
        if (!ok) return;
        Binder b(ins);
        b.text(1, at.toString());
        b.text(2, DbJson::scalarToJson(leaf));
        ok = sqlite3_step(ins) == SQLITE_DONE;
    });
    return ok;
}

bool DatabaseStore::commit(const DbWrite::Changes& changes, std::optional<int64_t> pendingToRemove) {
    if (!db_) return false;
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
    // after half the changes.
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    for (const auto& [path, node] : changes) {
        if (!applyChange(path, node)) {
            ok = false;
            break;
        }
    }
    if (ok && pendingToRemove) {
        sqlite3_stmt* s = prepare(delPending_, "DELETE FROM pending WHERE id = ?1");
        ok = s != nullptr;
        // The inner scope resets the statement before COMMIT. An id that is no longer queued
        // deletes nothing and still counts as success.
        if (ok) {
            Binder b(s);
            sqlite3_bind_int64(s, 1, *pendingToRemove);
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
    }
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The message is read before ROLLBACK, which would replace it. A failed COMMIT can leave the
    // transaction open, so the rollback is needed in that case too.
    engine::Log::error(std::string("Database store: write not stored: ") + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// row.id is ignored; SQLite assigns the id, and the returned value is what commit or removePending
// later takes to drop the row.
std::optional<int64_t> DatabaseStore::insertPending(const PendingRow& row) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* s = prepare(insPending_,
                              "INSERT INTO pending(op, path, json, auth_uid, created_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!s) return std::nullopt;
    Binder b(s);
    b.text(1, row.op);
    b.text(2, row.path);
    b.text(3, row.json);
    if (row.authUid) b.text(4, *row.authUid);
    else sqlite3_bind_null(s, 4);
    sqlite3_bind_int64(s, 5, row.createdMs);
    if (sqlite3_step(s) != SQLITE_DONE) {
        engine::Log::error(std::string("Database store: queued write not stored: ") + sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(db_);
}

// Drops a queue row without storing any change to the tree. True also when no row has this id.
bool DatabaseStore::removePending(int64_t id) {
    sqlite3_stmt* s = prepare(delPending_, "DELETE FROM pending WHERE id = ?1");
    if (!s) return false;
    Binder b(s);
    sqlite3_bind_int64(s, 1, id);
    return sqlite3_step(s) == SQLITE_DONE;
}

} // namespace services
