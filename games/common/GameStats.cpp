/*
 * Turns a play's raw values into a saved record and one whole-number headline. recordStats saves
 * first, then searches the values for the name that headlineStatName extracts and converts the
 * match with wholeNumber. The result's gameId must be set before that call, since it names the
 * record.
 */
#include "games/common/GameStats.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/seams/Seam.h"
#include "engine/core/Log.h"

namespace games {

int32_t truncatedPercent(int32_t count, int32_t total) {
    if (total <= 0) return 0;
    // The cast cuts towards zero: 2 of 3 is 66.67 and gives 66, not 67.
    return static_cast<int32_t>(static_cast<float>(count) / static_cast<float>(total) * 100.0f);
}

std::string headlineStatName(const IQRealtimeDB::StatDescriptions& descriptions) {
    std::string name;
    if (descriptions.empty()) return name;
    // Digits and the hyphen drop out wherever they stand, so a value's key must consist of ASCII
    // letters alone to match the name.
    for (char c : descriptions.front().first)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) name += c;
    return name;
}

std::optional<int64_t> wholeNumber(const IQRealtimeDB::StatValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<int64_t> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                int64_t out = 0;
                const char* end = v.data() + v.size();
                auto [p, ec] = std::from_chars(v.data(), end, out);
                // The whole text must be used up: "12" gives 12, while "12.5" stops at the point
                // with p != end. Overflow and text without leading digits show in ec.
                if (ec != std::errc() || p != end || v.empty()) return std::nullopt;
                return out;
            } else if constexpr (std::is_floating_point_v<T>) {
                // Whole floats write as "3" and so parse; 2^63 is the first value out of range.
                if (!std::isfinite(v) || std::trunc(v) != v) return std::nullopt;
                // Tested before the cast, because converting a float outside the int64_t range is
                // undefined; -2^63 itself fits and passes.
                if (v < -9223372036854775808.0 || v >= 9223372036854775808.0) return std::nullopt;
                return static_cast<int64_t>(v);
            } else {
                return static_cast<int64_t>(v);
            }
        },
        value);
}

void recordStats(GameScoreViewModel& result, const IQRealtimeDB::StatData& values,
                 const IQRealtimeDB::StatDescriptions& descriptions) {
    Seam<IQRealtimeDB>::get().saveStat(result.gameId, values, descriptions);
    // Cleared before the search, so a missing or unusable value cannot leave an earlier number
    // behind.
    result.stat = 0;
    const std::string name = headlineStatName(descriptions);
    for (const auto& [key, value] : values) {
        if (key != name) continue;
        if (auto n = wholeNumber(value)) {
            result.stat = *n;
        } else {
            engine::Log::warning(engine::Log::format("Headline statistic {0} of {1} is not a whole number; stat stays 0", {name, result.gameId}));
        }
        // The first entry with the name decides, even when its value could not be used.
        return;
    }
    engine::Log::warning(engine::Log::format("Headline statistic {0} of {1} has no value; stat stays 0", {name, result.gameId}));
}

} // namespace games
