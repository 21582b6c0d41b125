/*
 * Works backwards from the result of an equation: the result is drawn to suit operation and level,
 * first numbers that can reach it are drawn one at a time, and each partner then follows by
 * arithmetic without a further draw. The same result and operation must therefore go through all
 * the steps. Numbers are refused for being unusable, too hard or repeated, and limits on the
 * refusals let the drawing come to an end.
 */
#include "games/Math/Q14_NumberGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Math/Q14_GameManager.h"

using engine::Random;

namespace {

// A bound far above what any level needs, so that a table set up by hand can never hang the
// frame: past it the last draw is taken as it is.
constexpr int kMaxDraws = 100000;

bool endsInSevenOrNine(int32_t v) {
    const int32_t d = (v < 0 ? -v : v) % 10;
    return d == 7 || d == 9;
}

bool contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// 24 counts 5 (2, 3, 4, 6, 8) and passes the test for a multiplication result; 22 counts only 1
// (2) and is drawn again.
int divisorsFromTwoToNine(int32_t v) {
    int n = 0;
    for (int d = 2; d <= 9; ++d)
        if (v % d == 0) ++n;
    return n;
}

} // namespace

int32_t Q14_NumberGenerator::GetRandomResult(char operation, int32_t level, int32_t max) {
    switch (operation) {
    // At level 1 this is range(6, 10), so the result is 6 to 9.
    case '+': return Random::range(2 * level + 4, 5 * level + 5);
    case '-': return Random::range(level, level + 4);
    case ':': return Random::range(2, max / (level + 2) + 1);
    case 'x': {
        int32_t r = 0;
        for (int draws = 0; draws < kMaxDraws; ++draws) {
            r = Random::range(2 * level + 8, 4 * level + 28);
            if (r % 2 == 0 && divisorsFromTwoToNine(r) >= 3) return r;
        }
        engine::Log::warning("Q14: no multiplication result found at level " + std::to_string(level));
        return r;
    }
    default: engine::Log::warning(std::string("Q14: unknown operation ") + operation); return 0;
    }
}

std::vector<int32_t> Q14_NumberGenerator::GetFirstNumbers(int32_t min, int32_t max, int32_t level, int32_t result,
                                                          char operation) {
    if (Q14_GameManager* gm = gameManager.get()) questionCount = gm->questionCount;
    std::vector<int32_t> candidates;
    if (operation == '-') {
        // The partner is v - result, so it runs from 1 to 2 * level + 6: result 3 at level 2 gives
        // candidates 4 to 13 and partners 1 to 10.
        for (int32_t v = result + 1; v <= result + 2 * level + 6; ++v) candidates.push_back(v);
    } else if (operation == ':' && result > 0) {
        // Multiples of the result keep the division exact: result 6 with max 60 gives 6, 12 and so
        // on to 60, with partners 1 to 10.
        for (int32_t k = 1; k <= max / result; ++k) candidates.push_back(result * k);
    }
    std::vector<int32_t> accepted;
    if (operation != '+' && operation != '-' && operation != ':' && operation != 'x') return accepted;
    // The loop below picks by index, which needs at least one candidate; the caller gets an empty
    // list instead.
    if ((operation == '-' || operation == ':') && candidates.empty()) {
        engine::Log::warning("Q14: no candidate first numbers for result " + std::to_string(result));
        return accepted;
    }
    int budget = kDuplicateBudget;
    int draws = 0;
    while (static_cast<int32_t>(accepted.size()) < questionCount) {
        const bool forced = ++draws > kMaxDraws;
        // Subtraction and division replace this value but still use up the draw, so dropping it
        // for them would shift the numbers that follow in the random stream.
        int32_t c = Random::range(min, max);
        if (operation == '+') {
            if (!forced && c >= result) continue;
            // Up to level 9 neither operand may end in 7 or 9: for result 20, a draw of 3 is
            // refused because its partner is 17.
            if (!forced && level <= 9 && (endsInSevenOrNine(c) || endsInSevenOrNine(result - c))) continue;
        } else if (operation == '-') {
            c = candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
            const int32_t r = result;
            // For c = 10 and result 3 this drops 4, 7, 13 and 16; 7 is the partner of 10, and 10
            // is the partner of 13. With a result above 0, c itself stays, so the list cannot run
            // empty and c can come up again.
            std::erase_if(candidates, [&](int32_t v) { return v == c - 2 * r || v == c - r || v == c + r || v == c + 2 * r; });
        } else if (operation == ':') {
            c = candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
            // One forward pass: an entry removed moves the next one under the index, which the
            // pass then steps over.
            for (size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i] == result * result * c || candidates[i] == (c / result) / result)
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (operation == 'x') {
            if (!forced && (c == 0 || result % c != 0)) continue;
        }
        // A sum also counts as repeated when its partner was accepted: for result 12, after 8 a
        // draw of 4 is the same pair swapped. Five repeats may be refused for one place, the sixth
        // is taken. Subtraction takes repeats at once.
        if (operation != '-' && budget > 0 && (contains(accepted, c) || (operation == '+' && contains(accepted, result - c)))) {
            --budget;
            continue;
        }
        accepted.push_back(c);
        budget = kDuplicateBudget;
        draws = 0;
    }
    return accepted;
}

// Entry i belongs to firstNumbers[i]. A zero divisor yields 0 rather than a division by zero.
std::vector<int32_t> Q14_NumberGenerator::GetSecondNumbers(const std::vector<int32_t>& firstNumbers, int32_t result,
                                                           char operation) const {
    std::vector<int32_t> out;
    out.reserve(firstNumbers.size());
    for (int32_t f : firstNumbers) {
        switch (operation) {
        case '+': out.push_back(result - f); break;
        case '-': out.push_back(f - result); break;
        case ':': out.push_back(result != 0 ? f / result : 0); break;
        case 'x': out.push_back(f != 0 ? result / f : 0); break;
        default: out.push_back(0); break;
        }
    }
    return out;
}
