#pragma once
// Draws the numbers of a Q14 round from the engine's random stream, in a fixed order of draws:
// the result of the equation, the first numbers of its pairs and their partners.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

class Q14_GameManager;

class Q14_NumberGenerator {
public:
    // Duplicate rejections allowed before a repeated number is accepted; refilled after every
    // accepted number.
    static constexpr int kDuplicateBudget = 5;

    engine::Ref<Q14_GameManager> gameManager;
    // Pairs per round; copied from the controller (when set) as the first numbers are drawn.
    int32_t questionCount = 0;

    // The result of a round: '+' [2L + 4, 5L + 5), '-' [L, L + 4), ':' [2, max / (L + 2) + 1),
    // 'x' from [2L + 8, 4L + 28) until even with at least three divisors among 2..9.
    int32_t GetRandomResult(char operation, int32_t level, int32_t max);
    // questionCount first numbers for the result.
    std::vector<int32_t> GetFirstNumbers(int32_t min, int32_t max, int32_t level, int32_t result, char operation);
    // The partner of each first number, so that first (operation) partner = result.
    std::vector<int32_t> GetSecondNumbers(const std::vector<int32_t>& firstNumbers, int32_t result, char operation) const;
};
