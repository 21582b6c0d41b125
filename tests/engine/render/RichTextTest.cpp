// The rich-text subset parsed into styled runs.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RichText, TagsBecomeRuns) {
    auto runs = RichText::parse("<b>Bold</b> and <color=#FF0000>red <i>it</i></color><size=50>big</size><sprite=2 tint><u>u</u>");
    // The count is asserted so that a short result stops the test before the indexing below reads
    // past the end.
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].text, "Bold");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].text, " and ");
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "red ");
    ASSERT_TRUE(runs[2].color.has_value());
    EXPECT_EQ(*runs[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "it");
    EXPECT_TRUE(runs[3].italic);
    // The nested run inherits the colour of the tag around it.
    EXPECT_TRUE(runs[3].color.has_value());
    EXPECT_EQ(runs[4].text, "big");
    EXPECT_FALSE(runs[4].color.has_value());
    // The fallback of 0 turns a missing size into a failed check instead of a read from an empty
    // optional.
    EXPECT_EQ(runs[4].size.value_or(0), 50);
    // A sprite takes a run of its own between the text runs.
    EXPECT_EQ(runs[5].spriteIndex, 2);
    EXPECT_TRUE(runs[5].spriteTint);
    EXPECT_TRUE(runs[6].underline);
}

TEST(RichText, ColourForms) {
    EXPECT_EQ(RichText::parseColor("#FFFF"), Color(1, 1, 1, 1));
    // In the short forms each digit is doubled, so 8 becomes 0x88, and a fourth digit is the
    // alpha.
    EXPECT_EQ(RichText::parseColor("#F008"), Color(1, 0, 0, 0x88 / 255.0f));
    EXPECT_EQ(RichText::parseColor("#0F0"), Color(0, 1, 0, 1));
    EXPECT_EQ(RichText::parseColor("#00000080"), Color(0, 0, 0, 128 / 255.0f));
    EXPECT_EQ(RichText::parseColor("red"), Color(1, 0, 0, 1));
    // Five digits fit no accepted form; the next line has a valid length but no hex digits.
    EXPECT_FALSE(RichText::parseColor("#12345").has_value());
    EXPECT_FALSE(RichText::parseColor("#GGG").has_value());
    auto runs = RichText::parse("<color=#FFFF>white</color>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(*runs[0].color, Color(1, 1, 1, 1));
}

TEST(RichText, UnknownAndBrokenTagsStayLiteral) {
    auto runs = RichText::parse("a <blink>b</blink> <color=nope>c <b unclosed");
    // Rejected tags do not split the text, so everything stays in one run, including the colour
    // tag with an unknown value.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a <blink>b</blink> <color=nope>c <b unclosed");
    // Closing an outer tag keeps the inner one's own style only.
    auto r2 = RichText::parse("<b><color=red>x</b>y</color>z");
    // The runs are x (bold and red), y (red only) and z (plain), so tags may close out of order.
    ASSERT_EQ(r2.size(), 3u);
    EXPECT_TRUE(r2[0].bold);
    EXPECT_FALSE(r2[1].bold);
    EXPECT_TRUE(r2[1].color.has_value());
    EXPECT_FALSE(r2[2].color.has_value());
    // Outside text is shown as it stands.
    auto plain = RichText::plain("<b>Mallory</b>");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>Mallory</b>");
    EXPECT_FALSE(plain[0].bold);
    // Stripping removes styling tags, but a br still becomes a line break.
    EXPECT_EQ(RichText::stripTags("<size=40%>a</size><br>b"), "a\nb");
    auto named = RichText::parse("<sprite name=\"coin\">");
    ASSERT_EQ(named.size(), 1u);
    // The quotes around the name are not part of it.
    EXPECT_EQ(named[0].spriteName, "coin");
}

} // namespace
