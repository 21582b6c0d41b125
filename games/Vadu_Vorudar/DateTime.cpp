/*
 * Calendar arithmetic over a single time point, t_, counted in seconds. The getters split it into
 * a date and a time of day on each call, and the Add methods return a new value and leave the
 * original alone. Days, hours, minutes and seconds are plain offsets, while months and years go
 * through the calendar because their length varies.
 */
#include "games/Vadu_Vorudar/DateTime.h"

#include <cstdio>

namespace Quorvel_VaduVorudar {

using namespace std::chrono;

// Out-of-range parts roll over instead of failing: month 14 of 2023 is February 2024, and 30
// February 2023 becomes 2 March.
DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    // Month and day are normalised through the first of the month and a day offset.
    const year_month ym = year_month{std::chrono::year{year}, January} + months{month - 1};
    const sys_days first = sys_days{ym / 1};
    return DateTime{first + days{day - 1} + hours{hour} + minutes{minute} + seconds{second}};
}

// floor rounds towards the past, so times before 1970 keep the right day and a non-negative time
// of day: one second before the epoch is 23:59:59 on 31 December 1969.
year_month_day DateTime::ymd() const { return year_month_day{floor<days>(t_)}; }
hh_mm_ss<seconds> DateTime::hms() const { return hh_mm_ss<seconds>{t_ - floor<days>(t_)}; }

int DateTime::Year() const { return static_cast<int>(ymd().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(ymd().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(ymd().day())); }
int DateTime::Hour() const { return static_cast<int>(hms().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(hms().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(hms().seconds().count()); }

int DateTime::DaysInMonth(int year, int month) {
    // Zero marks an invalid month, which ClockBehaviour::boundDay relies on.
    if (month < 1 || month > 12) return 0;
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

DateTime DateTime::AddMonths(int count) const {
    const year_month_day d = ymd();
    const year_month ym = year_month{d.year(), d.month()} + months{count};
    const int year = static_cast<int>(ym.year());
    const int month = static_cast<int>(static_cast<unsigned>(ym.month()));
    int day = static_cast<int>(static_cast<unsigned>(d.day()));
    const int last = DaysInMonth(year, month);
    // Cuts the day to the target month's length: 31 January 2023 plus one month is 28 February.
    // Adding and then subtracting months may therefore not return to the start.
    if (day > last) day = last;
    const seconds timeOfDay = t_ - floor<days>(t_);
    return DateTime{sys_days{ym / std::chrono::day{static_cast<unsigned>(day)}} + timeOfDay};
}

// Uses the same cut, so 29 February 2024 plus one year is 28 February 2025.
DateTime DateTime::AddYears(int count) const { return AddMonths(count * 12); }
DateTime DateTime::AddDays(int64_t count) const { return DateTime{t_ + days{count}}; }
DateTime DateTime::AddHours(int64_t count) const { return DateTime{t_ + hours{count}}; }
DateTime DateTime::AddMinutes(int64_t count) const { return DateTime{t_ + minutes{count}}; }
DateTime DateTime::AddSeconds(int64_t count) const { return DateTime{t_ + seconds{count}}; }

// Negative when other is the later time.
int64_t DateTime::SecondsSince(const DateTime& other) const { return (t_ - other.t_).count(); }

std::string DateTime::ToString() const {
    char buf[40];
    // Month comes before day: 3 July 2021, 09:05 prints as 07/03/2021 09:05:00.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(), Second());
    return buf;
}

} // namespace Quorvel_VaduVorudar
