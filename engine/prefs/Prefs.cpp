#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <optional>

#include "engine/assets/PrivateFiles.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A value keeps its kind as the original store does: reading an int key as a string
// gives the default.
enum Kind { KInt = 0, KFloat = 1, KString = 2 };
struct Value {
    Kind kind;
    std::string text;
};

struct Store {
    sqlite3* db = nullptr;
    std::map<std::string, Value> cache;
};
Store& st() {
    static Store s;
    return s;
}

bool exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(st().db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::error(std::string("Prefs: ") + (err ? err : "sqlite error"));
        sqlite3_free(err);
        return false;
    }
    return true;
}

void ensureOpen() {
    if (!st().db) Prefs::openInMemory();
}

void write(const std::string& key, Kind kind, const std::string& text) {
    ensureOpen();
    st().cache[key] = {kind, text};
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(st().db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &s, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, kind);
    sqlite3_bind_text(s, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE) Log::error("Prefs: write failed");
    sqlite3_finalize(s);
}

const Value* find(const std::string& key) {
    ensureOpen();
    auto it = st().cache.find(key);
    return it == st().cache.end() ? nullptr : &it->second;
}

void openMemory() {
    if (sqlite3_open(":memory:", &st().db) != SQLITE_OK) {
        sqlite3_close(st().db);
        st().db = nullptr;
        return;
    }
    exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)");
}

// Reads every row into the cache. A row that cannot be read (no key, no value, an unknown
// kind) is skipped with a log line; false when the file itself cannot be read.
bool loadRows() {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(st().db, "SELECT rowid, key, kind, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
        const bool kindIsInt = sqlite3_column_type(s, 2) == SQLITE_INTEGER;
        const sqlite3_int64 kind = sqlite3_column_int64(s, 2);
        if (!key || !value || !kindIsInt || kind < KInt || kind > KString) {
            Log::error("Prefs: skipped unreadable row " + std::to_string(sqlite3_column_int64(s, 0)));
            continue;
        }
        st().cache[key] = {static_cast<Kind>(kind), value};
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

// Opens the file and reads it, then makes it a store of its own (the table, the journal
// mode): SQLITE_OK, or the code of the first failure. A file that cannot be read is left as
// it was found.
int openFile(const std::string& path) {
    sqlite3*& db = st().db;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db, 2000);
    auto run = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    bool hasTable = false;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &s, nullptr) != SQLITE_OK)
        return sqlite3_errcode(db);
    rc = sqlite3_step(s);
    hasTable = rc == SQLITE_ROW;
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return sqlite3_errcode(db);
    if (hasTable && !loadRows()) return sqlite3_errcode(db);
    if (!hasTable && !run("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)"))
        return sqlite3_errcode(db);
    return run("PRAGMA journal_mode=WAL") && run("PRAGMA synchronous=NORMAL") ? SQLITE_OK : sqlite3_errcode(db);
}

// The file is not a preference store (other bytes, damaged, another table of that name),
// as opposed to one that is busy or cannot be opened now.
bool unreadable(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_ERROR; }

void closeDb() {
    if (st().db) sqlite3_close(st().db);
    st().db = nullptr;
}

} // namespace

bool Prefs::open(const std::string& path) {
    close();
    if (path == ":memory:") {
        openMemory();
        return st().db != nullptr;
    }
    const std::string shown = Log::escaped(path, 300);
    auto inMemory = [&] {
        closeDb();
        Log::error("Prefs: " + shown + " cannot be used; preferences are kept in memory for this run");
        openMemory();
        return false;
    };
    if (!PrivateFiles::prepareDatabase(path)) return inMemory();
    const int rc = openFile(path);
    if (rc == SQLITE_OK) return true;
    if (!unreadable(rc)) return inMemory();
    // Not a readable store: it is kept beside a new one, and the rows read so far go on.
    closeDb();
    auto aside = PrivateFiles::moveDatabaseAside(path);
    if (!aside || !PrivateFiles::prepareDatabase(path) || openFile(path) != SQLITE_OK) return inMemory();
    Log::error("Prefs: " + shown + " was not a readable preference store; it is kept as " +
               Log::escaped(aside->filename().string()) + " and a new one was made");
    const auto carried = st().cache;
    for (const auto& [key, value] : carried) write(key, value.kind, value.text);
    return true;
}

void Prefs::close() {
    closeDb();
    st().cache.clear();
}

bool Prefs::isOpen() { return st().db != nullptr; }
bool Prefs::hasKey(const std::string& key) { return find(key) != nullptr; }

int Prefs::getInt(const std::string& key, int def) {
    const Value* v = find(key);
    if (!v || v->kind != KInt) return def;
    int out = def;
    std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
    return out;
}

float Prefs::getFloat(const std::string& key, float def) {
    const Value* v = find(key);
    if (!v || v->kind != KFloat) return def;
    float out = def;
    std::from_chars(v->text.data(), v->text.data() + v->text.size(), out);
    return out;
}

std::string Prefs::getString(const std::string& key, const std::string& def) {
    const Value* v = find(key);
    if (!v || v->kind != KString) return def;
    return v->text;
}

void Prefs::setInt(const std::string& key, int v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    write(key, KInt, std::string(buf, r.ptr));
}

void Prefs::setFloat(const std::string& key, float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    write(key, KFloat, std::string(buf, r.ptr));
}

void Prefs::setString(const std::string& key, const std::string& v) { write(key, KString, v); }

void Prefs::deleteKey(const std::string& key) {
    ensureOpen();
    st().cache.erase(key);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(st().db, "DELETE FROM prefs WHERE key = ?", -1, &s, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_finalize(s);
}

void Prefs::deleteAll() {
    ensureOpen();
    st().cache.clear();
    exec("DELETE FROM prefs");
}

void Prefs::save() {}

} // namespace engine
