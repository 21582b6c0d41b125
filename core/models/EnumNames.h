#pragma once
// Names of enumeration values, so that data files may give an enumeration either by its
// number or by its name. Each enumeration that is read from files specialises EnumNames
// next to its declaration.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct EnumNames;  // static constexpr std::array<std::pair<E, std::string_view>, N> entries

namespace enum_names_detail {
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace enum_names_detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// The name of a value; empty for a number that has no name.
template <NamedEnum E>
constexpr std::string_view enumName(E v) {
    for (const auto& [value, name] : EnumNames<E>::entries)
        if (value == v) return name;
    return {};
}

// The value of a name: exact match first, then ignoring case.
template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    for (const auto& [value, n] : EnumNames<E>::entries)
        if (n == name) return value;
    for (const auto& [value, n] : EnumNames<E>::entries)
        if (enum_names_detail::equalsIgnoreCase(n, name)) return value;
    return std::nullopt;
}

template <class E>
constexpr auto enumValue(E v) {
    return static_cast<std::underlying_type_t<E>>(v);
}
