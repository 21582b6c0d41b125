// The display formatter: numeric formats and composite patterns, invariant and rounding
// half away from zero on the shown digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/kit/KitFormat.h"

using Kit::KitFormat;

TEST(KitFormat, NumbersInTheAppsPatterns) {
    struct Case { double v; const char* fmt; const char* expected; };
    // Ties move away from zero, so 2.5 gives 3 and -2.5 gives -3. A minus sign is dropped when all
    // shown digits are zero, as for -0.04 with "0.0". The mark # shows no digit for a zero, which
    // is why 0.4 with "#" gives empty text. Semicolons separate the forms for positive, negative
    // and zero values.
    const Case cases[] = {
        {2.5, "0", "3"},          {1.5, "0", "2"},           {-2.5, "0", "-3"},         {0.4, "0", "0"},
        {-0.4, "0", "0"},         {59.5, "0", "60"},         {3.14159, "0.00", "3.14"}, {2.345, "0.00", "2.35"},
        {5, "00", "05"},          {123, "00", "123"},        {0.0, "00", "00"},         {12.345, "0.0", "12.3"},
        {99.95, "0.0", "100.0"},  {-0.04, "0.0", "0.0"},     {0.25, "0%", "25%"},       {0.5, "#", "1"},
        {0.4, "#", ""},           {1.5, "#.##", "1.5"},      {1.0, "#.##", "1"},        {1234567.891, "N", "1,234,567.89"},
        {1234.5, "#,0", "1,235"}, {1234.5, "N0", "1,235"},   {0.1234567, "F6", "0.123457"}, {2.0, "F2", "2.00"},
        {0.125, "P1", "12.5 %"},  {-7.25, "0.0;(0.0)", "(7.3)"}, {0.0, "0;-0;zero", "zero"}, {1e21, "0", "1000000000000000000000"},
        {5, "0 'pts'", "5 pts"},  {5, "\\#0", "#5"},
    };
    for (const auto& c : cases) EXPECT_EQ(KitFormat::number(c.v, c.fmt), c.expected) << c.v << " with " << c.fmt;
}

TEST(KitFormat, FloatsUseSevenSignificantDigitsAndDoublesFifteen) {
    EXPECT_EQ(KitFormat::number(0.125f, "0.00"), "0.13");
    EXPECT_EQ(KitFormat::number(3.14159f, "F2"), "3.14");
    EXPECT_EQ(KitFormat::number(0.1f), "0.1");
    // Without a pattern a float is cut to seven significant digits; the double in the next line
    // keeps fifteen.
    EXPECT_EQ(KitFormat::number(10.0f / 3.0f), "3.333333");
    EXPECT_EQ(KitFormat::number(1.0 / 3.0), "0.333333333333333");
    // A whole part of nine digits does not fit in seven, so the exponent form is used. Small
    // values switch between 0.0001, still plain, and 0.00001.
    EXPECT_EQ(KitFormat::number(123456789.0f), "1.234568E+08");
    EXPECT_EQ(KitFormat::number(1e20f), "1E+20");
    EXPECT_EQ(KitFormat::number(0.00001f), "1E-05");
    EXPECT_EQ(KitFormat::number(0.0001), "0.0001");
    EXPECT_EQ(KitFormat::number(-0.0), "0");
    EXPECT_EQ(KitFormat::number(std::nan("")), "NaN");
    // NaN and the infinities come out as words, even when a pattern is given.
    EXPECT_EQ(KitFormat::number(-std::numeric_limits<double>::infinity(), "0"), "-Infinity");
}

TEST(KitFormat, Integers) {
    // The number after D counts digits without the sign, so -42 becomes five characters long.
    EXPECT_EQ(KitFormat::number(42, "D4"), "0042");
    EXPECT_EQ(KitFormat::number(-42, "D4"), "-0042");
    EXPECT_EQ(KitFormat::number(1234, "N"), "1,234.00");
    EXPECT_EQ(KitFormat::number(7, "00"), "07");
    EXPECT_EQ(KitFormat::number(1000000, ""), "1000000");
    // This value has no positive counterpart in 64 bits, so negating it to print the digits would
    // overflow.
    EXPECT_EQ(KitFormat::number(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // All twenty digits must survive, which rules out a detour through double.
    EXPECT_EQ(KitFormat::number(std::numeric_limits<uint64_t>::max(), "#,0"), "18,446,744,073,709,551,615");
}

TEST(KitFormat, CompositePatterns) {
    EXPECT_EQ(KitFormat::compose("{0:00}:{1:00}", 5, 7), "05:07");
    // Each placeholder is rounded alone, so 59.6 seconds become 60 and nothing is carried into the
    // minutes.
    EXPECT_EQ(KitFormat::compose("{0:00}:{1:00}", 12, 59.6f), "12:60");
    EXPECT_EQ(KitFormat::compose("{0}%", 40), "40%");
    EXPECT_EQ(KitFormat::compose("{0:0}", 59.5f), "60");
    EXPECT_EQ(KitFormat::compose("{0:00}-{1:00}-{2}", 3, 9, 2024), "03-09-2024");
    EXPECT_EQ(KitFormat::compose("({0}) + {1}", 12, 7), "(12) + 7");
    EXPECT_EQ(KitFormat::compose("{0}\u00a0year{1}", 3, "s"), "3\u00a0years");
    // Doubled braces stand for one literal brace, and the inner pair is the placeholder.
    EXPECT_EQ(KitFormat::compose("{{{0}}}", 3), "{3}");
    // A positive width pads on the left and a negative one on the right: 1.25 rounds to 1.3 and
    // gets two blanks to fill five places.
    EXPECT_EQ(KitFormat::compose("{0,5:0.0}|{1,-4}|", 1.25, true), "  1.3|True|");
    // An index without an argument, a name in place of an index and an unclosed brace stay in the
    // text as written.
    EXPECT_EQ(KitFormat::compose("{2} and {x} and {0", 1), "{2} and {x} and {0");
}
