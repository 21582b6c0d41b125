// The time machine's rules on their own: the tier lookup, the round's draws over many seeds,
// the calendar, the round's texts, the comic placeholder, and the wheels and hands as
// components.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/PointerEventData.h"
#include "games/Vadu_Vorudar/ClockBehaviour.h"
#include "games/Vadu_Vorudar/ClockDigit.h"
#include "games/Vadu_Vorudar/ClockHand.h"
#include "games/Vadu_Vorudar/DateTime.h"
#include "games/Vadu_Vorudar/LevelData.h"
#include "games/Vadu_Vorudar/RoundTimes.h"
#include "games/Vadu_Vorudar/UIController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_VaduVorudar;

// The non-breaking space, which joins a number to its unit in the round's texts and stands in for
// each letter in the comic placeholder.
const std::string kNbsp = "\u00A0";

// --- tiers ---------------------------------------------------------------------------------

TEST(VaduTiers, HighestMinLevelAtOrBelowFirstAmongEqualsNoneBelowAll) {
    // The tiers are out of order on purpose and two of them start at level 5, so the lookup can
    // rely neither on sorted input nor on unique levels. The first number is the lowest level of
    // the tier, the second its DateTier, which tells the entries apart here.
    LevelData d;
    d._tiers = {{5, 2, 15, 6}, {1, 1, 15, 12}, {5, 3, 5, 12}, {9, 4, 1, 24}};
    struct Case {
        int level;
        int expectDateTier;  // 0: none
    };
    // Level 4 still gets the tier of level 1, because 5 is not reached. Levels 5 and 8 get
    // DateTier 2, the first listed of the two equals, and 100 stays on the highest entry. Levels 0
    // and -3 lie below every entry and give null.
    const Case cases[] = {{0, 0}, {-3, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 4}, {100, 4}};
    for (const Case& c : cases) {
        const LevelData::Tier* t = d.GetTier(c.level);
        if (c.expectDateTier == 0) {
            EXPECT_EQ(t, nullptr) << c.level;
        } else {
            ASSERT_NE(t, nullptr) << c.level;
            EXPECT_EQ(t->DateTier, c.expectDateTier) << c.level;
        }
    }
    // An empty table gives null too, so a caller has to be ready for no tier at all.
    LevelData none;
    EXPECT_EQ(none.GetTier(3), nullptr);
}

TEST(VaduTiers, TheStandardTableCoversEveryLevelWithValidSteps) {
    const LevelData d = LevelData::standard();
    for (int level = 1; level <= LevelData::MaxLevel; ++level) {
        const LevelData::Tier* t = d.GetTier(level);
        ASSERT_NE(t, nullptr) << level;
        // The step is used as a divisor in the draw checks below, so zero would not do. MaxHours
        // is an exclusive bound, and at 1 it still leaves hour 0 to draw.
        EXPECT_GE(t->RoundMinutesTo, 1);
        EXPECT_GE(t->MaxHours, 1);
    }
    EXPECT_TRUE(d.GetTier(24)->HideText);
    EXPECT_FALSE(d.GetTier(22)->HideText);
}

// --- draws ---------------------------------------------------------------------------------

TEST(VaduDraws, StartAndJourneyOnTheTiersStepAndPartsOnlyFromTheirDateTier) {
    const LevelData d = LevelData::standard();
    for (int level : {1, 3, 5, 8, 11, 14, 17, 20, 23}) {
        // A reference into the table, so d has to outlive the loop.
        const LevelData::Tier& tier = *d.GetTier(level);
        int forward = 0;
        constexpr int kDraws = 600;
        for (int seed = 0; seed < kDraws; ++seed) {
            // A fresh seed for each draw makes every run repeat the same rounds, and a failure can
            // be brought back from its seed alone.
            Random::seed(1000 + seed);
            const RoundTimes r = RoundTimes::draw(tier);
            const Journey& j = r.journey;
            EXPECT_EQ(r.start.Minute() % tier.RoundMinutesTo, 0);
            EXPECT_EQ(r.start.Second(), 0);
            EXPECT_LT(r.start.Hour(), tier.MaxHours);
            EXPECT_GE(r.start.Year(), 1950);
            EXPECT_LE(r.start.Year(), 2023);
            // A journey is at least one step long, so the minutes are never zero even when all the
            // larger parts are. With a step of 15 they can only be 15, 30 or 45.
            EXPECT_GE(j.minutes, tier.RoundMinutesTo);
            EXPECT_LT(j.minutes, 60);
            EXPECT_EQ(j.minutes % tier.RoundMinutesTo, 0);
            EXPECT_LT(j.hours, tier.MaxHours);
            if (tier.DateTier < 2) {
                EXPECT_EQ(j.hours, 0);
            }
            // Below its DateTier a part is bounded by 1, which leaves only zero. Days open at
            // DateTier 3, months at 4 and years at 5, each then under the tier's own exclusive
            // maximum.
            EXPECT_LT(j.days, tier.DateTier < 3 ? 1 : tier.MaxDays);
            EXPECT_LT(j.months, tier.DateTier < 4 ? 1 : tier.MaxMonths);
            EXPECT_LT(j.years, tier.DateTier < 5 ? 1 : tier.MaxYears);
            EXPECT_EQ(r.target, RoundTimes::destination(r.start, j));
            // Every start and target fits the year wheel.
            EXPECT_GE(r.target.Year(), 1900);
            // Starts lie from 1950 to 2023, which leaves 50 years of room backwards and 77
            // forwards before a target would leave the wheel.
            EXPECT_LE(r.target.Year(), 2100);
            forward += j.forward;
        }
        if (tier.DateTier < 2) {
            EXPECT_EQ(forward, kDraws) << level;
        } else {
            // About six journeys in ten go forward once hours are in play. With 600 draws the
            // tolerance accepts 318 to 402 forward journeys, about three and a half standard
            // deviations either side, and the fixed seeds keep the outcome the same from run to
            // run.
            EXPECT_NEAR(static_cast<double>(forward) / kDraws, 0.6, 0.07) << level;
        }
    }
}

