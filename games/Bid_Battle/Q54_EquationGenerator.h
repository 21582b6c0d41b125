#pragma once
// Draws the expressions of Bid_Battle from the engine's random stream, draw by draw. Integer
// draws R(a, b) give a to b - 1 (a when b <= a). Values are computed in floats; each finished
// expression whose value is below 0 is drawn again from scratch.
#include "games/Bid_Battle/Q54_Equation.h"

class Q54_EquationGenerator {
public:
    // A new expression of the type whose operands stay within answerMaxValue (M):
    //   SINGLE_DIGIT     n in 0..9
    //   TWO_DIGIT        n in 10..M-1
    //   TWO_OPS          "a + b" or "a - b"
    //   FOUR_OPS         "a + b", "a - b", "a * b" or "a / b" (exact)
    //   ONE_PARENTHESIS  "(FOUR_OPS) op c", value at most M + 2
    //   TWO_PARENTHESIS  "(ONE_PARENTHESIS) op c", value at most M + 3
    // A type outside these is a programming error (std::out_of_range for "type").
    Q54_Equation GenerateEquation(Q54::Q54_equationType type, int answerMaxValue) const;

private:
    Q54_Equation singleDigit() const;
    Q54_Equation twoDigit(int M) const;
    Q54_Equation twoOps(int M) const;
    Q54_Equation fourOps(int M) const;
    Q54_Equation oneParenthesis(int M) const;
    Q54_Equation twoParenthesis(int M) const;
    // "(inner) op c" with c drawn until the value is at most bound (for a division, c must
    // also divide the inner value exactly).
    Q54_Equation wrapInParenthesis(const Q54_Equation& inner, Q54::Q54_equationType type, int M, int bound) const;
};
