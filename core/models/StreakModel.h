#pragma once
// The user's daily-goal streak record. week has one slot per weekday (Sunday 0) holding the
// server time in milliseconds at which that day's goal was met, 0 when it was not; a new
// record's list is empty (with room for seven), the stores fill seven zeros.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct StreakModel {
    StreakModel() { week.reserve(7); }

    std::vector<int64_t> week{};
    int32_t lastCompletedDayIndex = 0;
    int32_t lastActiveDayIndex = 0;
    int32_t totalActiveDay = 0;
    int32_t activeStreak = 0;
    int32_t continuousCurrentStreak = 0;
    int32_t continuousBestStreak = 0;
    int32_t numberOfGamesPlayedToday = 0;
    int32_t numberOfGamesTarget = 0;
    int32_t monthlyTotalActiveDay = 0;
    int64_t lastCompletedDayEpoch = 0;

    // Database form: the fields under their own names, in declaration order.
    nlohmann::ordered_json toJson() const;
    // Lenient read of the file or database form (missing keys keep the defaults).
    static StreakModel fromJson(const nlohmann::json& j);
    static StreakModel fromJson(const nlohmann::ordered_json& j);

    bool operator==(const StreakModel&) const = default;
};
