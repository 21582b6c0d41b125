#pragma once
// A calendar date and time of day to the second, on std::chrono (proleptic Gregorian, no
// time zone). Adding years or months keeps the day of the month, pulled back to the last
// day of the month reached (29 February plus one year is 28 February); days, hours,
// minutes and seconds move the instant itself.
#include <chrono>
#include <cstdint>
#include <string>

namespace Quorvel_VaduVorudar {

class DateTime {
public:
    DateTime() = default;
    // A date and time; out-of-range parts are normalised by the calendar (day 0 is the
    // last day of the month before).
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddYears(int years) const;
    DateTime AddMonths(int months) const;
    DateTime AddDays(int64_t days) const;
    DateTime AddHours(int64_t hours) const;
    DateTime AddMinutes(int64_t minutes) const;
    DateTime AddSeconds(int64_t seconds) const;

    static int DaysInMonth(int year, int month);
    // this minus other, in seconds.
    int64_t SecondsSince(const DateTime& other) const;

    // "MM/dd/yyyy HH:mm:ss", the invariant general form.
    std::string ToString() const;

    bool operator==(const DateTime& o) const { return t_ == o.t_; }

private:
    explicit DateTime(std::chrono::sys_seconds t) : t_(t) {}
    std::chrono::year_month_day ymd() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> hms() const;

    std::chrono::sys_seconds t_{};
};

} // namespace Quorvel_VaduVorudar
