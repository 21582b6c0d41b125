#pragma once
// The children of a database node: an immutable, shared (persistent) map from key to
// node, kept in the database's key order. It is a balanced binary tree with path
// copying: assigning or erasing one key copies O(log n) tree cells and shares the rest,
// so a list of 20,000 pushed entries grows by one entry without copying the others, and
// an old version stays valid for whoever still holds it. Each cell keeps the size of its
// subtree (position lookups in O(log n)) and an order-independent hash of its entries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class DbNode;
using DbNodePtr = std::shared_ptr<const DbNode>;

class DbChildMap {
public:
    struct Entry {
        std::string key;
        std::optional<int32_t> intKey;  // canonical 32-bit integer keys sort first
        DbNodePtr value;
        uint64_t hash = 0;              // of key and value together
    };

    DbChildMap() = default;
    static Entry makeEntry(std::string key, DbNodePtr value);
    // Builds a balanced map from entries already in key order with unique keys.
    static DbChildMap fromSorted(std::vector<Entry> entries);

    size_t size() const;
    bool empty() const { return !root_; }
    uint64_t hash() const;

    DbNodePtr find(std::string_view key) const;
    DbChildMap assign(std::string key, DbNodePtr value) const;
    DbChildMap erase(std::string_view key) const;

    // Entry at a position in key order; nullptr when out of range.
    const Entry* at(size_t index) const;
    const Entry* first() const { return at(0); }
    const Entry* last() const { return empty() ? nullptr : at(size() - 1); }

    // Visits the entries in key order; f returns false to stop. Returns false when stopped.
    template <class F>
    bool forEach(F&& f) const {
        return visit(root_.get(), f);
    }

    // Whether the two maps share their whole tree (a pointer test).
    bool sameAs(const DbChildMap& o) const { return root_ == o.root_; }

private:
    struct Cell;
    using CellPtr = std::shared_ptr<const Cell>;
    struct Cell {
        Entry e;
        CellPtr left, right;
        int height = 1;
        size_t size = 1;
        uint64_t hashSum = 0;
    };

    explicit DbChildMap(CellPtr r) : root_(std::move(r)) {}

    template <class F>
    static bool visit(const Cell* c, F& f) {
        if (!c) return true;
        if (!visit(c->left.get(), f)) return false;
        if (!f(c->e)) return false;
        return visit(c->right.get(), f);
    }

    static int cmp(const Entry& e, std::string_view key, const std::optional<int32_t>& ik);
    static int height(const CellPtr& c) { return c ? c->height : 0; }
    static size_t count(const CellPtr& c) { return c ? c->size : 0; }
    static CellPtr make(Entry e, CellPtr l, CellPtr r);
    static CellPtr balance(Entry e, CellPtr l, CellPtr r);
    static CellPtr insert(const CellPtr& c, Entry&& e, bool& changed);
    static CellPtr remove(const CellPtr& c, std::string_view key, const std::optional<int32_t>& ik, bool& changed);
    static CellPtr removeMin(const CellPtr& c, Entry& out);
    static CellPtr build(std::vector<Entry>& v, size_t lo, size_t hi);

    CellPtr root_;
};

} // namespace services