TEST(VaduDraws, TierOneAtFifteenGivesQuarterHourJourneysForward) {
    LevelData::Tier tier{1, 1, 15, 12};
    std::set<int> minutes, startMinutes;
    for (int seed = 0; seed < 300; ++seed) {
        Random::seed(seed);
        const RoundTimes r = RoundTimes::draw(tier);
        minutes.insert(r.journey.minutes);
        startMinutes.insert(r.start.Minute());
        EXPECT_TRUE(r.journey.forward);
    }
    // Comparing whole sets shows both that no other value turns up and that each of these does
    // within 300 seeds. Zero is a valid start minute but not a valid journey.
    EXPECT_EQ(minutes, (std::set<int>{15, 30, 45}));
    EXPECT_EQ(startMinutes, (std::set<int>{0, 15, 30, 45}));
}

// --- calendar ------------------------------------------------------------------------------

TEST(VaduCalendar, MonthEndsLeapYearsOrderOfPartsAndDifferences) {
    struct Case {
        DateTime got;
        DateTime want;
    };
    // In the last case 31 March 00:10 less one month is clamped to 28 February 00:10, and the 15
    // minutes taken off after that cross midnight to 27 February 23:55.
    const Case cases[] = {
        {DateTime::of(2020, 2, 29).AddYears(1), DateTime::of(2021, 2, 28)},
        {DateTime::of(2020, 2, 29).AddYears(4), DateTime::of(2024, 2, 29)},
        {DateTime::of(2021, 1, 31).AddMonths(1), DateTime::of(2021, 2, 28)},
        {DateTime::of(2024, 1, 31).AddMonths(1), DateTime::of(2024, 2, 29)},
        {DateTime::of(2024, 3, 31, 10, 5).AddMonths(-1), DateTime::of(2024, 2, 29, 10, 5)},
        {DateTime::of(2000, 12, 15).AddMonths(3), DateTime::of(2001, 3, 15)},
        {DateTime::of(2000, 1, 1).AddMinutes(-1), DateTime::of(1999, 12, 31, 23, 59)},
        {DateTime::of(1999, 12, 31, 23, 0).AddHours(2), DateTime::of(2000, 1, 1, 1, 0)},
        // Years first, minutes last: 29 Feb 2020 23:50 + 1 year + 20 minutes is 1 Mar 2021 00:10
        // (the clamp to 28 Feb happens before the minutes).
        {RoundTimes::destination(DateTime::of(2020, 2, 29, 23, 50), {1, 0, 0, 0, 20, true}), DateTime::of(2021, 3, 1, 0, 10)},
        // Months before days: 31 Jan + 1 month + 1 day is 1 Mar (not 3 Mar).
        {RoundTimes::destination(DateTime::of(2021, 1, 31), {0, 1, 1, 0, 5, true}), DateTime::of(2021, 3, 1, 0, 5)},
        {RoundTimes::destination(DateTime::of(2021, 3, 31, 0, 10), {0, 1, 0, 0, 15, false}), DateTime::of(2021, 2, 27, 23, 55)},
    };
    // Compared as text, so that a failure prints readable dates.
    for (const Case& c : cases) EXPECT_EQ(c.got.ToString(), c.want.ToString());

    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    // 1900 divides by 100 but not by 400, so it is no leap year, while 2000 divides by 400 and is
    // one.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2021, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2021, 13), 0);
    // The difference is the receiver minus the argument, so it is negative when the argument is
    // later, as in the next line.
    EXPECT_EQ(DateTime::of(2000, 1, 21).SecondsSince(DateTime::of(2000, 1, 1)), 20 * 86400);
    EXPECT_EQ(DateTime::of(2000, 1, 1).SecondsSince(DateTime::of(2000, 1, 1, 0, 1, 1)), -61);
    EXPECT_EQ(DateTime::of(2024, 2, 29, 13, 5, 9).ToString(), "02/29/2024 13:05:09");
}

