/*
 * Builds immutable value nodes and edits trees of them by copying the path that changes. The make
 * functions fix a node's hash at creation, and equal() uses it to reject different values early.
 * setAt() recurses down a path and rebuilds maps on the way back, handing back the old pointer
 * where nothing changed, so callers can detect a change by comparing pointers.
 */
#include "services/database/DbNode.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace services {

// The arguments are not interchangeable: a is multiplied and b is added, so mix(1, 2) and mix(2,
// 1) differ.
uint64_t DbNode::mix(uint64_t a, uint64_t b) {
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t DbNode::hashBytes(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return mix(h, s.size());
}

DbNodePtr DbNode::makeBool(bool v) {
    std::shared_ptr<DbNode> n(new DbNode());
    n->kind_ = Kind::Bool;
    n->b_ = v;
    // The first argument is a tag per kind, so true, mix(1, 1), and the integer 1, mix(2, 1), hash
    // differently.
    n->hash_ = mix(1, v ? 1 : 0);
    return n;
}

DbNodePtr DbNode::makeInt(int64_t v) {
    std::shared_ptr<DbNode> n(new DbNode());
    n->kind_ = Kind::Int;
    n->i_ = v;
    n->hash_ = mix(2, static_cast<uint64_t>(v));
    return n;
}

DbNodePtr DbNode::makeDouble(double v) {
    if (!std::isfinite(v)) return nullptr;
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    // 2.0 becomes the integer 2 and 2.5 stays a double. -0.0 also passes this test and becomes
    // integer 0, so equal doubles that reach the hash below have equal bits.
    if (v == std::trunc(v) && std::fabs(v) <= kLimit) return makeInt(static_cast<int64_t>(v));
    std::shared_ptr<DbNode> n(new DbNode());
    n->kind_ = Kind::Double;
    n->d_ = v;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    n->hash_ = mix(3, bits);
    return n;
}

DbNodePtr DbNode::makeString(std::string v) {
    std::shared_ptr<DbNode> n(new DbNode());
    n->kind_ = Kind::String;
    // The hash is taken before v is moved from; swapping these two lines would hash a moved-out
    // string.
    n->hash_ = mix(4, hashBytes(v));
    n->s_ = std::move(v);
    return n;
}

DbNodePtr DbNode::makeMap(DbChildMap children) {
    if (children.empty()) return nullptr;
    std::shared_ptr<DbNode> n(new DbNode());
    n->kind_ = Kind::Map;
    n->hash_ = mix(5, children.hash());
    n->children_ = std::move(children);
    return n;
}

bool DbNode::equal(const DbNodePtr& a, const DbNodePtr& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    // Different hashes prove different values, but equal hashes prove nothing, so the contents are
    // still compared below.
    if (a->hash_ != b->hash_ || a->kind_ != b->kind_) return false;
    switch (a->kind_) {
    case Kind::Bool: return a->b_ == b->b_;
    case Kind::Int: return a->i_ == b->i_;
    case Kind::Double: return a->d_ == b->d_;
    case Kind::String: return a->s_ == b->s_;
    case Kind::Map: break;
    }
    if (a->children_.sameAs(b->children_)) return true;
    if (a->children_.size() != b->children_.size()) return false;
    // Same size and same hash: walk both in key order.
    std::vector<const DbChildMap::Entry*> other;
    other.reserve(b->children_.size());
    b->children_.forEach([&](const DbChildMap::Entry& e) {
        other.push_back(&e);
        return true;
    });
    size_t i = 0;
    // Equal sizes keep other[i++] in range. The first pair that differs returns false, which ends
    // the walk and becomes the result.
    return a->children_.forEach([&](const DbChildMap::Entry& e) {
        const DbChildMap::Entry* o = other[i++];
        return o->key == e.key && equal(e.value, o->value);
    });
}

DbNodePtr DbNode::child(const DbNodePtr& n, std::string_view key) {
    if (!n || n->kind_ != Kind::Map) return nullptr;
    return n->children_.find(key);
}

DbNodePtr DbNode::at(const DbNodePtr& root, const DbPath& p, size_t from) {
    DbNodePtr cur = root;
    for (size_t i = from; i < p.size() && cur; ++i) cur = child(cur, p.keys()[i]);
    return cur;
}

DbNodePtr DbNode::setAt(const DbNodePtr& root, const DbPath& p, const DbNodePtr& value, size_t from) {
    // Returning the old pointer for an equal value lets each caller up the path see that nothing
    // changed.
    if (from >= p.size()) return equal(root, value) ? root : value;
    const std::string& key = p.keys()[from];
    DbNodePtr old = child(root, key);
    DbNodePtr updated = setAt(old, p, value, from + 1);
    // Also true when both are null, so removing something absent leaves the tree alone and creates
    // no maps.
    if (updated == old) return root;
    DbChildMap base = (root && root->kind_ == Kind::Map) ? root->children_ : DbChildMap();
    DbChildMap next = updated ? base.assign(key, updated) : base.erase(key);
    // Erasing the only child leaves an empty map, which makeMap turns into nullptr. The caller one
    // level up then erases its key too: removing a/b/c can remove b and a.
    return makeMap(std::move(next));
}

} // namespace services
