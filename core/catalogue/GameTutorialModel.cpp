/*
 * Converts a game's tutorial between its struct and JSON, handing each list item to
 * TutorialItemViewModel for writing.
 */
#include "core/catalogue/GameTutorialModel.h"

#include "core/models/JsonFields.h"

namespace Tutorial::Model {
namespace {

// One template serves both JSON types, so the two fromJson overloads read the same keys in the
// same way.
template <class J>
GameTutorialModel readTutorial(const J& j) {
    GameTutorialModel m;
    JsonFields::read(j, "GameId", m.GameId);
    JsonFields::read(j, "TutorialItemList", m.TutorialItemList);
    return m;
}

} // namespace

nlohmann::ordered_json GameTutorialModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["GameId"] = GameId;
    // Set before the loop so that an empty tutorial is written as [].
    j["TutorialItemList"] = nlohmann::ordered_json::array();
    for (const auto& item : TutorialItemList) j["TutorialItemList"].push_back(item.toJson());
    return j;
}

GameTutorialModel GameTutorialModel::fromJson(const nlohmann::json& j) { return readTutorial(j); }
GameTutorialModel GameTutorialModel::fromJson(const nlohmann::ordered_json& j) { return readTutorial(j); }

} // namespace Tutorial::Model
