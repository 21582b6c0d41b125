#pragma once
// The user record written as the user's node at sign-up.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct UserModel {
    std::string userId{};
    std::string userName{};
    std::string email{};

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static UserModel fromJson(const nlohmann::json& j);
    static UserModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const UserModel&) const = default;
};
