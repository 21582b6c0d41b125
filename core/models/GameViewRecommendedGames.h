#pragma once
// The recommended games of one weekday: catalogue indexes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct GameViewRecommendedGames {
    std::vector<int32_t> gamesIndexList{};

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static GameViewRecommendedGames fromJson(const nlohmann::json& j);
    static GameViewRecommendedGames fromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameViewRecommendedGames&) const = default;
};
