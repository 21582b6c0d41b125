/*
 * Converts a notification to and from JSON; the two fromJson overloads differ only in the JSON
 * type they pass to the shared reader.
 */
#include "core/models/NotificationModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
NotificationModel readNotificationModel(const J& j) {
    NotificationModel m;
    JsonFields::read(j, "notificationTitle", m.notificationTitle);
    JsonFields::read(j, "notificationBody", m.notificationBody);
    // Besides true and false, the numbers 0 and 1 and the words "true" and "false" in any case are
    // accepted; 2 keeps false and logs a warning.
    JsonFields::read(j, "notificationHasRead", m.notificationHasRead);
    return m;
}

}  // namespace

nlohmann::ordered_json NotificationModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["notificationTitle"] = notificationTitle;
    j["notificationBody"] = notificationBody;
    j["notificationHasRead"] = notificationHasRead;
    return j;
}

NotificationModel NotificationModel::fromJson(const nlohmann::json& j) { return readNotificationModel(j); }
NotificationModel NotificationModel::fromJson(const nlohmann::ordered_json& j) { return readNotificationModel(j); }
