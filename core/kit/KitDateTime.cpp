/*
 * Converts between wall-clock dates, calendar fields, second counts and pattern text. A date is a
 * bare millisecond count, so differences and offsets are worked out on the number from toMs(), and
 * parts() is where it becomes year, month and time of day. format() takes those fields once and
 * then walks the pattern run by run; the file-name builders go through it. Second counts going out
 * saturate to 32 bits, and those coming in are clamped before they become a date. The present time
 * is read from the engine's device clock, and no state is kept here between calls.
 */
#include "core/kit/KitDateTime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace Kit {

namespace {

using namespace std::chrono;

// Years 1 to 9999, in seconds relative to 1970.
constexpr int64_t kMinSeconds = -62135596800LL;
constexpr int64_t kMaxSeconds = 253402300799LL;

constexpr std::array<std::string_view, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The minus sign does not count toward the width: -5 at width 2 gives "-05". A number longer than
// the width is kept whole.
std::string padded(int64_t v, int width) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    std::string s(buf, r.ptr);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// A plain cast would wrap: 2147483648 would turn negative, while here it stays at 2147483647.
int32_t saturate32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t wholeSecondsBetween(int64_t fromMs, int64_t toMs) {
    // Truncated toward zero, as a count of whole seconds.
    return (toMs - fromMs) / 1000;
}

// An empty result means the letter has no standard form; format() then reads it as a custom
// pattern of one letter.
std::string_view standardPattern(char c) {
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'M': case 'm': return "MMMM dd";
        case 'Y': case 'y': return "yyyy MMMM";
        default: return {};
    }
}

}  // namespace

// The time fields are added to midnight, so values past their usual range carry over: hour 25 is
// 01:00 on the next day. A day past the month's end carries too (30 February 2023 becomes 2
// March), but the month itself must be 1 to 12.
KitDateTime::Date KitDateTime::make(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    auto ymd = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::day{static_cast<unsigned>(day)};
    auto days = local_days{ymd};
    return time_point_cast<milliseconds>(days) + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

KitDateTime::Date KitDateTime::fromMs(int64_t ms) { return Date{milliseconds{ms}}; }

int64_t KitDateTime::toMs(Date d) { return d.time_since_epoch().count(); }

KitDateTime::Parts KitDateTime::parts(Date d) {
    Parts p;
    // Rounding down matters before 1970: -1 ms belongs to 1969-12-31, which leaves 86399999 ms and
    // so 23:59:59.999. Truncation would pick 1970-01-01 and leave a negative remainder.
    auto dayPoint = floor<days>(d);
    year_month_day ymd{dayPoint};
    p.year = static_cast<int>(ymd.year());
    p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    auto rest = d - dayPoint;
    int64_t ms = rest.count();
    p.hour = static_cast<int>(ms / 3600000);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.millisecond = static_cast<int>(ms % 1000);
    p.dayOfWeek = static_cast<int>(weekday{dayPoint}.c_encoding());
    // Days since 1 January of the same year, plus one: 1 February gives 31 + 1 = 32.
    p.dayOfYear = static_cast<int>((dayPoint - local_days{ymd.year() / January / 1}).count()) + 1;
    return p;
}

KitDateTime::Date KitDateTime::now() { return fromMs(engine::DeviceClock::localNowMs()); }

KitDateTime::Date KitDateTime::utcNow() { return fromMs(engine::DeviceClock::utcNowMs()); }

KitDateTime::Date KitDateTime::localFromUtcMs(int64_t utcMs) {
    return fromMs(utcMs + static_cast<int64_t>(engine::DeviceClock::tzOffsetMinutes()) * 60000);
}

int32_t KitDateTime::_ToUnixTimestamp(Date d) { return saturate32(wholeSecondsBetween(0, toMs(d))); }

int32_t KitDateTime::_ToMillTimestamp(Date d) {
    return saturate32(wholeSecondsBetween(kSeconds1970To2000 * 1000, toMs(d)));
}

// The sum arrives as long double so that a base plus an extreme 64-bit count cannot overflow
// before the check. Clamping has to come before the cast, because converting a floating value
// outside the integer's range is undefined; afterwards the multiplication by 1000 fits in 64 bits
// as well.
KitDateTime::Date KitDateTime::clampedFromSeconds(long double seconds) {
    if (seconds < kMinSeconds) seconds = kMinSeconds;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    return fromMs(static_cast<int64_t>(seconds) * 1000);
}

// The date must be local time, as it is compared with now(). Exactly `hour` hours is not yet
// expired, and a future date gives a negative elapsed time.
bool KitDateTime::_IsExpired(Date d, double hour) {
    double elapsedHours = static_cast<double>(toMs(now()) - toMs(d)) / 3600000.0;
    return elapsedHours > hour;
}

std::string KitDateTime::_ToFileName(Date d, std::string_view prefix, std::string_view fmt) {
    return std::string(prefix) + format(d, fmt);
}

std::string KitDateTime::_ToFileName(std::string_view prefix, std::string_view fmt) {
    return _ToFileName(now(), prefix, fmt);
}

std::string KitDateTime::format(Date d, std::string_view pattern) {
    // Only a pattern of exactly one character is looked up. "%d" has two, so it gives the plain
    // day number, not the standard date.
    if (pattern.size() == 1) {
        std::string_view std = standardPattern(pattern[0]);
        if (!std.empty()) pattern = std;
    }
    const Parts p = parts(d);
    std::string out;
    auto run = [&](size_t i) {
        size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
        return n;
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t n = run(i);
        int w = static_cast<int>(n);
        switch (c) {
            case 'y':
                // For 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
                if (n <= 2) out += padded(p.year % 100, w);
                else out += padded(p.year, w);
                break;
            case 'M':
                if (n <= 2) out += padded(p.month, w);
                else if (n == 3) out += kMonths[static_cast<size_t>(p.month - 1)].substr(0, 3);
                else out += kMonths[static_cast<size_t>(p.month - 1)];
                break;
            case 'd':
                if (n <= 2) out += padded(p.day, w);
                else if (n == 3) out += kDays[static_cast<size_t>(p.dayOfWeek)].substr(0, 3);
                else out += kDays[static_cast<size_t>(p.dayOfWeek)];
                break;
            case 'H': out += padded(p.hour, std::min(w, 2)); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': out += padded(p.hour % 12 == 0 ? 12 : p.hour % 12, std::min(w, 2)); break;
            case 'm': out += padded(p.minute, std::min(w, 2)); break;
            case 's': out += padded(p.second, std::min(w, 2)); break;
            case 'f':
            case 'F': {
                // Milliseconds are widened to seven digits and then cut, not rounded: 7 ms is
                // "0070000", so "ff" shows "00" and "fff" shows "007".
                std::string frac = padded(p.millisecond, 3) + "0000";
                frac = frac.substr(0, std::min<size_t>(n, 7));
                if (c == 'F') {
                    while (!frac.empty() && frac.back() == '0') frac.pop_back();
                    // With no fraction left, the point already written is taken back: "ss.FFF" at
                    // exactly 5 seconds gives "05".
                    if (frac.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += frac;
                break;
            }
            case 't':
                out += n == 1 ? (p.hour < 12 ? "A" : "P") : (p.hour < 12 ? "AM" : "PM");
                break;
            case '\'':
            case '"': {
                size_t j = pattern.find(c, i + 1);
                // An unclosed quote runs to the end of the pattern. The jump to j + 1 then ends
                // the loop, and `continue` skips the step by run length.
                if (j == std::string_view::npos) j = pattern.size();
                out += pattern.substr(i + 1, j - i - 1);
                i = j + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace Kit
