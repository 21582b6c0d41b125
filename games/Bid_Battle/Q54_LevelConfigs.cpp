/*
 * Static difficulty table that the game manager loads at start and whose size it uses as the
 * highest level. Row {5, FO, TD, 30, 4, 2, 307} sets a FOUR_OPS bid against a TWO_DIGIT one with M
 * = 30, goes up after 4 right answers, down after 2 wrong ones, and scores 307.
 */
#include "games/Bid_Battle/Q54_LevelConfigs.h"

namespace {

using T = Q54::Q54_equationType;
constexpr T SD = T::SINGLE_DIGIT, TD = T::TWO_DIGIT, TO = T::TWO_OPS, FO = T::FOUR_OPS, OP = T::ONE_PARENTHESIS,
            TP = T::TWO_PARENTHESIS;

} // namespace

// Level 1 takes 40 wrong answers to go down (it cannot go lower anyway).
const std::vector<Q54_LevelConfig> Q54_LevelConfigs::levelConfigs{
    {1, SD, SD, 10, 3, 40, 155},  {2, TD, TD, 30, 3, 2, 185},  {3, TD, TD, 50, 3, 2, 200},
    {4, TO, TD, 30, 3, 2, 230},   {5, FO, TD, 30, 4, 2, 307},  {6, TO, TO, 40, 4, 2, 370},
    {7, FO, FO, 40, 4, 2, 400},   {8, OP, TD, 30, 4, 2, 460},  {9, OP, FO, 30, 5, 2, 510},
    {10, OP, OP, 30, 5, 2, 615},  {11, OP, OP, 50, 5, 1, 666}, {12, TP, OP, 30, 5, 1, 770},
    {13, TP, TP, 30, 6, 1, 850},  {14, TP, TP, 40, 6, 1, 920}, {15, TP, TP, 50, 6, 1, 1000},
};
