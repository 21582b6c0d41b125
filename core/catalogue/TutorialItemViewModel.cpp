/*
 * Converts one tutorial item between its struct and JSON, using the same three keys in both
 * directions.
 */
#include "core/catalogue/TutorialItemViewModel.h"

#include "core/models/JsonFields.h"

namespace Tutorial::Model {
namespace {

// A template because the two JSON types are distinct; both fromJson overloads share it and cannot
// drift apart.
template <class J>
TutorialItemViewModel readItem(const J& j) {
    TutorialItemViewModel m;
    JsonFields::read(j, "ID", m.ID);
    JsonFields::read(j, "Description", m.Description);
    JsonFields::read(j, "ExpectedActionID", m.ExpectedActionID);
    return m;
}

} // namespace

nlohmann::ordered_json TutorialItemViewModel::toJson() const {
    // The ordered type keeps the keys in the order they are assigned below.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["ID"] = ID;
    j["Description"] = Description;
    j["ExpectedActionID"] = ExpectedActionID;
    return j;
}

TutorialItemViewModel TutorialItemViewModel::fromJson(const nlohmann::json& j) { return readItem(j); }
TutorialItemViewModel TutorialItemViewModel::fromJson(const nlohmann::ordered_json& j) { return readItem(j); }

} // namespace Tutorial::Model
