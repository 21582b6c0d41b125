#pragma once
// The result of one play of one game: created at game start with the game id and the saved
// level, filled by the game, handed to the score manager and stored under the game's scores.
// Database form: "score", "stat", "level", "timestamp"; the game id is part of the node's path.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/BaseGameModel.h"

struct GameScoreViewModel : BaseGameModel {
    int32_t score = 0;
    int64_t stat = 0;
    int32_t level = 1;
    int64_t timestamp = 0;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static GameScoreViewModel fromJson(const nlohmann::json& j);
    static GameScoreViewModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const GameScoreViewModel&) const = default;
};
