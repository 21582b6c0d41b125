#pragma once
// The start, the journey and the destination of one round, and the round's texts.
//
// The draws, in this order (U[a, b) an integer from a to b - 1, R the tier's minute step):
// start = 1 January 1950 + U[0, 73) years + U[0, 12) months + U[0, D + 1) days (D the days
// of the month reached) + U[0, MaxHours) hours + R * floor(U[0, 60) / R) minutes; journey
// minutes = R * floor(U[R, 60) / R); from DateTier 2 on hours U[0, MaxHours), months
// U[0, MaxMonths) (tier 4+), days U[0, MaxDays) (tier 3+), years U[0, MaxYears) (tier 5),
// then forward with probability 0.6; below tier 2 the journey is minutes forward only. The
// destination adds the signed amounts to the start, years first and minutes last.
#include <cstdint>
#include <string>

#include "games/Vadu_Vorudar/DateTime.h"
#include "games/Vadu_Vorudar/LevelData.h"

namespace Quorvel_VaduVorudar {

struct Journey {
    int32_t years = 0, months = 0, days = 0, hours = 0, minutes = 0;
    bool forward = true;
};

struct RoundTimes {
    DateTime start;
    Journey journey;
    DateTime target;

    // Draws a round from the engine's random numbers.
    static RoundTimes draw(const LevelData::Tier& tier);
    // The destination of a journey from a start.
    static DateTime destination(const DateTime& start, const Journey& journey);

    // "we should go forward in time by" and a line break (or "backward").
    static std::string topText(bool forward);
    // The amounts above 0, years to hours, each with its unit ("s" from 2 on) and ", ", then
    // the minutes always; a no-break space between each number and its unit.
    static std::string journeyText(const Journey& journey);
    // "MM-dd-yyyy " and a line break, then "HH:mm".
    static std::string clockText(const DateTime& t);
    // "the correct time is:" (or "was:") and a line break, "MM-dd-yyyy", a line break, "HH:mm".
    static std::string feedbackText(bool success, const DateTime& target);
};

} // namespace Quorvel_VaduVorudar
