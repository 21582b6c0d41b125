#include "games/Zoda_Zu_Dodi/Fraction.h"

namespace Quorvel_ZodaZuDodi {

namespace {

// Euclid's algorithm on (a, b) -> (b, a mod b) until b is 0, in 64 bits so that no
// remainder overflows.
int64_t gcd(int64_t a, int64_t b) {
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

} // namespace

Fraction Fraction::Simplified() const {
    const int64_t g = gcd(Nominator, Denominator);
    const int64_t divisor = (g == Denominator || g == 0) ? 1 : g;
    return {static_cast<int32_t>(Nominator / divisor), static_cast<int32_t>(Denominator / divisor)};
}

std::vector<int32_t> Fraction::GetDividers(int32_t number) {
    std::vector<int32_t> dividers;
    for (int64_t i = 1; i * i <= number; ++i) {
        if (number % i != 0) continue;
        dividers.push_back(static_cast<int32_t>(i));
        const int64_t partner = number / i;
        if (partner != i) dividers.push_back(static_cast<int32_t>(partner));
    }
    return dividers;
}

} // namespace Quorvel_ZodaZuDodi
