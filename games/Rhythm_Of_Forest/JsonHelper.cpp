/*
 * Converts between note lists and JSON text using nlohmann::json. FromJson is all or nothing: the
 * first bad item drops the whole list, while an empty "Items" array is a valid empty list.
 */
#include "games/Rhythm_Of_Forest/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Quorvel_rotf {

namespace {
std::nullopt_t fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}
} // namespace

std::optional<std::vector<SequenceElement>> JsonHelper::FromJson(const std::string& json, std::string* error) {
    // The last argument turns exceptions off, so bad text yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail(error, "not JSON");
    if (!doc.is_object() || !doc.contains("Items") || !doc["Items"].is_array()) return fail(error, "no \"Items\" array");
    std::vector<SequenceElement> items;
    for (const auto& e : doc["Items"]) {
        if (!e.is_object()) return fail(error, "an item is not an object");
        auto index = e.find("Index");
        auto time = e.find("Time");
        // A number written as 1.0 is refused here, while "Time" may be whole or fractional.
        if (index == e.end() || !index->is_number_integer()) return fail(error, "an item has no whole \"Index\"");
        if (time == e.end() || !time->is_number()) return fail(error, "an item has no numeric \"Time\"");
        const auto i = index->get<int64_t>();
        // Checked in 64 bits before narrowing, so 3000000000 is refused instead of becoming
        // another index.
        if (i < INT32_MIN || i > INT32_MAX) return fail(error, "an \"Index\" is out of range");
        items.emplace_back(static_cast<int32_t>(i), time->get<float>());
    }
    return items;
}

std::string JsonHelper::ToJson(const std::vector<SequenceElement>& items, bool prettyPrint) {
    nlohmann::json array = nlohmann::json::array();
    // The float is widened to double, so 0.1f is written as 0.10000000149011612 and reads back as
    // the same float.
    for (const auto& e : items) array.push_back({{"Index", e.Index}, {"Time", e.Time}});
    nlohmann::json doc = {{"Items", array}};
    return prettyPrint ? doc.dump(4) : doc.dump();
}

} // namespace Quorvel_rotf
