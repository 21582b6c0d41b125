// Line breaking of laid-out text.
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Measures a word unwrapped, then lays it out within a third of that width and again with no
// limit, so the expected line counts follow from the font rather than from fixed pixel sizes.
class TextLayoutTest : public qtest::EngineFixture {};

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsSplitByCharacters) {
    const std::string word = "Abcdefghijklmnopqrstuvwxyz";
    TextLayoutOptions o;
    o.pixelSize = 20;
    const float full = static_cast<float>(Fonts::measure(word, o.pixelSize, {}));
    ASSERT_GT(full, 0.0f);
    TextRun run;
    run.text = word;
    o.maxWidth = full / 3;
    TextLayoutResult r = TextLayout::layout({run}, o, false);
    // A lower bound: a character that does not fit moves on whole, so the unused space can cost a
    // fourth line.
    EXPECT_GE(r.lines, 3);
    EXPECT_LE(r.width, o.maxWidth);

    // Unwrapped, the same word stays on one line.
    o.maxWidth = -1;
    TextLayoutResult one = TextLayout::layout({run}, o, false);
    EXPECT_EQ(one.lines, 1);
    EXPECT_FLOAT_EQ(one.width, full);
}

}  // namespace
