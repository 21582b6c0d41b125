// The station's fraction rules, tier lookups, question generator and shipped data, and the
// question display's number forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UI.h"
#include "games/Zoda_Zu_Dodi/Fraction.h"
#include "games/Zoda_Zu_Dodi/GaugeScale.h"
#include "games/Zoda_Zu_Dodi/LevelBehaviour.h"
#include "games/Zoda_Zu_Dodi/MathOperand.h"
#include "games/Zoda_Zu_Dodi/MathTextController.h"
#include "games/Zoda_Zu_Dodi/Q87_PrefabData.h"
#include "games/Zoda_Zu_Dodi/ZodaMath.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace Quorvel_ZodaZuDodi;

// The services a fully equipped station offers. CheckTiers takes such a list and names each
// service that a tier can ask for but the list lacks, so the shipped data is checked against this
// one and the broken data against a shorter one.
const std::vector<ServiceType> kAllServices = {ServiceType::Gasoline, ServiceType::Diesel, ServiceType::Electric,
                                               ServiceType::Wheels, ServiceType::Water};

// a/b and c/d name the same number.
bool sameValue(Fraction a, Fraction b) {
    // Cross-multiplies instead of dividing, so no rounding enters: 6/8 and 3/4 give 24 and 24. The
    // casts widen before the product is formed. A 0/0 would match anything, so the denominators
    // must be non-zero for the answer to mean something.
    return static_cast<int64_t>(a.Nominator) * b.Denominator == static_cast<int64_t>(b.Nominator) * a.Denominator;
}
// Adds over the product of the denominators and does not reduce: 1/4 + 1/2 becomes 6/8. Compare
// the outcome with sameValue, not with ==. A sign of -1 turns it into a subtraction.
Fraction plus(Fraction a, Fraction b, int sign = 1) {
    return {a.Nominator * b.Denominator + sign * b.Nominator * a.Denominator, a.Denominator * b.Denominator};
}
// Leaves the product unreduced as well: 3/12 times 2/1 is 6/12.
Fraction times(Fraction a, Fraction b) { return {a.Nominator * b.Nominator, a.Denominator * b.Denominator}; }

