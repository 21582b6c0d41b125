#pragma once
// A game's scoring configuration. A new record is all zero with no game id, which is also
// what a lookup for a game without a configuration returns.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct GameScoreConfigModel {
    std::string gameId{};
    int32_t trueAnswerPoint = 0;
    int32_t falseAnswerPoint = 0;
    int32_t bonusPoint = 0;
    int32_t lowestScore = 0;
    int32_t highestScore = 0;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static GameScoreConfigModel fromJson(const nlohmann::json& j);
    static GameScoreConfigModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameScoreConfigModel&) const = default;
};
