/*
 * Pins down the game's arithmetic by calling the static functions of GarbageHuntRules directly,
 * with no scene or random draw involved. Many cases sit at the edges: clamps at either end, an
 * empty total, NaN and the 32-bit limits. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "games/Garbage_Hunt/GarbageHuntRules.h"

using Quorvel_GarbageHunt::GarbageHuntRules;

TEST(GarbageHuntRules, TimerTextRoundsUpInTwoDigits) {
    struct Case {
        float seconds;
        // Rounding up keeps "00" for a clock that has run out: 0.4 s still shows "01". Negative
        // time and NaN show "00" too.
        const char* text;
    } cases[] = {{60, "60"}, {9.2f, "10"}, {0.4f, "01"}, {0, "00"}, {-3, "00"}, {std::nanf(""), "00"}};
    for (const auto& c : cases) EXPECT_EQ(GarbageHuntRules::TimerText(c.seconds), c.text) << c.seconds;
}

TEST(GarbageHuntRules, ClockClampsAndTimeBonusIsCapped) {
    EXPECT_FLOAT_EQ(GarbageHuntRules::ClampTimer(55 + GarbageHuntRules::StaticTimeBonus, 60), 60);
    EXPECT_FLOAT_EQ(GarbageHuntRules::ClampTimer(-1, 60), 0);
    // NaN compares false with every number, so plain bounds checks could let it through; it has to
    // come out as 0.
    EXPECT_FLOAT_EQ(GarbageHuntRules::ClampTimer(std::nanf(""), 60), 0);
    EXPECT_FLOAT_EQ(GarbageHuntRules::TimeFill(60), 0);
    EXPECT_FLOAT_EQ(GarbageHuntRules::TimeFill(30), 0.5f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::TimeFill(0), 1);
}

TEST(GarbageHuntRules, LevelStaysWithinOneAndMaximum) {
    EXPECT_EQ(GarbageHuntRules::GainLevel(1, 10), 2);
    EXPECT_EQ(GarbageHuntRules::GainLevel(10, 10), 10);
    EXPECT_EQ(GarbageHuntRules::LoseLevel(2), 1);
    EXPECT_EQ(GarbageHuntRules::LoseLevel(1), 1);
    // At the limits of int32_t, adding or subtracting 1 before comparing would overflow, which is
    // undefined for signed integers.
    EXPECT_EQ(GarbageHuntRules::GainLevel(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GarbageHuntRules::LoseLevel(std::numeric_limits<int32_t>::min()), 1);
}

TEST(GarbageHuntRules, ScoreIsTheShareBroughtUp) {
    // 1 of 3 is 333.3 thousandths and rounds up to 334. A total of 0 gives 0 instead of a division
    // by zero.
    struct Case {
        int32_t garbage, total, score;
        float percentage;
    } cases[] = {{6, 12, 500, 0.5f}, {12, 12, 1000, 1}, {0, 12, 0, 0}, {0, 0, 0, 0}, {1, 3, 334, 1.0f / 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(GarbageHuntRules::Score(c.garbage, c.total), c.score) << c.garbage << "/" << c.total;
        EXPECT_FLOAT_EQ(GarbageHuntRules::GarbagePercentage(c.garbage, c.total), c.percentage);
    }
}

TEST(GarbageHuntRules, StatisticsInOrderWithAFloatShare) {
    const auto values = GarbageHuntRules::StatValues(6, 2, 1, 12);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].first, "numberOfTotalGarbage");
    EXPECT_EQ(std::get<int32_t>(values[0].second), 6);
    EXPECT_EQ(values[1].first, "numberOfStaticGarbage");
    EXPECT_EQ(std::get<int32_t>(values[1].second), 2);
    EXPECT_EQ(values[2].first, "numberOfFishCaught");
    EXPECT_EQ(std::get<int32_t>(values[2].second), 1);
    EXPECT_EQ(values[3].first, "garbagePercentage");
    // 6 of 12 must be divided as floats; whole-number division would give 0.
    EXPECT_FLOAT_EQ(std::get<float>(values[3].second), 0.5f);
    EXPECT_FLOAT_EQ(std::get<float>(GarbageHuntRules::StatValues(0, 0, 0, 0)[3].second), 0);
    const auto d = GarbageHuntRules::StatDescriptions();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].first, "0-numberOfTotalGarbage");
    EXPECT_EQ(d[3].second, "Percentage of garbage caught");
}

TEST(GarbageHuntRules, HookTimesWithComboAndStaticHaul) {
    EXPECT_FLOAT_EQ(GarbageHuntRules::ThrowDuration(0, -7, 3, 1), 3);
    // The multiplier is 1.45 at a combo of 3 and 1.6 at 4, and it divides the time: 3 / 1.6 =
    // 1.875. From -3.5 only half the way to -7 is left, hence 1.5. A static haul takes 1.6 times
    // as long: 4.8.
    EXPECT_FLOAT_EQ(GarbageHuntRules::ThrowDuration(0, -7, 3, GarbageHuntRules::ComboMultiplier(4)), 1.875f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::ThrowDuration(-3.5f, -7, 3, 1), 1.5f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::PullBackDuration(-7, -7, 3, 1, false), 3);
    EXPECT_FLOAT_EQ(GarbageHuntRules::PullBackDuration(-7, -7, 3, 1, true), 4.8f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::ComboMultiplier(3), 1.45f);
}

TEST(GarbageHuntRules, BoatClampAndCameraMargin) {
    EXPECT_FLOAT_EQ(GarbageHuntRules::BoatX(2.8f, 1, 1, 1, 1, 2.85f), 2.85f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::BoatX(-2.8f, -1, 1, 1, 1, 2.85f), -2.85f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::BoatX(0, 1, 1, 1.6f, 1, 2.85f), 1.6f);
    // Only the part beyond the margin counts, with the sign of its side: 2.85 - 1.75 = 1.1. At the
    // margin itself the offset is still 0.
    EXPECT_FLOAT_EQ(GarbageHuntRules::CameraOffset(2.85f, 1.75f), 1.1f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::CameraOffset(-2.85f, 1.75f), -1.1f);
    EXPECT_FLOAT_EQ(GarbageHuntRules::CameraOffset(1.7f, 1.75f), 0);
    EXPECT_FLOAT_EQ(GarbageHuntRules::CameraOffset(-1.75f, 1.75f), 0);
}

TEST(GarbageHuntRules, FishAndDropsFollowTheLevel) {
    EXPECT_FLOAT_EQ(GarbageHuntRules::FishSpeedFactor(1), 1);
    // The expected value is 1.1 to the power of 9, one factor for each level above the first.
    EXPECT_NEAR(GarbageHuntRules::FishSpeedFactor(10), 2.3579f, 1e-3);
    EXPECT_EQ(GarbageHuntRules::MaxFishCrossing(1, 6), 1);
    EXPECT_EQ(GarbageHuntRules::MaxFishCrossing(10, 6), 6);
    EXPECT_FLOAT_EQ(GarbageHuntRules::DropInterval(3, 1), 3);
    EXPECT_FLOAT_EQ(GarbageHuntRules::DropInterval(3, 10), 1.875f);
}

TEST(GarbageHuntRules, ComboSoundsAndOffScreenIcons) {
    // These cases fit the combo less 2, held to the last sound: 9 - 2 = 7 becomes index 2 of three
    // sounds. With no sounds the index is -1.
    EXPECT_EQ(GarbageHuntRules::ComboSoundIndex(2, 3), 0);
    EXPECT_EQ(GarbageHuntRules::ComboSoundIndex(3, 3), 1);
    EXPECT_EQ(GarbageHuntRules::ComboSoundIndex(9, 3), 2);
    EXPECT_EQ(GarbageHuntRules::ComboSoundIndex(2, 0), -1);

    auto inside = GarbageHuntRules::OffScreenIcon(0.5f);
    EXPECT_FALSE(inside.shown);
    // A position just past the edge at 1 still shows no icon. At 1.1 it appears at 0.94; the left
    // side mirrors that at 1 - 0.94 = 0.06 and turns the icon.
    EXPECT_FALSE(GarbageHuntRules::OffScreenIcon(1.03f).shown);
    auto right = GarbageHuntRules::OffScreenIcon(1.1f);
    EXPECT_TRUE(right.shown);
    EXPECT_FLOAT_EQ(right.x, 0.94f);
    EXPECT_FALSE(right.turned);
    auto left = GarbageHuntRules::OffScreenIcon(-0.2f);
    EXPECT_TRUE(left.shown);
    EXPECT_FLOAT_EQ(left.x, 0.06f);
    EXPECT_TRUE(left.turned);
}
