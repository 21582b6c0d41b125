#pragma once
// One workout of the workout catalogue: a named, ordered set of game ids.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/eWorkoutDifficulty.h"

struct WorkoutModel {
    int32_t workoutID = 0;
    eWorkoutDifficulty workoutDifficulty = eWorkoutDifficulty::CASUAL;
    std::string name{};
    std::string shortDescription{};
    std::string description{};
    bool isEnabled = false;
    std::vector<std::string> includedGames{};
    std::string workoutMainCategory{};
    int32_t recommendedRepeatInterval = 0;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static WorkoutModel fromJson(const nlohmann::json& j);
    static WorkoutModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const WorkoutModel&) const = default;
};
