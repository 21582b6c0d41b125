/*
 * Walks the text once with a shared position i_: expr() takes an operand and then pairs of
 * operator and operand, while operand() reads a number or calls expr() again for a bracket. run()
 * then expects the position at the end, so leftover text fails the test.
 */
#pragma once
// The value of an expression text as Bid_Battle writes it ("((12 / 4) * 3) - 5"), computed
// in floats from the text alone, so that tests can check what a player sees.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace q54test {

class Evaluator {
public:
    explicit Evaluator(const std::string& s) : s_(s) {}
    float run() {
        float v = expr();
        EXPECT_EQ(i_, s_.size()) << s_;
        return v;
    }

private:
    float expr() {
        float v = operand();
        while (i_ < s_.size()) {
            // The bracket is left unread for operand(), which checks it and steps over it.
            if (s_.compare(i_, 1, ")") == 0) return v;
            EXPECT_EQ(s_[i_], ' ') << s_;
            const char op = s_[i_ + 1];
            EXPECT_EQ(s_[i_ + 2], ' ') << s_;
            i_ += 3;
            const float r = operand();
            // There is no precedence, pairs are applied left to right: 2 + 3 * 4 would give 20.
            switch (op) {
            case '+': v = v + r; break;
            case '-': v = v - r; break;
            case '*': v = v * r; break;
            case '/': v = v / r; break;
            default: ADD_FAILURE() << "operator " << op << " in " << s_;
            }
        }
        return v;
    }
    float operand() {
        if (s_[i_] == '(') {
            ++i_;
            const float v = expr();
            EXPECT_EQ(s_[i_], ')') << s_;
            ++i_;
            return v;
        }
        size_t start = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        EXPECT_GT(i_, start) << "a number in " << s_;
        return std::stof(s_.substr(start, i_ - start));
    }
    std::string s_;
    size_t i_ = 0;
};

inline float expressionValue(const std::string& text) { return Evaluator(text).run(); }

} // namespace q54test
