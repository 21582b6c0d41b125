#pragma once
// One onboarding information page.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct OnboardingInfoModel {
    int32_t infoId = 0;
    std::string Title{};
    std::vector<std::string> infoTextList{};

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static OnboardingInfoModel fromJson(const nlohmann::json& j);
    static OnboardingInfoModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const OnboardingInfoModel&) const = default;
};
