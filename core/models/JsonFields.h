#pragma once
// Lenient reading of record fields from JSON objects (catalogue files, text tables and
// database values), and the writing rules of the database form.
//
// Reading: a key is matched exactly, else ignoring case; a missing key or a null value
// keeps the field's default; a value of the wrong type keeps the default and logs a
// warning. Whole numbers may be written as floats (1.0) or as decimal text ("3");
// enumerations may be given by number or by name; a bad element of a list is skipped.
// Nothing here throws on outside data.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/EnumNames.h"

class JsonFields {
public:
    // The value under key (exact, then case-insensitive), or nullptr.
    template <class J>
    static const J* find(const J& obj, std::string_view key) {
        if (!obj.is_object()) return nullptr;
        auto it = obj.find(std::string(key));
        if (it != obj.end()) return &*it;
        for (auto i = obj.begin(); i != obj.end(); ++i)
            if (enum_names_detail::equalsIgnoreCase(i.key(), key)) return &*i;
        return nullptr;
    }

    // Reads obj[key] into out when present, not null and of a fitting type.
    template <class J, class T>
    static void read(const J& obj, std::string_view key, T& out) {
        const J* v = find(obj, key);
        if (!v || v->is_null()) return;
        T tmp{};
        if (convert(*v, tmp, key)) out = std::move(tmp);
        else warnWrongType(key);
    }

    // One value; false when it does not fit T.
    template <class J, class T>
    static bool convert(const J& v, T& out, std::string_view key = {}) {
        if constexpr (std::is_same_v<T, bool>) {
            if (v.is_boolean()) { out = v.template get<bool>(); return true; }
            if (v.is_number_integer() || v.is_number_unsigned()) {
                auto n = v.template get<int64_t>();
                if (n == 0 || n == 1) { out = n == 1; return true; }
                return false;
            }
            if (v.is_string()) {
                const auto& s = v.template get_ref<const std::string&>();
                if (enum_names_detail::equalsIgnoreCase(s, "true")) { out = true; return true; }
                if (enum_names_detail::equalsIgnoreCase(s, "false")) { out = false; return true; }
            }
            return false;
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            if constexpr (NamedEnum<T>) {
                if (v.is_string()) {
                    const auto& s = v.template get_ref<const std::string&>();
                    if (auto e = enumFromName<T>(s)) { out = *e; return true; }
                }
            }
            U n{};
            if (!convert(v, n, key)) return false;
            out = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return readInteger(v, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (v.is_number()) { out = static_cast<T>(v.template get<double>()); return true; }
            if (v.is_string()) {
                const auto& s = v.template get_ref<const std::string&>();
                double d = 0;
                auto r = std::from_chars(s.data(), s.data() + s.size(), d);
                if (r.ec == std::errc() && r.ptr == s.data() + s.size()) { out = static_cast<T>(d); return true; }
            }
            return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return false;
            out = v.template get<std::string>();
            return true;
        } else if constexpr (IsPair<T>::value) {
            // A (Key, Value) pair written as {"Key": ..., "Value": ...}.
            if (!v.is_object()) return false;
            if (const J* k = find(v, "Key"); k && !k->is_null() && !convert(*k, out.first, key)) return false;
            if (const J* val = find(v, "Value"); val && !val->is_null() && !convert(*val, out.second, key)) return false;
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) return false;
            out.clear();
            out.reserve(v.size());
            for (const auto& e : v) {
                typename T::value_type item{};
                if (e.is_null() && std::is_class_v<typename T::value_type>) { out.push_back(std::move(item)); continue; }
                if (convert(e, item, key)) out.push_back(std::move(item));
                else warnBadElement(key);
            }
            return true;
        } else {
            // A nested record with its own lenient reader.
            if (!v.is_object()) return false;
            out = T::fromJson(v);
            return true;
        }
    }

    // A float for the database form: whole values are written as integers ("3", not "3.0").
    static nlohmann::ordered_json number(double d) {
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return static_cast<int64_t>(d);
        return d;
    }

    static void warnWrongType(std::string_view key);
    static void warnBadElement(std::string_view key);

private:
    template <class T> struct IsVector : std::false_type {};
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T> struct IsPair : std::false_type {};
    template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};

    template <class J, class T>
    static bool readInteger(const J& v, T& out) {
        using L = std::numeric_limits<T>;
        if (v.is_number_unsigned()) {
            auto n = v.template get<uint64_t>();
            if (n > static_cast<uint64_t>(L::max())) return false;
            out = static_cast<T>(n);
            return true;
        }
        if (v.is_number_integer()) {
            auto n = v.template get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (n < 0 || static_cast<uint64_t>(n) > static_cast<uint64_t>(L::max())) return false;
            } else {
                if (n < static_cast<int64_t>(L::min()) || n > static_cast<int64_t>(L::max())) return false;
            }
            out = static_cast<T>(n);
            return true;
        }
        if (v.is_number_float()) {
            double d = v.template get<double>();
            if (!std::isfinite(d) || d != std::trunc(d)) return false;
            // Upper bound 2^bits (unsigned) or 2^(bits-1) (signed), both exact in a double.
            const double upper = std::is_unsigned_v<T> ? std::ldexp(1.0, L::digits) : -static_cast<double>(L::min());
            if (d < static_cast<double>(L::min()) || d >= upper) return false;
            out = static_cast<T>(d);
            return true;
        }
        if (v.is_string()) {
            const auto& s = v.template get_ref<const std::string&>();
            T n{};
            auto r = std::from_chars(s.data(), s.data() + s.size(), n);
            if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
            out = n;
            return true;
        }
        return false;
    }
};
