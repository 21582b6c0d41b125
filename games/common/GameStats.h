#pragma once
// A play's statistics, as every game records them at its end: the values go to the
// database's saveStat (started, not waited for), and the headline statistic, the value that
// the first description key names, goes into the result's `stat`.
//
// Description keys are a display position, a hyphen and the statistic's name
// ("0-numberOfCorrectMoves"); the letters of the first key name the headline statistic. Its
// value must be a whole number: any other value (a fraction, text that is not a number, a
// missing key) leaves `stat` at 0 and logs a line.
#include <cstdint>
#include <optional>
#include <string>

#include "core/models/GameScoreViewModel.h"
#include "core/seams/IQRealtimeDB.h"

namespace games {

// The headline statistic's name: the letters of the first description key; empty without one.
std::string headlineStatName(const IQRealtimeDB::StatDescriptions& descriptions);

// The value as a whole number, as its text would parse; none for fractions, non-finite
// numbers and text that is not a whole number.
std::optional<int64_t> wholeNumber(const IQRealtimeDB::StatValue& value);

// A success rate as the games store it: count / total x 100 computed in single precision and
// cut to a whole number (29 of 30 gives 96); 0 when total is 0 or below.
int32_t truncatedPercent(int32_t count, int32_t total);

// Saves the statistics and sets result.stat to the headline statistic (0 when it has none).
void recordStats(GameScoreViewModel& result, const IQRealtimeDB::StatData& values,
                 const IQRealtimeDB::StatDescriptions& descriptions);

} // namespace games