// --- texts ---------------------------------------------------------------------------------

TEST(VaduTexts, JourneyFeedbackAndClockTexts) {
    struct Case {
        Journey j;
        std::string want;
    };
    // Parts run from years down to minutes, and a zero part is left out with its comma. The unit
    // is singular only at 1. The space after a comma is an ordinary one, so a line can wrap
    // between parts but not inside one. The direction does not show in this text.
    const Case cases[] = {
        {{0, 0, 0, 0, 1, true}, "1" + kNbsp + "minute"},
        {{0, 0, 0, 0, 45, true}, "45" + kNbsp + "minutes"},
        {{0, 0, 2, 3, 15, true}, "2" + kNbsp + "days, 3" + kNbsp + "hours, 15" + kNbsp + "minutes"},
        {{1, 1, 1, 1, 1, false}, "1" + kNbsp + "year, 1" + kNbsp + "month, 1" + kNbsp + "day, 1" + kNbsp + "hour, 1" + kNbsp + "minute"},
        {{12, 0, 0, 0, 5, false}, "12" + kNbsp + "years, 5" + kNbsp + "minutes"},
        {{0, 4, 0, 0, 30, true}, "4" + kNbsp + "months, 30" + kNbsp + "minutes"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundTimes::journeyText(c.j), c.want);
    EXPECT_EQ(RoundTimes::topText(true), "we should go forward in time by\n");
    EXPECT_EQ(RoundTimes::topText(false), "we should go backward in time by\n");
    const DateTime t = DateTime::of(1987, 3, 5, 7, 9);
    EXPECT_EQ(RoundTimes::feedbackText(true, t), "the correct time is:\n03-05-1987\n07:09");
    EXPECT_EQ(RoundTimes::feedbackText(false, t), "the correct time was:\n03-05-1987\n07:09");
    // Unlike the feedback text, the clock's label has a space before its line break.
    EXPECT_EQ(RoundTimes::clockText(t), "03-05-1987 \n07:09");
}

TEST(VaduTexts, ThePlaceholderKeepsSpacesAndLineBreaksAndSkipsTags) {
    EXPECT_EQ(UIController::placeholderFor("ab c\nd"), kNbsp + kNbsp + " " + kNbsp + "\n" + kNbsp);
    EXPECT_EQ(UIController::placeholderFor("<b>hi</b> é"), kNbsp + kNbsp + " " + kNbsp);
    // Counts characters, not bytes: h, i, the space and the accented letter make 4, though that
    // letter takes two bytes in UTF-8, and the tags count for nothing.
    EXPECT_EQ(UIController::typedLength("<b>hi</b> é"), 4);
}

// --- the wheels and the hands ------------------------------------------------------------------

class VaduClockParts : public qtest::EngineFixture {
protected:
    ClockDigit* wheel(int minDigit, int maxDigit) {
        GameObject* go = GameObject::create("Wheel");
        auto* d = go->addComponent<ClockDigit>();
        d->_minDigit = minDigit;
        d->_maxDigit = maxDigit;
        // Needed before Increment, Decrement or a drag has any effect; setDigit works without it.
        d->setInteractable(true);
        return d;
    }
    static PointerEventData at(float x, float y) {
        PointerEventData e;
        e.position = {x, y};
        return e;
    }
};

TEST_F(VaduClockParts, WheelsWrapAtBothEndsAndDragFromThePress) {
    ClockDigit* month = wheel(1, 12);
    month->setDigit(12);
    month->Increment();
    EXPECT_EQ(month->Digit(), 1);
    month->Decrement();
    EXPECT_EQ(month->Digit(), 12);
    ClockDigit* day = wheel(1, 31);
    day->setDigit(1);
    day->Decrement();
    EXPECT_EQ(day->Digit(), 31);

    ClockDigit* year = wheel(1900, 2100);
    year->setDigit(2000);
    year->OnTouchDown(at(100, 500));
    struct Step {
        float y;
        int want;
    };
    // One step per 20 pixels, rounded half up, measured from the press.
    const Step steps[] = {{509, 2000}, {510, 2001}, {530, 2002}, {540, 2002}, {490, 2000}, {489, 1999}, {420, 1996}};
    // There is no new press between the moves, so each value counts from 2000 at y 500 and not
    // from the move before. At 490 the offset is -0.5 step, which rounds up to 0; at 489 it is
    // -0.55, which gives -1; at 420 it is -4, hence 1996.
    for (const Step& s : steps) {
        year->OnTouchDrag(at(100, s.y));
        EXPECT_EQ(year->Digit(), s.want) << s.y;
    }
    year->setDigit(2100);
    year->OnTouchDown(at(0, 0));
    // One step past the top wraps a drag as it does a button, from 2100 to 1900.
    year->OnTouchDrag(at(0, 20));
    EXPECT_EQ(year->Digit(), 1900);

    // Not interactable: nothing changes it but a set.
    year->setInteractable(false);
    year->Increment();
    // 200 pixels would be ten steps if the wheel were listening.
    year->OnTouchDrag(at(0, 200));
    EXPECT_EQ(year->Digit(), 1900);
}

TEST_F(VaduClockParts, HandsSnapToStepsWithHalvesToEvenAndEvaluateModuloTheirTurn) {
    GameObject* go = GameObject::create("Hand");
    auto* minute = go->addComponent<ClockHand>();
    minute->_type = ClockHandType::Minutes;
    auto* hour = GameObject::create("Hour")->addComponent<ClockHand>();
    hour->_type = ClockHandType::Hours;

    // Sine goes to x and cosine to y because the angle starts at twelve and runs clockwise.
    auto dir = [](float clockwiseDeg) {
        const float a = clockwiseDeg * 3.14159265f / 180;
        return Vec2{std::sin(a), std::cos(a)};
    };
    struct Case {
        ClockHand* hand;
        Vec2 d;
        int value;
        bool numeral;
    };
    // The snap counts steps counterclockwise and turns them into a clockwise value. For the hour
    // hand at 200 degrees that is 160 / 30 = 5.33, rounded to 5, and 12 - 5 = 7. The minute hand
    // is at a numeral on multiples of 5, the hour hand at every hour.
    const Case cases[] = {
        {minute, {1, 0}, 15, true},         // right
        {minute, {0, 1}, 0, true},          // up
        {minute, {-1, 0}, 45, true},        // left
        {minute, dir(6), 1, false},
        {minute, dir(25), 4, false},        // 335 ccw = 55.83 steps -> 56
        {minute, {0, 0}, 0, true},          // no direction reads as up
        {hour, {1, 0}, 3, true},
        {hour, dir(200), 7, true},
    };
    for (const Case& c : cases) {
        const ClockHand::Snap s = c.hand->snap(c.d);
        EXPECT_EQ(s.value, c.value) << c.d.x << "," << c.d.y;
        EXPECT_EQ(s.atNumeral, c.numeral) << c.d.x << "," << c.d.y;
    }
    // Exactly between two steps: the even step (ccw 3 = 0.5 step -> 0; 9 = 1.5 -> 2, that is
    // 58 clockwise; the hour hand at 15 -> 0 and 45 -> 2, ten o'clock).
    struct Half {
        ClockHand* hand;
        float theta;
        int value;
    };
    const Half halves[] = {{minute, 3, 0}, {minute, 9, 58}, {minute, 15, 58}, {minute, 21, 56}, {hour, 15, 0}, {hour, 45, 10}, {hour, 75, 10}};
    // Angles go in directly here, since a trip through sine and cosine could miss the exact half.
    // For the minute hand 15 is 2.5 steps and goes to 2, so it lands on 58 just as 9 does, while
    // 21 is 3.5 and goes to 4, giving 56.
    for (const Half& h : halves) EXPECT_EQ(h.hand->snapAngle(h.theta).value, h.value) << h.theta;
    EXPECT_FLOAT_EQ(ClockHand::angleFromUp({-1, 0}), 90);
    EXPECT_FLOAT_EQ(ClockHand::angleFromUp({0, -1}), 180);

    hour->setValue(3);
    // The hour is compared modulo 12, so a hand at 3 answers both 15 and 3.
    EXPECT_TRUE(hour->EvaluateRotation(15));
    EXPECT_TRUE(hour->EvaluateRotation(3));
    EXPECT_FALSE(hour->EvaluateRotation(4));
    // A hand between hours counts as the hour it has passed: 13.5 is 1.5 on the dial and matches
    // 1.
    hour->setValue(13.5f);
    EXPECT_TRUE(hour->EvaluateRotation(1));
    minute->setValue(59);
    EXPECT_TRUE(minute->EvaluateRotation(59));
    // Neighbouring minutes do not match, even across the top of the dial.
    EXPECT_FALSE(minute->EvaluateRotation(0));
    // The hand turns clockwise from twelve.
    minute->setValue(15);
    // Rotation about z grows counterclockwise, so 15 minutes, 90 degrees clockwise, reads as 360 -
    // 90 = 270.
    EXPECT_NEAR(minute->transform()->localRotation().eulerAngles().z, 270, 0.01f);
}

} // namespace
