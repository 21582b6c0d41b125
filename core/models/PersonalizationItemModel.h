#pragma once
// One personalisation question of the onboarding: the question, its instruction, the
// answers, and whether only one answer may be chosen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct PersonalizationItemModel {
    std::string Question{};
    std::string Message{};
    std::vector<std::string> Answers{};
    bool IsSingleOption = false;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static PersonalizationItemModel fromJson(const nlohmann::json& j);
    static PersonalizationItemModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const PersonalizationItemModel&) const = default;
};
