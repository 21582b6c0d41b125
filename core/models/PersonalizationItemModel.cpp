/*
 * Converts a personalisation question to and from JSON. The reader fills a default record field by
 * field, so one bad value does not lose the others.
 */
#include "core/models/PersonalizationItemModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
PersonalizationItemModel readPersonalizationItemModel(const J& j) {
    PersonalizationItemModel m;
    JsonFields::read(j, "Question", m.Question);
    JsonFields::read(j, "Message", m.Message);
    // Positions count only the answers that could be read: ["a", 3, "b"] puts "b" at index 1.
    JsonFields::read(j, "Answers", m.Answers);
    JsonFields::read(j, "IsSingleOption", m.IsSingleOption);
    return m;
}

}  // namespace

nlohmann::ordered_json PersonalizationItemModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["Question"] = Question;
    j["Message"] = Message;
    j["Answers"] = Answers;
    j["IsSingleOption"] = IsSingleOption;
    return j;
}

PersonalizationItemModel PersonalizationItemModel::fromJson(const nlohmann::json& j) { return readPersonalizationItemModel(j); }
PersonalizationItemModel PersonalizationItemModel::fromJson(const nlohmann::ordered_json& j) { return readPersonalizationItemModel(j); }
