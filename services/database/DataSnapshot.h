#pragma once
// An immutable view of a database location at one moment. It shares the tree it was
// taken from, so taking one (even of a user's whole node) is a pointer copy and it never
// changes afterwards. "Exists" and "has a value" are the same thing.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/database/DbNode.h"

namespace services {

class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, DbNodePtr node) : key_(std::move(key)), node_(std::move(node)) {}

    bool exists() const { return node_ != nullptr; }
    // The last key of the location ("" for the root).
    const std::string& key() const { return key_; }

    // The snapshot of a relative path ("a/b"); absent when missing or when the path is invalid.
    DataSnapshot child(std::string_view path) const;
    bool hasChild(std::string_view path) const { return child(path).exists(); }
    bool hasChildren() const { return node_ && node_->isMap(); }
    size_t childrenCount() const { return hasChildren() ? node_->children().size() : 0; }
    // Children in key order.
    std::vector<DataSnapshot> children() const;
    // Visits the children in key order without building a list; f returns false to stop.
    void forEachChild(const std::function<bool(const DataSnapshot&)>& f) const;
    // Child at a position in key order (absent when out of range); O(log n).
    DataSnapshot childAt(size_t index) const;
    DataSnapshot firstChild() const { return childAt(0); }
    DataSnapshot lastChild() const;

    // The value in its handed-back form: object (key order) / list / integer / double /
    // bool / text; null when absent.
    nlohmann::ordered_json value() const;
    // Compact JSON of the value, children in key order, whole numbers as integers;
    // nullopt when absent.
    std::optional<std::string> rawJson() const;
    // The value as invariant text (see DbJson::valueText); "" when absent.
    std::string valueText() const;

    // Typed reads of a scalar; nullopt when absent or of another kind.
    std::optional<int64_t> intValue() const;
    std::optional<double> numberValue() const;
    std::optional<bool> boolValue() const;
    std::optional<std::string> stringValue() const;

    const DbNodePtr& node() const { return node_; }

private:
    std::string key_;
    DbNodePtr node_;
};

} // namespace services
