/*
 * Draws a round's start and journey from a tier, derives the target from them and words the
 * results for the labels. The target comes from destination, so the journey shown and the date
 * judged rest on the same amounts.
 */
#include "games/Vadu_Vorudar/RoundTimes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Random.h"

namespace Quorvel_VaduVorudar {

namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

// U[a, b): an empty range gives a.
int uniform(int a, int b) { return engine::Random::range(a, b); }

// The no-break space keeps a number and its unit on one line when the label wraps.
std::string amount(int32_t n, const char* unit) {
    std::string s = std::to_string(n) + kNoBreakSpace + unit;
    if (n >= 2) s += "s";
    return s;
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string dateLine(const DateTime& t) { return twoDigits(t.Month()) + "-" + twoDigits(t.Day()) + "-" + std::to_string(t.Year()); }
std::string timeLine(const DateTime& t) { return twoDigits(t.Hour()) + ":" + twoDigits(t.Minute()); }

} // namespace

RoundTimes RoundTimes::draw(const LevelData::Tier& tier) {
    // Step and hours are raised to at least 1, as the step is a divisor below.
    const int r = std::max(1, tier.RoundMinutesTo);
    const int maxHours = std::max(1, tier.MaxHours);
    RoundTimes out;
    DateTime start = DateTime::of(1950, 1, 1);
    start = start.AddYears(uniform(0, 73));
    start = start.AddMonths(uniform(0, 12));
    // The start is on the 1st here, so adding the full length of the month reaches the 1st of the
    // next.
    start = start.AddDays(uniform(0, DateTime::DaysInMonth(start.Year(), start.Month()) + 1));
    start = start.AddHours(uniform(0, maxHours));
    // Integer division rounds down to the step: with a step of 15, a draw of 44 gives 30.
    start = start.AddMinutes(r * (uniform(0, 60) / r));
    out.start = start;

    Journey& j = out.journey;
    // Drawing from r upwards rules out a journey of 0 minutes: a step of 15 gives 15, 30 or 45.
    j.minutes = r * (uniform(r, 60) / r);
    if (tier.DateTier < 2) {
        j.forward = true;
    } else {
        j.hours = uniform(0, maxHours);
        j.months = tier.DateTier >= 4 ? uniform(0, std::max(0, tier.MaxMonths)) : 0;
        j.days = tier.DateTier >= 3 ? uniform(0, std::max(0, tier.MaxDays)) : 0;
        j.years = tier.DateTier == 5 ? uniform(0, std::max(0, tier.MaxYears)) : 0;
        j.forward = engine::Random::value() < 0.6f;
    }
    out.target = destination(out.start, j);
    return out;
}

// The order affects the result because months clamp the day: in a common year, 30 January plus one
// month and one day is 28 February, then 1 March, whereas adding the day first would end on 28
// February.
DateTime RoundTimes::destination(const DateTime& start, const Journey& j) {
    const int s = j.forward ? 1 : -1;
    return start.AddYears(s * j.years).AddMonths(s * j.months).AddDays(s * j.days).AddHours(s * j.hours).AddMinutes(s * j.minutes);
}

std::string RoundTimes::topText(bool forward) { return std::string("we should go ") + (forward ? "forward" : "backward") + " in time by\n"; }

std::string RoundTimes::journeyText(const Journey& j) {
    std::string s;
    // One month, 3 hours and 30 minutes reads "1 month, 3 hours, 30 minutes"; the zero years and
    // days are left out.
    const std::pair<int32_t, const char*> parts[] = {{j.years, "year"}, {j.months, "month"}, {j.days, "day"}, {j.hours, "hour"}};
    for (const auto& [n, unit] : parts)
        if (n > 0) s += amount(n, unit) + ", ";
    s += amount(j.minutes, "minute");
    return s;
}

std::string RoundTimes::clockText(const DateTime& t) { return dateLine(t) + " \n" + timeLine(t); }

std::string RoundTimes::feedbackText(bool success, const DateTime& target) {
    return std::string("the correct time ") + (success ? "is" : "was") + ":\n" + dateLine(target) + "\n" + timeLine(target);
}

} // namespace Quorvel_VaduVorudar
