/*
 * Converts an onboarding page to and from JSON, with one template reader behind both fromJson
 * overloads.
 */
#include "core/models/OnboardingInfoModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
OnboardingInfoModel readOnboardingInfoModel(const J& j) {
    OnboardingInfoModel m;
    JsonFields::read(j, "infoId", m.infoId);
    JsonFields::read(j, "Title", m.Title);
    // A null element becomes an empty string and keeps its place, while a number is dropped: ["a",
    // null, 5] gives {"a", ""}.
    JsonFields::read(j, "infoTextList", m.infoTextList);
    return m;
}

}  // namespace

nlohmann::ordered_json OnboardingInfoModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["infoId"] = infoId;
    j["Title"] = Title;
    j["infoTextList"] = infoTextList;
    return j;
}

OnboardingInfoModel OnboardingInfoModel::fromJson(const nlohmann::json& j) { return readOnboardingInfoModel(j); }
OnboardingInfoModel OnboardingInfoModel::fromJson(const nlohmann::ordered_json& j) { return readOnboardingInfoModel(j); }
