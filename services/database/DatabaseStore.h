#pragma once
// The database's file: SQLite in WAL mode, every statement with bound parameters.
//   tree(path, value):  one row per scalar of the server tree, path = keys joined by "/",
//                       value = the scalar as JSON. A write deletes the rows at and below
//                       its location (a key range) and the scalars above it, and inserts
//                       the scalars of the new value, so its cost follows the size of
//                       what it writes, not the size of the tree.
//   pending(id, op, path, json, auth_uid, created_ms): writes made offline, in order.
// A write and the removal of its queue row commit in one transaction, before its
// acknowledgement. The file is created owner-only (0600) in an owner-only folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/database/DbNode.h"
#include "services/database/DbWrite.h"

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class DatabaseStore {
public:
    struct PendingRow {
        int64_t id = 0;
        std::string op;
        std::string path;
        std::string json;
        std::optional<std::string> authUid;
        int64_t createdMs = 0;
    };

    DatabaseStore() = default;
    ~DatabaseStore();
    DatabaseStore(const DatabaseStore&) = delete;
    DatabaseStore& operator=(const DatabaseStore&) = delete;

    // Opens or creates the file (":memory:" for none). A file that is not a readable
    // database is moved aside (kept) and a fresh one made. durable: fsync at every commit
    // (synchronous=FULL) instead of only surviving a crash of the app (NORMAL).
    bool open(const std::filesystem::path& file, bool durable);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    bool inMemory() const { return inMemory_; }

    // The stored server tree; rows that do not parse are logged and skipped.
    DbNodePtr loadTree();
    std::vector<PendingRow> loadPending();

    // Stores the changes of one write (and drops its queue row) in one transaction.
    bool commit(const DbWrite::Changes& changes, std::optional<int64_t> pendingToRemove);
    std::optional<int64_t> insertPending(const PendingRow& row);
    bool removePending(int64_t id);

private:
    bool exec(const char* sql);
    sqlite3_stmt* prepare(sqlite3_stmt*& slot, const char* sql);
    bool createSchema();
    bool applyChange(const DbPath& path, const DbNodePtr& node);
    void finalizeAll();

    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    sqlite3_stmt* delAll_ = nullptr;
    sqlite3_stmt* delRange_ = nullptr;
    sqlite3_stmt* delOne_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* insPending_ = nullptr;
    sqlite3_stmt* delPending_ = nullptr;
};

} // namespace services
