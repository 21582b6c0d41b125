#include <gtest/gtest.h>

#include "tests/games/Rhythm_Of_Forest/RotfHarness.h"

namespace qtest {
namespace {

class RhythmOfForestPlayTest : public RotfHarness {};

TEST_F(RhythmOfForestPlayTest, Debug) {
    loadAt(1);
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(level->_sequence.size(), 3u);
}

} // namespace
} // namespace qtest
