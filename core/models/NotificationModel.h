#pragma once
// One in-app notification; notificationHasRead is false for a new one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct NotificationModel {
    std::string notificationTitle{};
    std::string notificationBody{};
    bool notificationHasRead = false;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static NotificationModel fromJson(const nlohmann::json& j);
    static NotificationModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const NotificationModel&) const = default;
};
