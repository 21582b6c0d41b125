#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <optional>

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

} // namespace

bool Prefs::open(const std::string& path) {
    close();
    if (sqlite3_open(path.c_str(), &st().db) != SQLITE_OK) {
        Log::error("Prefs: cannot open " + path);
        sqlite3_close(st().db);
        st().db = nullptr;
        sqlite3_open(":memory:", &st().db);
    }
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(st().db, "SELECT key, kind, value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            int kind = sqlite3_column_int(s, 1);
            const unsigned char* v = sqlite3_column_text(s, 2);
            st().cache[key] = {static_cast<Kind>(kind), v ? reinterpret_cast<const char*>(v) : ""};
        }
    }
    sqlite3_finalize(s);
    return true;
}

void Prefs::close() {
    if (st().db) sqlite3_close(st().db);
    st().db = nullptr;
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
