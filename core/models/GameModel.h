#pragma once
// One catalogue entry of a game. statDescriptions holds (Key, Value) pairs, written in files
// as objects with the keys "Key" and "Value".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/eGameSubCategory.h"

struct GameModel {
    std::string gameId{};
    std::string description{};
    std::string shortDescription{};
    std::vector<eGameSubCategory> gameSubCategoryList{};
    std::vector<std::pair<std::string, std::string>> statDescriptions{};
    bool isEnabled = false;
    int32_t gameMainCategory = 0;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static GameModel fromJson(const nlohmann::json& j);
    static GameModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameModel&) const = default;
};
