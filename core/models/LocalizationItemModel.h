#pragma once
// One row of a text table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct LocalizationItemModel {
    std::string key{};
    std::string value{};

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static LocalizationItemModel fromJson(const nlohmann::json& j);
    static LocalizationItemModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const LocalizationItemModel&) const = default;
};
