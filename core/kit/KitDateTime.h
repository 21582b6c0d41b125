#pragma once
// Dates as wall-clock date and time without a time zone (milliseconds since 1970-01-01
// 00:00 in whatever zone the caller means), second counts, and date text.
//
// "Now" comes from engine::DeviceClock, so tests fix the clock and the zone. Dates are
// kept within the calendar's years 1 to 9999; counts that would leave it clamp to its ends.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kit {

class KitDateTime {
public:
    using Date = std::chrono::local_time<std::chrono::milliseconds>;

    struct Parts {
        int year = 1970, month = 1, day = 1;  // month 1 to 12
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        int dayOfWeek = 4;                    // Sunday 0 to Saturday 6
        int dayOfYear = 1;                    // 1 to 366
    };

    static Date make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static Date fromMs(int64_t msSince1970);
    static int64_t toMs(Date d);
    static Parts parts(Date d);

    // The device's present local time and UTC.
    static Date now();
    static Date utcNow();
    // Milliseconds since 1970 in UTC (a server time) as the device's local date and time.
    static Date localFromUtcMs(int64_t utcMs);

    // Whole seconds from 1970-01-01 00:00 to the date, as a 32-bit number (saturating
    // outside the 32-bit range, which a date after January 2038 leaves).
    static int32_t _ToUnixTimestamp(Date d);
    // Whole seconds from 2000-01-01 00:00 to the date, as a 32-bit number (saturating).
    static int32_t _ToMillTimestamp(Date d);
    // 1970-01-01 00:00 (or 2000-01-01 00:00) plus the seconds.
    template <std::integral I>
    static Date GetDateTimeFromUnixTime(I seconds) { return plusSeconds(0, seconds); }
    template <std::integral I>
    static Date GetDateTimeFromMillTime(I seconds) { return plusSeconds(kSeconds1970To2000, seconds); }

    // True when more than `hour` hours lie between the date and the present local time
    // (the date lies more than `hour` hours in the past).
    static bool _IsExpired(Date d, double hour);

    // The prefix followed by the date (or the present local time) in the format pattern.
    static std::string _ToFileName(Date d, std::string_view prefix, std::string_view format);
    static std::string _ToFileName(std::string_view prefix, std::string_view format);

    // Date text in a pattern of the usual letters: yyyy yy MM M MMM MMMM dd d ddd dddd
    // HH H hh h mm m ss s f... F... tt t; "/" and ":" are the invariant separators; quoted
    // text and \x are literal. Single-letter patterns are the standard invariant forms: "d"
    // MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "t" HH:mm, "T" HH:mm:ss, "g", "G", "s", "u", "M", "Y".
    // Month and day names are English.
    static std::string format(Date d, std::string_view pattern);

private:
    static constexpr int64_t kSeconds1970To2000 = 946684800;
    static Date clampedFromSeconds(long double seconds);
    template <std::integral I>
    static Date plusSeconds(int64_t base, I seconds) {
        return clampedFromSeconds(static_cast<long double>(base) + static_cast<long double>(seconds));
    }
};

}  // namespace Kit
