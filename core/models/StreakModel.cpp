/*
 * Converts the streak record to and from JSON. The reader starts from a default record, so an
 * absent counter stays 0 and an absent week stays empty; toJson writes every field, defaults
 * included.
 */
#include "core/models/StreakModel.h"

#include "core/models/JsonFields.h"

namespace {

template <class J>
StreakModel readStreakModel(const J& j) {
    StreakModel m;
    // The list takes its length from the JSON: an empty array gives an empty week, not seven
    // zeros.
    JsonFields::read(j, "week", m.week);
    JsonFields::read(j, "lastCompletedDayIndex", m.lastCompletedDayIndex);
    JsonFields::read(j, "lastActiveDayIndex", m.lastActiveDayIndex);
    JsonFields::read(j, "totalActiveDay", m.totalActiveDay);
    JsonFields::read(j, "activeStreak", m.activeStreak);
    JsonFields::read(j, "continuousCurrentStreak", m.continuousCurrentStreak);
    JsonFields::read(j, "continuousBestStreak", m.continuousBestStreak);
    JsonFields::read(j, "numberOfGamesPlayedToday", m.numberOfGamesPlayedToday);
    JsonFields::read(j, "numberOfGamesTarget", m.numberOfGamesTarget);
    JsonFields::read(j, "monthlyTotalActiveDay", m.monthlyTotalActiveDay);
    // Held in 64 bits, unlike the counters above: 3000000000 fits here, while an int32_t field
    // would refuse it and keep its default.
    JsonFields::read(j, "lastCompletedDayEpoch", m.lastCompletedDayEpoch);
    return m;
}

}  // namespace

nlohmann::ordered_json StreakModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // An empty week is written as an empty array, so the key is present even for a new record.
    j["week"] = week;
    j["lastCompletedDayIndex"] = lastCompletedDayIndex;
    j["lastActiveDayIndex"] = lastActiveDayIndex;
    j["totalActiveDay"] = totalActiveDay;
    j["activeStreak"] = activeStreak;
    j["continuousCurrentStreak"] = continuousCurrentStreak;
    j["continuousBestStreak"] = continuousBestStreak;
    j["numberOfGamesPlayedToday"] = numberOfGamesPlayedToday;
    j["numberOfGamesTarget"] = numberOfGamesTarget;
    j["monthlyTotalActiveDay"] = monthlyTotalActiveDay;
    j["lastCompletedDayEpoch"] = lastCompletedDayEpoch;
    return j;
}

StreakModel StreakModel::fromJson(const nlohmann::json& j) { return readStreakModel(j); }
StreakModel StreakModel::fromJson(const nlohmann::ordered_json& j) { return readStreakModel(j); }
