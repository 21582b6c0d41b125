/*
 * Keeps the children in an AVL tree whose cells are not altered once made. insert and remove walk
 * down by cmp and rebuild the cells on the way back up through balance; every cell comes from
 * make, which derives height, size and hash from the two subtrees. Where nothing changes, the same
 * cell is handed back at each level, so the map keeps its root and sameAs still holds.
 */
#include "services/database/DbChildMap.h"

#include <algorithm>

#include "services/database/DbNode.h"
#include "services/database/DbPath.h"

namespace services {

// The integer form and the hash are taken from the key before it is moved into the entry.
DbChildMap::Entry DbChildMap::makeEntry(std::string key, DbNodePtr value) {
    Entry e;
    e.intKey = DbPath::intKey(key);
    e.hash = DbNode::mix(DbNode::hashBytes(key) ^ 0x6b6579ull, value ? value->hash() : 0);
    e.key = std::move(key);
    e.value = std::move(value);
    return e;
}

size_t DbChildMap::size() const { return count(root_); }

uint64_t DbChildMap::hash() const { return root_ ? root_->hashSum : 0; }

// Integer keys compare by value and precede all others, which compare by bytes: "9", "10", "a".
// The tree's order rests on this, so find, insert and remove must all use it.
int DbChildMap::cmp(const Entry& e, std::string_view key, const std::optional<int32_t>& ik) {
    // Compares the search key with the entry's key: <0 when the search key sorts first.
    if (ik && e.intKey) return *ik < *e.intKey ? -1 : (*ik > *e.intKey ? 1 : 0);
    if (ik) return -1;
    if (e.intKey) return 1;
    int c = key.compare(e.key);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

DbChildMap::CellPtr DbChildMap::make(Entry e, CellPtr l, CellPtr r) {
    auto c = std::make_shared<Cell>();
    c->height = 1 + std::max(height(l), height(r));
    c->size = 1 + count(l) + count(r);
    // A plain sum that may wrap around, so the same entries give the same hash however the tree is
    // shaped. It must be read before e, l and r are moved away below.
    c->hashSum = e.hash + (l ? l->hashSum : 0) + (r ? r->hashSum : 0);
    c->e = std::move(e);
    c->left = std::move(l);
    c->right = std::move(r);
    return c;
}

// Expects both subtrees to be balanced and their heights to differ by at most two, which is all
// that one insertion or removal can cause. Entries of l and r are copied, not moved, since older
// maps may share those cells.
DbChildMap::CellPtr DbChildMap::balance(Entry e, CellPtr l, CellPtr r) {
    int hl = height(l), hr = height(r);
    if (hl > hr + 1) {
        // Equal heights, which arise after a removal, must take the single rotation; the double
        // one could leave the new left cell two levels out of balance.
        if (height(l->left) >= height(l->right)) {
            // single right rotation
            return make(l->e, l->left, make(std::move(e), l->right, std::move(r)));
        }
        // left-right
        const CellPtr& lr = l->right;
        return make(lr->e, make(l->e, l->left, lr->left), make(std::move(e), lr->right, std::move(r)));
    }
    if (hr > hl + 1) {
        if (height(r->right) >= height(r->left)) {
            return make(r->e, make(std::move(e), std::move(l), r->left), r->right);
        }
        const CellPtr& rl = r->left;
        return make(rl->e, make(std::move(e), std::move(l), rl->left), make(r->e, rl->right, r->right));
    }
    return make(std::move(e), std::move(l), std::move(r));
}

DbChildMap::CellPtr DbChildMap::insert(const CellPtr& c, Entry&& e, bool& changed) {
    if (!c) {
        changed = true;
        return make(std::move(e), nullptr, nullptr);
    }
    int d = cmp(c->e, e.key, e.intKey);
    if (d == 0) {
        // Compares the node pointers, not the contents: an equal value in another node still
        // replaces the entry.
        if (c->e.value == e.value) return c;
        changed = true;
        return make(std::move(e), c->left, c->right);
    }
    if (d < 0) {
        CellPtr nl = insert(c->left, std::move(e), changed);
        if (nl == c->left) return c;
        return balance(c->e, std::move(nl), c->right);
    }
    CellPtr nr = insert(c->right, std::move(e), changed);
    if (nr == c->right) return c;
    return balance(c->e, c->left, std::move(nr));
}

// Needs a non-empty subtree. Copies its smallest entry to out and returns the subtree without it.
DbChildMap::CellPtr DbChildMap::removeMin(const CellPtr& c, Entry& out) {
    if (!c->left) {
        out = c->e;
        return c->right;
    }
    return balance(c->e, removeMin(c->left, out), c->right);
}

DbChildMap::CellPtr DbChildMap::remove(const CellPtr& c, std::string_view key, const std::optional<int32_t>& ik, bool& changed) {
    if (!c) return c;
    int d = cmp(c->e, key, ik);
    if (d < 0) {
        CellPtr nl = remove(c->left, key, ik, changed);
        if (!changed) return c;
        return balance(c->e, std::move(nl), c->right);
    }
    if (d > 0) {
        CellPtr nr = remove(c->right, key, ik, changed);
        if (!changed) return c;
        return balance(c->e, c->left, std::move(nr));
    }
    changed = true;
    if (!c->left) return c->right;
    if (!c->right) return c->left;
    // With two children, the next larger entry takes the removed one's place, which keeps the
    // order.
    Entry succ;
    CellPtr nr = removeMin(c->right, succ);
    return balance(std::move(succ), c->left, std::move(nr));
}

// Works on the half-open range from lo to hi with the middle entry as root: five entries give root
// 2, with 1 and 4 as its children. The sizes of the halves differ by at most one, so no rotation
// is needed.
DbChildMap::CellPtr DbChildMap::build(std::vector<Entry>& v, size_t lo, size_t hi) {
    if (lo >= hi) return nullptr;
    size_t mid = lo + (hi - lo) / 2;
    CellPtr l = build(v, lo, mid);
    CellPtr r = build(v, mid + 1, hi);
    return make(std::move(v[mid]), std::move(l), std::move(r));
}

// The order is not checked; unsorted or duplicate keys would make find miss entries.
DbChildMap DbChildMap::fromSorted(std::vector<Entry> entries) {
    return DbChildMap(build(entries, 0, entries.size()));
}

DbNodePtr DbChildMap::find(std::string_view key) const {
    auto ik = DbPath::intKey(key);
    const Cell* c = root_.get();
    while (c) {
        int d = cmp(c->e, key, ik);
        if (d == 0) return c->e.value;
        c = d < 0 ? c->left.get() : c->right.get();
    }
    return nullptr;
}

DbChildMap DbChildMap::assign(std::string key, DbNodePtr value) const {
    // A null value means absence, so assigning it removes the key.
    if (!value) return erase(key);
    bool changed = false;
    CellPtr r = insert(root_, makeEntry(std::move(key), std::move(value)), changed);
    return DbChildMap(std::move(r));
}

DbChildMap DbChildMap::erase(std::string_view key) const {
    bool changed = false;
    CellPtr r = remove(root_, key, DbPath::intKey(key), changed);
    if (!changed) return *this;
    return DbChildMap(std::move(r));
}

const DbChildMap::Entry* DbChildMap::at(size_t index) const {
    const Cell* c = root_.get();
    while (c) {
        size_t ls = count(c->left);
        if (index < ls) {
            c = c->left.get();
        } else if (index == ls) {
            return &c->e;
        } else {
            // Skips the left subtree and this cell: with three entries on the left, index 5
            // becomes index 1 on the right.
            index -= ls + 1;
            c = c->right.get();
        }
    }
    return nullptr;
}

} // namespace services
