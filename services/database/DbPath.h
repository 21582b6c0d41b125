#pragma once
// A location in the database tree: a list of keys. Text form: keys joined by "/".
//
// Key rules: a key is non-empty, at most 768 bytes of valid UTF-8, holds none of
// ". # $ [ ] /" and no control characters. A path may have a leading or trailing "/"
// (so "/" alone is the root), but an empty key inside it ("users//x") or an empty text is
// refused: a missing id must never silently move a write to another place. Depth is at
// most 32 keys, counting the keys inside a written value.
//
// Key order (children, "first"/"last" child, raw JSON): keys that are canonical 32-bit
// integers ("0", "-?[1-9][0-9]*" within int32) come first in numeric order, then all
// other keys in byte-wise order. So "9" < "10" and "0-x" < "1-x" < "10-x" < "2-x".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class DbPath {
public:
    static constexpr size_t kMaxKeyBytes = 768;
    static constexpr size_t kMaxDepth = 32;

    DbPath() = default;
    explicit DbPath(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    // Parses a path text; nullopt (with a reason in *why) when it breaks the rules above.
    static std::optional<DbPath> parse(std::string_view text, std::string* why = nullptr);
    // The same for a path under the virtual ".info" node (its first key may be ".info").
    static std::optional<DbPath> parseForRead(std::string_view text, std::string* why = nullptr);

    static bool isValidKey(std::string_view key, std::string* why = nullptr);
    static bool isValidUtf8(std::string_view s);

    // Canonical 32-bit integer keys, for ordering and for handing maps back as lists.
    static std::optional<int32_t> intKey(std::string_view key);
    // Strict weak order of keys (see above).
    static bool keyLess(std::string_view a, std::string_view b);
    static int compareKeys(std::string_view a, std::string_view b);

    const std::vector<std::string>& keys() const { return keys_; }
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    bool isInfo() const { return !keys_.empty() && keys_[0] == ".info"; }
    const std::string& back() const { return keys_.back(); }

    DbPath child(const DbPath& rel) const;
    DbPath child(std::string key) const;
    DbPath parent() const;
    // In-place descent and ascent, for walks over a tree.
    void push(std::string key) { keys_.push_back(std::move(key)); }
    void pop() { keys_.pop_back(); }
    // True when this path equals p or lies below it.
    bool startsWith(const DbPath& p) const;
    // Overlap: one of the two lies at or below the other.
    bool overlaps(const DbPath& p) const { return startsWith(p) || p.startsWith(*this); }

    std::string toString() const;
    bool operator==(const DbPath& o) const { return keys_ == o.keys_; }

private:
    static std::optional<DbPath> parseImpl(std::string_view text, bool allowInfo, std::string* why);
    std::vector<std::string> keys_;
};

} // namespace services
