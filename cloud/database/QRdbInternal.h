#pragma once
// Small helpers shared by the sources of QRealtimeDBManager (QRealtimeDBManager*.cpp); not
// for use outside this folder.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Task.h"

namespace QRdbInternal {

// The error of a call whose database layer was destroyed while the call waited.
inline engine::TaskError gone() { return engine::TaskError{"the database layer is gone", -1}; }

// An integer as plain decimal text (database keys, stored counters).
inline std::string decimal(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The whole text read as a number of type T in the invariant form; nullopt for an empty
// text, a text with anything left over, or a value out of T's range.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T v{};
    const char* b = text.data();
    const char* e = b + text.size();
    auto r = std::from_chars(b, e, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return v;
}

}  // namespace QRdbInternal
