#pragma once
// JSON text to records and lists of records and back. Records provide
// `static T fromJson(const nlohmann::json&)` (lenient: missing keys keep the defaults) and
// `nlohmann::ordered_json toJson() const` (fields in declaration order); other element types
// (text, numbers, booleans, enumerations as numbers) are converted directly.
//
// Empty text never fails: an empty list or none, with the warnings below. Text that is not
// valid JSON, or JSON of the wrong shape for the type (an object where a list is expected,
// a number where a record is expected), gives a result with ok == false and the reason;
// it never throws.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/kit/KitJsonResult.h"
#include "core/models/JsonFields.h"

namespace Kit {

class KitJson {
public:
    // A list read from a JSON array. Empty text: the warning "There is nothing to return"
    // and an empty list; "null": an empty list.
    template <class T>
    static KitJsonResult<std::vector<T>> _DeserializeList(std::string_view text) {
        KitJsonResult<std::vector<T>> r;
        if (isBlank(text)) {
            warnNothingToReturn();
            return r;
        }
        auto parsed = parse(text);
        if (!parsed.ok) return fail<std::vector<T>>(parsed.error);
        std::string err;
        if (!fromJsonValue(parsed.value, r.value, err)) return fail<std::vector<T>>(err);
        return r;
    }

    // One value read from the text (a record, a list, a number...). Empty text: the warning
    // "Your string is empty for deserialization." and none; "null": none.
    template <class T>
    static KitJsonResult<std::optional<T>> _DeserializeObject(std::string_view text) {
        KitJsonResult<std::optional<T>> r;
        if (isBlank(text)) {
            warnEmptyString();
            return r;
        }
        auto parsed = parse(text);
        if (!parsed.ok) return fail<std::optional<T>>(parsed.error);
        if (parsed.value.is_null()) return r;
        T v{};
        std::string err;
        if (!fromJsonValue(parsed.value, v, err)) return fail<std::optional<T>>(err);
        r.value = std::move(v);
        return r;
    }

    // Indented JSON text (two spaces) of a list or a value.
    template <class T>
    static std::string _SerializeList(const std::vector<T>& list) {
        return toJsonValue(list).dump(2);
    }
    template <class T>
    static std::string _SerializeObject(const T& value) {
        return toJsonValue(value).dump(2);
    }

    // Building blocks, also used by loaders that read the JSON tree themselves.
    static KitJsonResult<nlohmann::json> parse(std::string_view text);

    template <class T>
    static bool fromJsonValue(const nlohmann::json& j, T& out, std::string& error) {
        if constexpr (IsVector<T>::value) {
            if (j.is_null()) { out.clear(); return true; }
            if (!j.is_array()) { error = "expected a JSON array, found " + std::string(j.type_name()); return false; }
            out.clear();
            out.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                std::string e;
                if (!fromJsonValue(j[i], item, e)) {
                    char num[24];
                    auto end = std::to_chars(num, num + sizeof num, i).ptr;
                    error = "element " + std::string(num, end) + ": " + e;
                    return false;
                }
                out.push_back(std::move(item));
            }
            return true;
        } else if constexpr (requires { T::fromJson(j); }) {
            if (j.is_null()) { out = T{}; return true; }
            if (!j.is_object()) { error = "expected a JSON object, found " + std::string(j.type_name()); return false; }
            out = T::fromJson(j);
            return true;
        } else {
            if (JsonFields::convert(j, out)) return true;
            error = "unexpected JSON " + std::string(j.type_name());
            return false;
        }
    }

    template <class T>
    static nlohmann::ordered_json toJsonValue(const T& v) {
        if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json a = nlohmann::ordered_json::array();
            for (const auto& e : v) a.push_back(toJsonValue(e));
            return a;
        } else if constexpr (requires { v.toJson(); }) {
            return v.toJson();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(v);
        } else {
            return nlohmann::ordered_json(v);
        }
    }

private:
    template <class T> struct IsVector : std::false_type {};
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

    template <class T>
    static KitJsonResult<T> fail(std::string why) {
        KitJsonResult<T> r;
        r.ok = false;
        r.error = std::move(why);
        return r;
    }
    static bool isBlank(std::string_view text);
    static void warnNothingToReturn();
    static void warnEmptyString();
};

}  // namespace Kit
