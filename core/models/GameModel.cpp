/*
 * Converts a catalogue entry to and from JSON. One template serves both fromJson overloads, and
 * enumerations are written as numbers even though the main category may be read by name.
 */
#include "core/models/GameModel.h"

#include "core/models/JsonFields.h"
#include "core/models/eGameMainCategory.h"

namespace {

template <class J>
GameModel readGameModel(const J& j) {
    GameModel m;
    JsonFields::read(j, "gameId", m.gameId);
    JsonFields::read(j, "description", m.description);
    JsonFields::read(j, "shortDescription", m.shortDescription);
    JsonFields::read(j, "gameSubCategoryList", m.gameSubCategoryList);
    JsonFields::read(j, "statDescriptions", m.statDescriptions);
    JsonFields::read(j, "isEnabled", m.isEnabled);
    // The main category's number, also accepted by its name.
    auto category = static_cast<eGameMainCategory>(m.gameMainCategory);
    // Reads into an enum copy that starts from the default, so a missing key leaves
    // gameMainCategory at 0; the result is then stored back as a number.
    JsonFields::read(j, "gameMainCategory", category);
    m.gameMainCategory = enumValue(category);
    return m;
}

}  // namespace

nlohmann::ordered_json GameModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["gameId"] = gameId;
    j["description"] = description;
    j["shortDescription"] = shortDescription;
    // Assigning an array first makes an empty list appear as [] instead of leaving the key out.
    j["gameSubCategoryList"] = nlohmann::ordered_json::array();
    for (auto e : gameSubCategoryList) j["gameSubCategoryList"].push_back(enumValue(e));
    j["statDescriptions"] = nlohmann::ordered_json::array();
    // Each pair becomes one object: ("a", "b") is written as {"Key": "a", "Value": "b"}.
    for (const auto& [k, v] : statDescriptions) j["statDescriptions"].push_back({{"Key", k}, {"Value", v}});
    j["isEnabled"] = isEnabled;
    j["gameMainCategory"] = gameMainCategory;
    return j;
}

GameModel GameModel::fromJson(const nlohmann::json& j) { return readGameModel(j); }
GameModel GameModel::fromJson(const nlohmann::ordered_json& j) { return readGameModel(j); }
