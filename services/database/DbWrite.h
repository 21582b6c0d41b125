#pragma once
// One write operation, checked once when it is made: set (a value replaces a location,
// its children included; null removes) or update (each named child path replaced whole,
// the others untouched). It keeps its JSON (server values still as placeholders) so that
// it can be queued, stored, and resolved when the server applies it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/database/DatabaseError.h"
#include "services/database/DbNode.h"
#include "services/database/DbPath.h"

namespace services {

class DbWrite {
public:
    enum class Kind { Set, Update };
    struct Entry {
        DbPath path;          // absolute
        nlohmann::json raw;   // server values as placeholders
        DbNodePtr fixed;      // the converted value, when it holds no server value
    };
    // What a write changed: each written location with the node now there.
    using Changes = std::vector<std::pair<DbPath, DbNodePtr>>;

    static std::optional<DbWrite> makeSet(std::string_view path, const nlohmann::json& value, DatabaseError* err);
    static std::optional<DbWrite> makeUpdate(std::string_view path, const nlohmann::json& children, DatabaseError* err);
    // From the stored form (kindName(), path text, storedJson()).
    static std::optional<DbWrite> fromStored(std::string_view kind, std::string_view path, std::string_view json,
                                             DatabaseError* err);

    Kind kind() const { return kind_; }
    const DbPath& path() const { return path_; }
    const std::vector<Entry>& entries() const { return entries_; }
    bool hasServerValues() const { return hasServerValues_; }
    std::string kindName() const { return kind_ == Kind::Set ? "set" : "update"; }
    std::string storedJson() const;

    // Applies the write to root, resolving server values with the given time (ms since
    // 1970) and, for increments, the values in root. Fills changes when given.
    DbNodePtr apply(const DbNodePtr& root, int64_t nowMs, Changes* changes = nullptr) const;

private:
    static bool addEntry(DbWrite& w, DbPath path, const nlohmann::json& raw, DatabaseError* err);
    // Whether a value nests no deeper than `limit` levels (checked without recursion, so
    // that outside JSON of any depth is refused before it is copied).
    static bool withinDepth(const nlohmann::json& v, size_t limit);
    Kind kind_ = Kind::Set;
    DbPath path_;
    nlohmann::json source_;   // the value (set) or the children object (update), as given
    std::vector<Entry> entries_;
    bool hasServerValues_ = false;
};

} // namespace services
