/*
 * Converts the user record to and from JSON through one shared template reader.
 */
#include "core/models/UserModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
UserModel readUserModel(const J& j) {
    UserModel m;
    JsonFields::read(j, "userId", m.userId);
    JsonFields::read(j, "userName", m.userName);
    JsonFields::read(j, "email", m.email);
    return m;
}

}  // namespace

nlohmann::ordered_json UserModel::toJson() const {
    // An ordered_json object keeps the order of insertion; a plain json object would sort the keys
    // and put email first.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["userId"] = userId;
    j["userName"] = userName;
    j["email"] = email;
    return j;
}

UserModel UserModel::fromJson(const nlohmann::json& j) { return readUserModel(j); }
UserModel UserModel::fromJson(const nlohmann::ordered_json& j) { return readUserModel(j); }
