/*
 * Builds random arithmetic expressions, composing the text and the value side by side so that no
 * text has to be parsed back. GenerateEquation picks the builder for the requested type. The
 * parenthesised kinds are layered: twoParenthesis wraps the result of oneParenthesis, which wraps
 * that of fourOps, both through wrapInParenthesis. The class keeps no state of its own, so results
 * depend on the arguments and the random stream, and adding or reordering draws changes what later
 * calls produce.
 */
#include "games/Bid_Battle/Q54_EquationGenerator.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

using Q54::Q54_equationType;

namespace {

int R(int a, int b) { return engine::Random::range(a, b); }

// The remainder by 1 is the part after the point: 7 / 2 = 3.5 leaves 0.5, while 6 / 2 = 3 leaves
// 0.
bool hasFraction(float v) { return std::fmod(v, 1.0f) != 0.0f; }

std::string text(int n) { return std::to_string(n); }

Q54_Equation make(Q54_equationType type, std::string s, float value) {
    Q54_Equation e;
    e.equationType = type;
    e.equationString = std::move(s);
    e.equationAnswer = value;
    return e;
}

} // namespace

Q54_Equation Q54_EquationGenerator::GenerateEquation(Q54_equationType type, int answerMaxValue) const {
    for (;;) {
        Q54_Equation e;
        switch (type) {
        case Q54_equationType::SINGLE_DIGIT: e = singleDigit(); break;
        case Q54_equationType::TWO_DIGIT: e = twoDigit(answerMaxValue); break;
        case Q54_equationType::TWO_OPS: e = twoOps(answerMaxValue); break;
        case Q54_equationType::FOUR_OPS: e = fourOps(answerMaxValue); break;
        case Q54_equationType::ONE_PARENTHESIS: e = oneParenthesis(answerMaxValue); break;
        case Q54_equationType::TWO_PARENTHESIS: e = twoParenthesis(answerMaxValue); break;
        default: throw std::out_of_range("type");
        }
        if (e.equationAnswer >= 0) return e;
    }
}

Q54_Equation Q54_EquationGenerator::singleDigit() const {
    const int n = R(0, 10);
    return make(Q54_equationType::SINGLE_DIGIT, text(n), static_cast<float>(n));
}

Q54_Equation Q54_EquationGenerator::twoDigit(int M) const {
    const int n = R(10, M);
    return make(Q54_equationType::TWO_DIGIT, text(n), static_cast<float>(n));
}

Q54_Equation Q54_EquationGenerator::twoOps(int M) const {
    const int op = R(0, 2);
    const int a = R(1, M);
    if (op == 1) {
        // b stays below a; for a = 1 the range is empty and b becomes 1, which gives "1 - 1" = 0.
        const int b = R(1, a);
        return make(Q54_equationType::TWO_OPS, text(a) + " - " + text(b), static_cast<float>(a - b));
    }
    // The sum never passes M: with M = 30, a = 12 allows b up to 17 (29), and a = 29 forces b = 1
    // (30).
    const int b = R(1, M - a);
    return make(Q54_equationType::TWO_OPS, text(a) + " + " + text(b), static_cast<float>(a + b));
}

Q54_Equation Q54_EquationGenerator::fourOps(int M) const {
    const int op = R(0, 4);
    switch (op) {
    case 0: {
        const int a = R(1, M);
        const int b = R(1, M - a);
        return make(Q54_equationType::FOUR_OPS, text(a) + " + " + text(b), static_cast<float>(a + b));
    }
    case 1: {
        const int a = R(1, M);
        const int b = R(1, a);
        return make(Q54_equationType::FOUR_OPS, text(a) + " - " + text(b), static_cast<float>(a - b));
    }
    case 2: {
        const int a = R(1, M);
        // Integer division keeps the product below M for M above 2: with M = 30 and a = 7, b is 1
        // to 3 and the product at most 21.
        const int b = R(1, M / a);
        return make(Q54_equationType::FOUR_OPS, text(a) + " * " + text(b), static_cast<float>(a * b));
    }
    default: {
        int a = R(1, M);
        int b = R(1, a);
        // Both operands are redrawn, not just b. A draw of b = 1 always divides, so the loop can
        // end.
        while (hasFraction(static_cast<float>(a) / static_cast<float>(b))) {
            a = R(1, M);
            b = R(1, a);
        }
        return make(Q54_equationType::FOUR_OPS, text(a) + " / " + text(b), static_cast<float>(a) / static_cast<float>(b));
    }
    }
}

Q54_Equation Q54_EquationGenerator::oneParenthesis(int M) const {
    return wrapInParenthesis(fourOps(M), Q54_equationType::ONE_PARENTHESIS, M, M + 2);
}

Q54_Equation Q54_EquationGenerator::twoParenthesis(int M) const {
    // The inner expression is not tested on its own: it may be negative.
    return wrapInParenthesis(oneParenthesis(M), Q54_equationType::TWO_PARENTHESIS, M, M + 3);
}

Q54_Equation Q54_EquationGenerator::wrapInParenthesis(const Q54_Equation& inner, Q54_equationType type, int M,
                                                      int bound) const {
    static constexpr const char* kFormats[4] = {") + ", ") - ", ") * ", ") / "};
    // The operator is drawn once and only c is redrawn, so each operator must leave some c that
    // fits. c = 1 does: FOUR_OPS reaches at most M, and M + 1 is within M + 2; ONE_PARENTHESIS
    // reaches at most M + 2, and M + 3 is exactly the outer bound.
    const int op = R(0, 4);
    const float x = inner.equationAnswer;
    int c = 0;
    float value = 0;
    for (;;) {
        c = R(1, M);
        const float fc = static_cast<float>(c);
        switch (op) {
        case 0: value = x + fc; break;
        case 1: value = x - fc; break;
        case 2: value = x * fc; break;
        default:
            // continue goes back to the for loop for another c, whereas break leaves just the
            // switch and goes on to the bound test.
            if (hasFraction(x / fc)) continue;
            value = x / fc;
            break;
        }
        // There is no lower limit here; a negative result goes back to the caller. With M = 30, x
        // = 20 and "+", c = 25 gives 45, above 32, and is redrawn, while c = 9 gives 29 and is
        // kept.
        if (value <= static_cast<float>(bound)) break;
    }
    return make(type, "(" + inner.equationString + kFormats[op] + text(c), value);
}
