#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/controller/CountedLevelRule.h"

namespace {

using games::controller::countTowardsLevelChange;

// Answers as letters ('r' right, 'w' wrong) and the steps they give, with criteria up/down.
TEST(CountedLevelRuleTest, CountsSinceTheLastChangeNotInARow) {
    struct Case {
        int32_t up, down;
        std::string answers;
        std::vector<int32_t> steps;
    } cases[] = {
        {3, 2, "rwrr", {0, 0, 0, 1}},        // cumulative: the fourth answer is the third right one
        {3, 2, "wrw", {0, 0, -1}},           // the second wrong answer, a right one between
        {3, 2, "rrrrrr", {0, 0, 1, 0, 0, 1}},  // both counts start again after a change
        {3, 2, "rrwrw", {0, 0, 0, 1, 0}},    // the level-up clears the wrong count too
        {1, 1, "rwwr", {1, -1, -1, 1}},      // criteria of 1 step on every answer
        {3, 40, std::string(40, 'w'), [] {  // level 1 of a game that needs 40 wrong answers
             std::vector<int32_t> v(39, 0);
             v.push_back(-1);
             return v;
         }()},
    };
    for (const Case& c : cases) {
        int32_t right = 0, wrong = 0;
        std::vector<int32_t> got;
        for (char a : c.answers) got.push_back(countTowardsLevelChange(a == 'r', right, wrong, c.up, c.down));
        EXPECT_EQ(got, c.steps) << c.answers;
    }
}

TEST(CountedLevelRuleTest, ACriterionReachedClearsBothCounts) {
    int32_t right = 2, wrong = 1;
    EXPECT_EQ(countTowardsLevelChange(true, right, wrong, 3, 2), 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(wrong, 0);
    right = 1;
    wrong = 1;
    EXPECT_EQ(countTowardsLevelChange(false, right, wrong, 3, 2), -1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(wrong, 0);
}

} // namespace
