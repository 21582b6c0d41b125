// The tutorial pop-up options are filled by name; fields left out keep their defaults, and
// a positional list does not compile.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/framework/tutorial/TutorialItemConfig.h"

using Tutorial::TutorialItemConfig;

// Pins down that the pop-up options can only be filled by field name, and that unnamed fields keep
// their defaults. The field types make a positional list risky: two swapped bools would still
// compile and merely switch the wrong option.
static_assert(!std::is_constructible_v<TutorialItemConfig, bool, bool, bool, bool, engine::Vec3, bool,
                                       eTutorialPopUpPositionState, float, bool, std::string>);
static_assert(!std::is_constructible_v<TutorialItemConfig, bool, bool, bool, bool, bool, eTutorialPopUpPositionState,
                                       bool, engine::Vec3, float, std::string>);
// Even a single value is refused. Under C++20 a plain aggregate would accept one bool in
// parentheses and default the rest.
static_assert(!std::is_constructible_v<TutorialItemConfig, bool>);

TEST(TutorialItemConfig, NamedFieldsAndDefaults) {
    TutorialItemConfig none;
    EXPECT_FALSE(none.IsContinueBtnVisible);
    EXPECT_FALSE(none.HasCustomMessage);
    EXPECT_EQ(none.PopUpPositionState, eTutorialPopUpPositionState::TOP);
    EXPECT_EQ(none.HidingTime, 0.0f);
    EXPECT_EQ(none.IndicatorPosition, engine::Vec3(0, 0, 0));

    // Designators must follow the declaration order of the fields, but may skip some.
    // IsSkipButtonVisible and RotationByTween are skipped here and checked below to be still
    // false.
    TutorialItemConfig hint{.IsContinueBtnVisible = true,
                            .IsIndicatorVisible = true,
                            .HasCustomItemPosition = true,
                            .IndicatorPosition = {120, -40, 0},
                            .PopUpPositionState = eTutorialPopUpPositionState::BOTTOM,
                            .HidingTime = 2.0f};
    EXPECT_TRUE(hint.IsContinueBtnVisible);
    EXPECT_FALSE(hint.IsSkipButtonVisible);
    EXPECT_FALSE(hint.RotationByTween);
    EXPECT_EQ(hint.IndicatorPosition, engine::Vec3(120, -40, 0));
    EXPECT_EQ(hint.HidingTime, 2.0f);
    EXPECT_TRUE(hint.CustomMessage.empty());
    EXPECT_NE(hint, none);
    hint.HasCustomMessage = true;
    hint.CustomMessage = "Tap the blue card";
    EXPECT_EQ(hint.CustomMessage, "Tap the blue card");
}