// 6/8 has the common divisor 2 and becomes 3/4. Where the divisor equals the denominator the
// fraction stays as it is, so 12/12, 0/12 and 8/4 keep their denominators instead of shrinking to
// something over 1. The zero denominators follow the same rule: 5/0 is divided by 5 and gives 1/0,
// while 0/0 stays.
TEST(ZodaFractionTest, SimplifiedDividesByTheCommonDivisorUnlessItIsTheDenominator) {
    struct Case {
        Fraction in, out;
    } cases[] = {
        {{6, 8}, {3, 4}},    {{3, 4}, {3, 4}},  {{4, 12}, {1, 3}}, {{10, 12}, {5, 6}}, {{9, 12}, {3, 4}},
        {{12, 12}, {12, 12}}, {{8, 8}, {8, 8}},  {{0, 12}, {0, 12}}, {{0, 8}, {0, 8}},   {{8, 4}, {8, 4}},
        {{6, 4}, {3, 2}},    {{5, 10}, {1, 2}}, {{7, 5}, {7, 5}},   {{0, 0}, {0, 0}},   {{5, 0}, {1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.in.Simplified(), c.out) << c.in.Nominator << "/" << c.in.Denominator;
}

// Each small divisor is followed by its partner: 12 gives 1 and 12, 2 and 6, 3 and 4. A square
// root is its own partner and appears once, as the 4 of 16 does. Zero and negative numbers give an
// empty list.
TEST(ZodaFractionTest, DividersComeInPairsInTheirOrder) {
    struct Case {
        int32_t number;
        std::vector<int32_t> dividers;
    } cases[] = {
        {12, {1, 12, 2, 6, 3, 4}}, {16, {1, 16, 2, 8, 4}}, {9, {1, 9, 3}}, {5, {1, 5}},   {1, {1}},
        {10, {1, 10, 2, 5}},       {2, {1, 2}},            {0, {}},        {-4, {}},      {36, {1, 36, 2, 18, 3, 12, 4, 9, 6}},
    };
    // Vectors compare element by element, so a list with the right divisors in another order fails
    // too.
    for (const Case& c : cases) EXPECT_EQ(Fraction::GetDividers(c.number), c.dividers) << c.number;
}

// Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2 and 62.5 gives 62. A value too
// large for the integer, such as 1e20, is held at the largest one.
TEST(ZodaFractionTest, RoundingGoesToTheEvenNeighbourAndAnglesIntoTheHalfOpenCircle) {
    struct Round {
        float in;
        int32_t out;
    } rounds[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {62.5f, 62}, {1e20f, INT32_MAX}};
    for (const Round& r : rounds) EXPECT_EQ(ZodaMath::RoundToEven(r.in), r.out) << r.in;
    // Whole turns are added or taken away until the angle fits: 190 - 360 = -170 and -405 + 360 =
    // -45. Both 180 and -180 are kept as given, and 540 comes out as 180.
    struct Angle {
        float in, out;
    } angles[] = {{0, 0}, {180, 180}, {-180, -180}, {190, -170}, {-190, 170}, {540, 180}, {-405, -45}, {359, -1}};
    for (const Angle& a : angles) EXPECT_FLOAT_EQ(ZodaMath::NormalizeAngle(a.in), a.out) << a.in;
    // The first point is the centre and y grows upwards, so a point straight above it is at 0.
    // Angles grow to the right and are negative on the left; straight below counts as 180, not
    // -180.
    EXPECT_FLOAT_EQ(ZodaMath::ClockwiseAngleFromUp({10, 10}, {10, 50}), 0);
    EXPECT_FLOAT_EQ(ZodaMath::ClockwiseAngleFromUp({10, 10}, {50, 10}), 90);
    EXPECT_FLOAT_EQ(ZodaMath::ClockwiseAngleFromUp({10, 10}, {-30, 10}), -90);
    EXPECT_FLOAT_EQ(ZodaMath::ClockwiseAngleFromUp({10, 10}, {10, -30}), 180);
}

// When several steps divide the ticks, the table fixes which one wins: 12 gives 4 rather than 3,
// 20 gives 10 rather than 5, and 10 gives 5 rather than itself. For 2, 5 and 7 the step is the
// whole count, which leaves major lines at the two ends alone.
TEST(ZodaFractionTest, TheMajorStepIsTheFirstBigDenominatorThatDividesTheTicks) {
    struct Case {
        int32_t ticks, step;
    } cases[] = {{12, 4}, {5, 5}, {7, 7}, {100, 10}, {6, 3}, {8, 4}, {2, 2}, {10, 5}, {20, 10}, {9, 3}, {1, 1}};
    for (const Case& c : cases) EXPECT_EQ(GaugeScale::MajorStep(c.ticks), c.step) << c.ticks;
}

// --- lookups and the shipped data ------------------------------------------------------------

TEST(ZodaDataTest, TheTierIsTheLastInListOrderThatTheLevelReaches) {
    // The tiers are listed out of level order, because the lookup goes by position in the list and
    // not by the highest MinLevel.
    Q87_PrefabData data;
    data.QuestionTiers = {{5, ServiceType::Electric, QuestionType::Addition, QuestionDifficulty::Medium, 11},
                          {0, ServiceType::Gasoline, QuestionType::Simple, QuestionDifficulty::Easy, 12},
                          {8, ServiceType::Wheels, QuestionType::Subtraction, QuestionDifficulty::Medium, 10},
                          {3, ServiceType::Diesel, QuestionType::Simple, QuestionDifficulty::Medium, 9}};
    // Level 7 reaches the tiers of 5, 0 and 3 and takes 3, the last of them in the list. Level 2
    // reaches only the tier of 0, and level -1 reaches none, so the lookup gives null.
    struct Case {
        int32_t level;
        int32_t minLevel;  // of the tier found; -1: none
    } cases[] = {{-1, -1}, {0, 0}, {2, 0}, {3, 3}, {5, 3}, {7, 3}, {8, 3}, {25, 3}};
    for (const Case& c : cases) {
        const QuestionTierData* tier = data.GetQuestionTierData(c.level);
        EXPECT_EQ(tier ? tier->MinLevel : -1, c.minLevel) << "level " << c.level;
    }
    // Without tiers even a high level finds nothing, so a caller has to check the pointer before
    // using it.
    data.QuestionTiers.clear();
    EXPECT_EQ(data.GetQuestionTierData(10), nullptr);
}

TEST(ZodaDataTest, PoolsJoinInListOrderWithTheirRepeats) {
    Q87_PrefabData data;
    // Easy has two entries, placed around the Hard one, so the expected pools show that entries
    // are neither sorted by difficulty nor merged.
    data.NumberTiers = {{QuestionDifficulty::Medium, {3, 6, 8}}, {QuestionDifficulty::Easy, {2, 4}},
                        {QuestionDifficulty::Hard, {6, 12}}, {QuestionDifficulty::Easy, {4}}};
    // The argument is the difficulty as a number, with Easy as 0. A pool takes the entries of that
    // difficulty and of the easier ones: Medium skips 6 and 12, while Hard takes every entry and
    // so holds 6 twice.
    EXPECT_EQ(data.GetNumbersInTier(0), (std::vector<int32_t>{2, 4, 4}));
    EXPECT_EQ(data.GetNumbersInTier(1), (std::vector<int32_t>{3, 6, 8, 2, 4, 4}));
    EXPECT_EQ(data.GetNumbersInTier(2), (std::vector<int32_t>{3, 6, 8, 2, 4, 6, 12, 4}));
    // Nothing is easier than Easy, so a tier below 0 has no numbers.
    EXPECT_TRUE(data.GetNumbersInTier(-1).empty());
}

TEST(ZodaDataTest, TheShippedTiersMeetWhatTheQuestionsNeedAndBrokenOnesAreNamed) {
    const Q87_PrefabData shipped = ZodaZuDodiScene::ShippedData();
    EXPECT_EQ(shipped.QuestionTiers.size(), 6u);
    // CheckTiers returns one message for each breach, so an empty list means the data meets the
    // rules.
    EXPECT_TRUE(shipped.CheckTiers(kAllServices).empty());

    // A station without its water service, a level-0 gap, an empty hard pool, and a 1
    // that a multiplication tier can draw.
    Q87_PrefabData broken;
    // With the first tier at level 2, levels 0 and 1 have no question. The second tier names only
    // Water, yet a question may use any service up to its tier's, so Electric is needed as well.
    broken.QuestionTiers = {{2, ServiceType::Diesel, QuestionType::Simple, QuestionDifficulty::Easy, 10},
                            {12, ServiceType::Water, QuestionType::Multiplication, QuestionDifficulty::Hard, 10}};
    // The difficulty is drawn up to the tier's too, so the Hard multiplication tier can produce an
    // Easy question and draw the 1.
    broken.NumberTiers = {{QuestionDifficulty::Easy, {1, 4}}, {QuestionDifficulty::Medium, {0}}};
    const std::vector<std::string> breaches = broken.CheckTiers({ServiceType::Gasoline, ServiceType::Diesel});
    // Looks for a part of a message in any breach, so the tests do not depend on the full wording
    // or on the order of the breaches.
    auto has = [&](const std::string& part) {
        for (const std::string& b : breaches)
            if (b.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("no question tier starts at level 0"));
    EXPECT_TRUE(has("no Electric service"));
    EXPECT_TRUE(has("no Water service"));
    EXPECT_TRUE(has("a 1 among the numbers of Easy multiplications"));
    EXPECT_TRUE(has("a number below 1 for Medium questions"));
    EXPECT_FALSE(has("no numbers for Hard questions"));  // the easier pools serve hard questions too
}

// --- the generator ----------------------------------------------------------------------------

TEST(ZodaGeneratorTest, EveryQuestionShowsAnEquationThatHoldsAndKeepsItsResultForTheControl) {
    const Q87_PrefabData data = ZodaZuDodiScene::ShippedData();
    std::set<QuestionType> kinds;
    int additionsOfOne = 0, multiplications = 0;
    // 300 seeds at 7 levels make 2100 questions, and fixed seeds make each run repeat the same
    // ones.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Seeded once for all seven levels, which share one stream of numbers. To replay a failure
        // at level 8, the levels before it must be drawn again first.
        Random::seed(seed);
        for (int32_t level : {0, 3, 5, 8, 12, 18, 25}) {
            const QuestionTierData* tier = data.GetQuestionTierData(level);
            ASSERT_TRUE(tier);
            QuestionData q = LevelBehaviour::NewQuestion(*tier);
            // The tier sets upper limits rather than exact values, so a late tier still asks the
            // easier kinds of question.
            EXPECT_LE(q.ServiceType, tier->ServiceType);
            EXPECT_LE(q.QuestionType, tier->QuestionType);
            EXPECT_LE(q.Difficulty, tier->Difficulty);
            // The pool follows the difficulty drawn for the question, which may be lower than the
            // tier's.
            const std::vector<int32_t> pool = data.GetNumbersInTier(static_cast<int>(q.Difficulty));
            ASSERT_TRUE(LevelBehaviour::DrawFractions(q, pool));
            kinds.insert(q.QuestionType);
            const Fraction r = q.Result;
            const std::string where = "seed " + std::to_string(seed) + " level " + std::to_string(level);
            // The result's denominator is the drawn n: the control's ticks.
            ASSERT_NE(std::find(pool.begin(), pool.end(), r.Denominator), pool.end()) << where;
            // The result is at least one tick and at most the full scale. Since a control starts
            // at 0, it never starts on the right answer, and one tick below the result is still a
            // valid position.
            EXPECT_GE(r.Nominator, 1) << where;
            EXPECT_LE(r.Nominator, r.Denominator) << where;
            switch (q.QuestionType) {
            case QuestionType::Simple:
                // A simple question has one operand, kept in Op2, and Op1 stays empty. It is shown
                // reduced while the result keeps the drawn denominator: a result of 6/8 is shown
                // as 3/4, and the control has 8 ticks.
                EXPECT_FALSE(q.Op1) << where;
                EXPECT_TRUE(sameValue(q.Op2, r)) << where;
                EXPECT_EQ(q.Op2, r.Simplified()) << where;
                break;
            case QuestionType::Addition:
                ASSERT_TRUE(q.Op1) << where;
                EXPECT_TRUE(sameValue(plus(*q.Op1, q.Op2), r)) << where;
                // One tick cannot be split into two positive parts, so the sum becomes 1/n + 0/n.
                // The zero keeps the denominator n.
                if (r.Nominator == 1) {
                    ++additionsOfOne;
                    EXPECT_EQ(*q.Op1, (Fraction{1, r.Denominator}).Simplified()) << where;
                    EXPECT_EQ(q.Op2, (Fraction{0, r.Denominator})) << where;
                }
                break;
            case QuestionType::Subtraction:
                ASSERT_TRUE(q.Op1) << where;
                // The operands need not share the result's denominator: 6/8 - 1/2 is 1/4.
                EXPECT_TRUE(sameValue(plus(*q.Op1, q.Op2, -1), r)) << where;
                EXPECT_EQ(r, r.Simplified()) << where;  // judged in lowest terms
                break;
            case QuestionType::Multiplication:
                ASSERT_TRUE(q.Op1) << where;
                ++multiplications;
                EXPECT_TRUE(sameValue(times(*q.Op1, q.Op2), r)) << where;
                EXPECT_NE(r.Nominator, 1) << where;  // m is never the divisor 1
                // The second factor is a whole number written over 1, and the result's nominator
                // divides its denominator: in 3/12 x 2/1 = 6/12, the 6 divides 12.
                EXPECT_EQ(q.Op2.Denominator, 1) << where;
                EXPECT_EQ(r.Denominator % r.Nominator, 0) << where;
                break;
            }
        }
    }
    // Guards against checks that pass because their branch was never entered: all four kinds, the
    // 1/n sums and a fair number of products must have come up.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GT(additionsOfOne, 0);
    EXPECT_GT(multiplications, 100);
}

TEST(ZodaGeneratorTest, AnEmptyOrBrokenPoolMakesNoQuestion) {
    QuestionData q;
    q.QuestionType = QuestionType::Multiplication;
    // An empty pool and a pool whose number cannot be a denominator both return false, so the
    // caller must test the result before it uses the fractions.
    EXPECT_FALSE(LevelBehaviour::DrawFractions(q, {}));
    EXPECT_FALSE(LevelBehaviour::DrawFractions(q, {0}));
    // A 1 in a multiplication pool: 1/1 x 1/1 = 1/1 rather than an empty draw.
    ASSERT_TRUE(LevelBehaviour::DrawFractions(q, {1}));
    EXPECT_EQ(q.Result, (Fraction{1, 1}));
    EXPECT_TRUE(sameValue(times(*q.Op1, q.Op2), q.Result));
}

TEST(ZodaGeneratorTest, TwoRightAnswersRaiseTheLevelAndAWrongOneLowersItWithoutResettingTheCount) {
    int trueCount = 0;
    int32_t level = 5;
    // The count is passed by reference and carries over between calls. The first right answer only
    // raises it to 1; the level waits for the second.
    level = LevelBehaviour::NextLevel(level, true, trueCount);
    EXPECT_EQ(level, 5);
    // A wrong answer lowers the level at once and keeps the count at 1, so the next right answer
    // completes the pair and brings the level back to 5.
    level = LevelBehaviour::NextLevel(level, false, trueCount);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(trueCount, 1);
    level = LevelBehaviour::NextLevel(level, true, trueCount);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(trueCount, 0);
    EXPECT_EQ(LevelBehaviour::NextLevel(0, false, trueCount), -1);  // the clamp comes with the next question
    trueCount = 1;
    EXPECT_EQ(LevelBehaviour::NextLevel(25, true, trueCount), 26);
}

// --- the question display ---------------------------------------------------------------------

class ZodaDisplayTest : public qtest::EngineFixture {
protected:
    // Builds an operand by hand with both of its forms: nominator, dash and denominator for
    // fractions, and a single text for percentages and decimals.
    MathOperand* operand(GameObject* parent, const char* name) {
        auto* op = UI::object(parent, name)->gameObject()->addComponent<MathOperand>();
        op->_nominator = UI::text(op->gameObject(), "N", "");
        op->_denominator = UI::text(op->gameObject(), "D", "");
        op->_dash = UI::image(op->gameObject(), "Dash")->gameObject();
        op->_floatNumber = UI::text(op->gameObject(), "F", "");
        return op;
    }
    // Reads the object's own flag, so a hidden parent makes no difference.
    static bool shown(const Ref<Text>& t) { return t->gameObject()->activeSelf(); }
    // Returns the operand's text and also checks that only the parts of its current form are
    // active. The checks are EXPECTs because a gtest ASSERT cannot be used in a function that
    // returns a value.
    static std::string seen(const MathOperand& op) {
        if (op.CurrentType == QuestionOperandType::Fraction) {
            EXPECT_TRUE(shown(op._nominator) && shown(op._denominator) && op._dash->activeSelf() && !shown(op._floatNumber));
            return op._nominator->text() + "/" + op._denominator->text();
        }
        EXPECT_TRUE(!shown(op._nominator) && !shown(op._denominator) && !op._dash->activeSelf() && shown(op._floatNumber));
        return op._floatNumber->text();
    }
};

TEST_F(ZodaDisplayTest, OperandsShowFractionsPercentagesAndDecimalsAndTheQuestionMark) {
    GameObject* canvas = UI::canvas("Card")->gameObject();
    // One operand serves all rows, so a change of form must also hide the parts that the row
    // before had shown.
    MathOperand* op = operand(canvas, "Op");
    struct Case {
        Fraction f;
        QuestionOperandType type;
        const char* shows;
        const char* asked;
    } cases[] = {
        {{3, 4}, QuestionOperandType::Fraction, "3/4", "?/4"},
        {{8, 8}, QuestionOperandType::Fraction, "8/8", "?/8"},
        {{1, 3}, QuestionOperandType::Percentage, "33%", "?%"},
        {{2, 3}, QuestionOperandType::Percentage, "67%", "?%"},
        {{5, 8}, QuestionOperandType::Percentage, "62%", "?%"},   // 62.5 to the even 62
        {{1, 8}, QuestionOperandType::Percentage, "12%", "?%"},   // 12.5 to 12
        {{3, 8}, QuestionOperandType::Percentage, "38%", "?%"},   // 37.5 to 38
        {{0, 6}, QuestionOperandType::Percentage, "0%", "?%"},
        {{2, 1}, QuestionOperandType::Percentage, "200%", "?%"},
        {{2, 3}, QuestionOperandType::Float, "0.67", "?"},
        {{1, 4}, QuestionOperandType::Float, "0.25", "?"},
        {{1, 2}, QuestionOperandType::Float, "0.5", "?"},
        {{4, 4}, QuestionOperandType::Float, "1", "?"},
        {{5, 8}, QuestionOperandType::Float, "0.62", "?"},
        {{7, 8}, QuestionOperandType::Float, "0.88", "?"},        // 87.5 to 88
        {{0, 3}, QuestionOperandType::Float, "0", "?"},
    };
    // The question mark keeps the form of the last value: a fraction keeps its denominator and a
    // percentage its sign, while a decimal is replaced whole. Decimals are rounded to hundredths
    // like the percentages, so 5/8 gives 62 and then 0.62.
    for (const Case& c : cases) {
        op->SetValue(c.f, c.type);
        EXPECT_EQ(seen(*op), c.shows) << c.shows;
        op->SetAsQuestionMark();
        EXPECT_EQ(seen(*op), c.asked) << c.shows;
    }
}

TEST_F(ZodaDisplayTest, TheEquationHidesItsAnswerAndFollowsTheControlInSteps) {
    GameObject* canvas = UI::canvas("Card")->gameObject();
    auto* display = UI::object(canvas, "Display")->gameObject()->addComponent<MathTextController>();
    display->_op1 = operand(display->gameObject(), "Op1");
    display->_op2 = operand(display->gameObject(), "Op2");
    display->_result = operand(display->gameObject(), "Result");
    display->_operatorText = UI::text(display->gameObject(), "Operator", "");

    QuestionData sub;
    sub.QuestionType = QuestionType::Subtraction;
    sub.Op1 = Fraction{6, 8};
    sub.Op2 = Fraction{1, 2};
    sub.Result = Fraction{1, 4};
    display->SetText(sub);
    EXPECT_EQ(seen(*display->_op1), "6/8");
    EXPECT_EQ(display->_operatorText->text(), "-");
    EXPECT_EQ(seen(*display->_op2), "1/2");
    EXPECT_EQ(seen(*display->_result), "?/4");
    // The steps come from the result's denominator, not from the 8 or the 2 of the operands.
    EXPECT_EQ(display->_denominator, 4);
    // Steps of a quarter: 0.375 is halfway between 1/4 and 2/4 and goes to 2/4.
    struct Step {
        float value;
        const char* shows;
    } steps[] = {{0.25f, "1/4"}, {0.375f, "2/4"}, {0.125f, "0/4"}, {0.625f, "2/4"}, {0.6251f, "3/4"}, {1, "4/4"}};
    // The value is multiplied by 4 and rounded: 0.125 gives 0.5 and goes to 0, 0.625 gives 2.5 and
    // goes to 2, 0.6251 just passes the half and goes to 3. The fraction is not reduced, so 2/4
    // stays 2/4.
    for (const Step& s : steps) {
        display->UpdateResult(s.value);
        EXPECT_EQ(seen(*display->_result), s.shows) << s.value;
    }

    // The same display is used again, so the first operand and the operator left by the
    // subtraction have to be hidden.
    QuestionData simple;
    simple.QuestionType = QuestionType::Simple;
    simple.OperandType = QuestionOperandType::Percentage;
    simple.Op2 = Fraction{3, 4};
    simple.Result = Fraction{6, 8};
    display->SetText(simple);
    EXPECT_FALSE(display->_op1->gameObject()->activeSelf());
    EXPECT_FALSE(display->_operatorText->gameObject()->activeSelf());
    EXPECT_EQ(seen(*display->_op2), "75%");
    EXPECT_EQ(seen(*display->_result), "?%");
    // With 8 steps 0.5 is 4/8, shown in the question's own form as 50%.
    display->UpdateResult(0.5f);
    EXPECT_EQ(seen(*display->_result), "50%");

    QuestionData product;
    product.QuestionType = QuestionType::Multiplication;
    product.Op1 = Fraction{3, 12};
    product.Op2 = Fraction{2, 1};
    product.Result = Fraction{6, 12};
    display->SetText(product);
    // The simple question had switched these parts off, so a question with two operands must
    // switch them on again.
    EXPECT_TRUE(display->_op1->gameObject()->activeSelf());
    EXPECT_EQ(display->_operatorText->text(), "x");
    EXPECT_EQ(seen(*display->_op1), "3/12");
    EXPECT_EQ(seen(*display->_op2), "2/1");
    EXPECT_EQ(MathTextController::OperatorText(QuestionType::Addition), std::string("+"));
}

} // namespace
