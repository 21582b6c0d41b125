/*
 * Turns path text into checked key lists and defines how keys are ordered and paths compared. Both
 * parse functions go through parseImpl, which trims outer slashes, splits the rest and passes the
 * pieces to isValidKey. The constructor and the child functions check nothing, so code that joins
 * paths must check the depth itself.
 */
#include "services/database/DbPath.h"

#include <charconv>
#include <cstring>

#include "engine/core/Utf8.h"

namespace services {

bool DbPath::isValidUtf8(std::string_view s) { return engine::Utf8::isValid(s); }

bool DbPath::isValidKey(std::string_view key, std::string* why) {
    auto fail = [&](const char* w) {
        if (why) *why = w;
        return false;
    };
    if (key.empty()) return fail("empty key");
    if (key.size() > kMaxKeyBytes) return fail("key longer than 768 bytes");
    for (char ch : key) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be negative
        // and count as control characters.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return fail("control character in key");
        // strchr also matches the terminating zero of its list, but a zero byte was already
        // refused on the line before.
        if (std::strchr(".#$[]/", ch)) return fail("key contains one of . # $ [ ] /");
    }
    if (!isValidUtf8(key)) return fail("key is not valid UTF-8");
    return true;
}

std::optional<DbPath> DbPath::parseImpl(std::string_view text, bool allowInfo, std::string* why) {
    if (text.empty()) {
        if (why) *why = "empty path";
        return std::nullopt;
    }
    // "/users/a/" shrinks to "users/a". For "/" b meets e, no keys are read, and the result is the
    // root.
    size_t b = 0, e = text.size();
    while (b < e && text[b] == '/') ++b;
    while (e > b && text[e - 1] == '/') --e;
    std::vector<std::string> keys;
    if (b < e) {
        std::string_view body = text.substr(b, e - b);
        size_t pos = 0;
        while (true) {
            size_t slash = body.find('/', pos);
            // Two slashes in a row give an empty key here, which isValidKey refuses.
            std::string_view key = body.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
            // The dot makes ".info" an invalid key, so it is let through just as the first key and
            // just for reads.
            bool infoKey = allowInfo && keys.empty() && key == ".info";
            std::string reason;
            if (!infoKey && !isValidKey(key, &reason)) {
                if (why) *why = "invalid path \"" + std::string(text) + "\": " + reason;
                return std::nullopt;
            }
            keys.emplace_back(key);
            if (slash == std::string_view::npos) break;
            pos = slash + 1;
        }
    }
    if (keys.size() > kMaxDepth) {
        if (why) *why = "path deeper than 32 keys";
        return std::nullopt;
    }
    return DbPath(std::move(keys));
}

std::optional<DbPath> DbPath::parse(std::string_view text, std::string* why) {
    return parseImpl(text, false, why);
}

std::optional<DbPath> DbPath::parseForRead(std::string_view text, std::string* why) {
    return parseImpl(text, true, why);
}

std::optional<int32_t> DbPath::intKey(std::string_view key) {
    // Eleven characters is the length of "-2147483648", the longest int32 text.
    if (key.empty() || key.size() > 11) return std::nullopt;
    size_t i = 0;
    if (key[0] == '-') {
        if (key.size() == 1) return std::nullopt;
        i = 1;
    }
    if (key[i] == '0' && (key.size() != 1)) return std::nullopt;  // "0" only; no "-0", "01"
    for (size_t k = i; k < key.size(); ++k)
        if (key[k] < '0' || key[k] > '9') return std::nullopt;
    int32_t v = 0;
    // Catches what the length test lets through, such as "2147483648", which is one above the
    // int32 maximum and so sorts as text.
    auto r = std::from_chars(key.data(), key.data() + key.size(), v);
    if (r.ec != std::errc() || r.ptr != key.data() + key.size()) return std::nullopt;
    return v;
}

// Since intKey accepts one spelling per number, 0 is returned just for identical keys.
int DbPath::compareKeys(std::string_view a, std::string_view b) {
    auto ia = intKey(a);
    auto ib = intKey(b);
    if (ia && ib) return *ia < *ib ? -1 : (*ia > *ib ? 1 : 0);
    if (ia) return -1;
    if (ib) return 1;
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool DbPath::keyLess(std::string_view a, std::string_view b) {
    return compareKeys(a, b) < 0;
}

DbPath DbPath::child(const DbPath& rel) const {
    DbPath p = *this;
    p.keys_.insert(p.keys_.end(), rel.keys_.begin(), rel.keys_.end());
    return p;
}

DbPath DbPath::child(std::string key) const {
    DbPath p = *this;
    p.keys_.push_back(std::move(key));
    return p;
}

DbPath DbPath::parent() const {
    DbPath p = *this;
    if (!p.keys_.empty()) p.keys_.pop_back();
    return p;
}

// Compares whole keys, so "users/ab" does not start with "users/a". The root is a prefix of every
// path.
bool DbPath::startsWith(const DbPath& p) const {
    if (p.keys_.size() > keys_.size()) return false;
    for (size_t i = 0; i < p.keys_.size(); ++i)
        if (keys_[i] != p.keys_[i]) return false;
    return true;
}

// The root gives an empty text, which parse() refuses. Code that will parse the result again has
// to put "/" in front.
std::string DbPath::toString() const {
    std::string s;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i) s += '/';
        s += keys_[i];
    }
    return s;
}

} // namespace services
