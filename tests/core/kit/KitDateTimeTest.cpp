// Date-time operations: second counts, saturation, expiry against the injected device
// clock, and date text.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/kit/KitDateTime.h"
#include "engine/core/Time.h"

using Kit::KitDateTime;

namespace {

// Both the fixed time and the zone offset live in the engine as shared state, so a test that sets
// them would change what later tests read as "now".
class KitDateTimeTest : public ::testing::Test {
protected:
    // Runs after a failed check too, so neither setting outlives its test. An empty offset removes
    // the override.
    void TearDown() override {
        engine::DeviceClock::useRealClock();
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    }
    static int64_t ms(KitDateTime::Date d) { return KitDateTime::toMs(d); }
};

}  // namespace

TEST_F(KitDateTimeTest, SecondCounts) {
    // The two counts differ by 946684800, the Unix seconds at the start of 2000. One minute into
    // 2000 is thus 946684860 and 60, and one second into 1970 is 1 and 1 - 946684800 = -946684799.
    struct Case { KitDateTime::Date date; int32_t unixSeconds; int32_t millSeconds; };
    // Each count reaches its 32-bit limit at a different date. At 2038-01-19 03:14:08 the Unix
    // count would be 2147483648 and is held at 2147483647, while the count from 2000 is still
    // 1200798848. The last row fits the Unix count exactly but lies below the range of the other.
    const Case cases[] = {
        {KitDateTime::make(2000, 1, 1, 0, 1), 946684860, 60},
        {KitDateTime::make(1970, 1, 1, 0, 0, 1), 1, -946684799},
        {KitDateTime::make(1969, 12, 31, 23, 59, 59, 500), 0, -946684800},  // whole seconds, toward zero
        {KitDateTime::make(2038, 1, 19, 3, 14, 7), 2147483647, 1200798847},
        {KitDateTime::make(2038, 1, 19, 3, 14, 8), 2147483647, 1200798848},  // saturates, never wraps
        {KitDateTime::make(2069, 1, 19, 3, 14, 8), 2147483647, 2147483647},
        {KitDateTime::make(1901, 12, 13, 20, 45, 52), -2147483648, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ms(c.date));
        EXPECT_EQ(KitDateTime::_ToUnixTimestamp(c.date), c.unixSeconds);
        EXPECT_EQ(KitDateTime::_ToMillTimestamp(c.date), c.millSeconds);
    }
}

TEST_F(KitDateTimeTest, DatesFromSecondCounts) {
    EXPECT_EQ(KitDateTime::GetDateTimeFromMillTime(60), KitDateTime::make(2000, 1, 1, 0, 1));
    // The same count is passed as a signed and as an unsigned number, and both must give the same
    // date.
    EXPECT_EQ(KitDateTime::GetDateTimeFromMillTime(uint64_t{60}), KitDateTime::make(2000, 1, 1, 0, 1));
    EXPECT_EQ(KitDateTime::GetDateTimeFromUnixTime(int64_t{1709211907}), KitDateTime::make(2024, 2, 29, 13, 5, 7));
    EXPECT_EQ(KitDateTime::GetDateTimeFromUnixTime(-1), KitDateTime::make(1969, 12, 31, 23, 59, 59));
    // Counts beyond the calendar clamp to its ends instead of overflowing.
    EXPECT_EQ(KitDateTime::GetDateTimeFromUnixTime(std::numeric_limits<uint64_t>::max()),
              KitDateTime::make(9999, 12, 31, 23, 59, 59));
    // The low end is midnight on the first day of year 1; make fills the omitted time with zeros.
    EXPECT_EQ(KitDateTime::GetDateTimeFromMillTime(std::numeric_limits<int64_t>::min()), KitDateTime::make(1, 1, 1));
}

TEST_F(KitDateTimeTest, ExpiryAgainstTheDeviceLocalClock) {
    // The fixed time is UTC. With 180 minutes added, now() gives 15:00 while utcNow() stays at
    // 12:00.
    engine::DeviceClock::setFixedUtcMs(ms(KitDateTime::make(2024, 3, 10, 12, 0)));
    engine::DeviceClock::setTimeZoneOffsetMinutes(180);  // local 15:00
    EXPECT_EQ(KitDateTime::now(), KitDateTime::make(2024, 3, 10, 15, 0));
    EXPECT_EQ(KitDateTime::utcNow(), KitDateTime::make(2024, 3, 10, 12, 0));
    // 23:30 plus three hours passes midnight, so the day must move on as well.
    EXPECT_EQ(KitDateTime::localFromUtcMs(ms(KitDateTime::make(2024, 3, 10, 23, 30))), KitDateTime::make(2024, 3, 11, 2, 30));

    // A local time that happens to equal the current UTC time. An expiry check against UTC would
    // see an age of zero and fail the next two lines.
    const auto threeHoursAgo = KitDateTime::make(2024, 3, 10, 12, 0);
    EXPECT_TRUE(KitDateTime::_IsExpired(threeHoursAgo, 2));
    EXPECT_TRUE(KitDateTime::_IsExpired(threeHoursAgo, 2.99));
    EXPECT_FALSE(KitDateTime::_IsExpired(threeHoursAgo, 3));  // more than, not as many as
    // This date is five hours ahead, so its age is negative and not above even a limit of zero.
    EXPECT_FALSE(KitDateTime::_IsExpired(KitDateTime::make(2024, 3, 10, 20, 0), 0));
    EXPECT_EQ(KitDateTime::_ToFileName("shot_", "yyyyMMdd_HHmmss"), "shot_20240310_150000");
}

TEST_F(KitDateTimeTest, DateText) {
    const auto d = KitDateTime::make(2024, 2, 9, 13, 5, 7, 42);
    struct Case { const char* pattern; const char* expected; };
    // A letter standing alone selects a whole standard format, so "d" gives the full date, while
    // the same letter inside a longer pattern gives the day number. Quotes and backslashes keep
    // letters as plain text.
    const Case cases[] = {
        {"dd/MM/yyyy", "09/02/2024"},
        {"dd MMMM yyyy", "09 February 2024"},
        {"MM_yyyy", "02_2024"},
        {"ddd, d MMM yy h:mm tt", "Fri, 9 Feb 24 1:05 PM"},
        {"dddd HH:mm:ss.fff", "Friday 13:05:07.042"},
        {"yyyy'-'MM'-'dd'T'HH", "2024-02-09T13"},
        {"\\d\\a\\y d", "day 9"},
        {"d", "02/09/2024"},
        {"T", "13:05:07"},
        {"s", "2024-02-09T13:05:07"},
    };
    for (const auto& c : cases) EXPECT_EQ(KitDateTime::format(d, c.pattern), c.expected) << c.pattern;

    // The leap day shows where counting starts: 31 + 29 = 60, so the first of January is day 1.
    auto p = KitDateTime::parts(KitDateTime::make(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(p.dayOfWeek, 4);  // a Thursday
    EXPECT_EQ(p.dayOfYear, 60);
    EXPECT_EQ(p.millisecond, 999);
    // One millisecond before 1970 must round down into 1969. Rounding toward zero would give hour
    // 0 of 1970.
    EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(-1)).year, 1969);
    EXPECT_EQ(KitDateTime::parts(KitDateTime::fromMs(-1)).hour, 23);
}
