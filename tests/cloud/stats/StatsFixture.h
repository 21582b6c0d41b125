#pragma once
// The database layer on an embedded in-memory database with a signed-in user, and small
// helpers to build catalogue entries and results for the performance-score, statistics and
// comparison stores.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/cloud/database/DbLayerFixture.h"

namespace qtest {

class StatsFixture : public DbLayerFixture {
protected:
    void TearDown() override {
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
        DbLayerFixture::TearDown();
    }

    static GameScoreViewModel result(const std::string& gameId, int32_t score) {
        GameScoreViewModel r;
        r.gameId = gameId;
        r.score = score;
        return r;
    }
    // Writes at the server as an administrator (no rules), as if earlier plays had left it.
    void seed(const std::string& path, const nlohmann::json& value) {
        ASSERT_FALSE(db->otherClientSet(path, value).has_value()) << path;
        settle();
    }
    // The device's local date and time (UTC milliseconds and the zone's offset).
    static void deviceClock(int64_t utcMs, int offsetMinutes) {
        engine::DeviceClock::setFixedUtcMs(utcMs);
        engine::DeviceClock::setTimeZoneOffsetMinutes(offsetMinutes);
    }
};

}  // namespace qtest
