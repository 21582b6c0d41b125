/*
 * Converts one text-table row to and from JSON through a shared template reader.
 */
#include "core/models/LocalizationItemModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
LocalizationItemModel readLocalizationItemModel(const J& j) {
    LocalizationItemModel m;
    JsonFields::read(j, "key", m.key);
    // A number is not turned into text: {"key": "a", "value": 5} keeps value empty and logs a
    // warning.
    JsonFields::read(j, "value", m.value);
    return m;
}

}  // namespace

nlohmann::ordered_json LocalizationItemModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["key"] = key;
    j["value"] = value;
    return j;
}

LocalizationItemModel LocalizationItemModel::fromJson(const nlohmann::json& j) { return readLocalizationItemModel(j); }
LocalizationItemModel LocalizationItemModel::fromJson(const nlohmann::ordered_json& j) { return readLocalizationItemModel(j); }
