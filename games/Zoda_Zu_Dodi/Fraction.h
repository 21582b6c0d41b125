#pragma once
// A fraction of two whole numbers, as the questions draw and show them.
//
// Simplified divides both parts by their greatest common divisor, except that a divisor
// equal to the denominator counts as 1: 6/8 gives 3/4, while 8/8, 0/8 and 8/4 stay as they
// are. GetDividers lists the divisors of a number in pairs, each small one followed by its
// partner: 12 gives 1, 12, 2, 6, 3, 4; a square lists its root once.
#include <cstdint>
#include <vector>

namespace Quorvel_ZodaZuDodi {

struct Fraction {
    int32_t Nominator = 0;
    int32_t Denominator = 1;

    Fraction Simplified() const;
    static std::vector<int32_t> GetDividers(int32_t number);

    bool operator==(const Fraction&) const = default;
};

} // namespace Quorvel_ZodaZuDodi
