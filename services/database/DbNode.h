#pragma once
// One immutable node of the database tree: a boolean, a 64-bit integer, a double, a text
// or a map of children. Nodes are shared (std::shared_ptr<const DbNode>); a write builds
// new nodes only along the path it changes and shares everything else, so a copy of any
// version of the tree is a pointer copy. "No node" (nullptr) is the absent value: empty
// maps never exist, a removed last child removes its parent too.
//
// Numbers: a double with a whole value within +-2^53 becomes an integer, as the stores
// expect ("totalWorkoutCount" 2.0 reads back as 2).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/database/DbChildMap.h"
#include "services/database/DbPath.h"

namespace services {

class DbNode {
public:
    enum class Kind { Bool, Int, Double, String, Map };

    static DbNodePtr makeBool(bool v);
    static DbNodePtr makeInt(int64_t v);
    // Whole values within +-2^53 become integers. Non-finite values are not stored (nullptr).
    static DbNodePtr makeDouble(double v);
    static DbNodePtr makeString(std::string v);
    // An empty map is the absent value (nullptr).
    static DbNodePtr makeMap(DbChildMap children);

    Kind kind() const { return kind_; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Double; }
    bool boolValue() const { return b_; }
    int64_t intValue() const { return i_; }
    double doubleValue() const { return kind_ == Kind::Int ? static_cast<double>(i_) : d_; }
    const std::string& stringValue() const { return s_; }
    const DbChildMap& children() const { return children_; }
    uint64_t hash() const { return hash_; }

    // Value equality (pointer test first, hashes next, then a walk of what differs).
    static bool equal(const DbNodePtr& a, const DbNodePtr& b);

    static DbNodePtr child(const DbNodePtr& n, std::string_view key);
    // The node at keys [from, end) of p below root; nullptr when absent.
    static DbNodePtr at(const DbNodePtr& root, const DbPath& p, size_t from = 0);
    // root with the node at p replaced by value (nullptr removes it). Returns root itself
    // (the same pointer) when the value there is already equal. A scalar on the way down
    // is replaced by a map.
    static DbNodePtr setAt(const DbNodePtr& root, const DbPath& p, const DbNodePtr& value, size_t from = 0);

    // Hash helpers shared with DbChildMap.
    static uint64_t mix(uint64_t a, uint64_t b);
    static uint64_t hashBytes(std::string_view s);

private:
    DbNode() = default;
    Kind kind_ = Kind::Bool;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
    DbChildMap children_;
    uint64_t hash_ = 0;
};

} // namespace services
