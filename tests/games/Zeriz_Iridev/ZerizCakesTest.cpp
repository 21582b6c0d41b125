// The generator over many seeds, on the shipped data: the templates and values each level
// draws, where negations and double statements begin, and the truthful share of statements.
#include <set>

#include "tests/games/Zeriz_Iridev/ZerizHarness.h"

namespace zeriz_test {
namespace {

// Each test starts in the loaded game after the count-down has closed, then calls the shipped cake
// and question data directly instead of playing. Random is seeded again before each sample, so the
// tallies repeat from run to run. Most tests draw many samples, collect sets or counts, and
// compare those with the ranges and shares expected at that level.
class ZerizCakes : public ZerizHarness {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use both pointers without
    // checking them again.
    void SetUp() override {
        ZerizHarness::SetUp();
        startPlay();
        data = GameManager::CakeData();
        questions = GameManager::QuestionData();
        ASSERT_TRUE(data && questions);
    }
    // A copy of a template to draw values on (the template with the most candles).
    Cake* workbench(CakeType type) {
        // Values are drawn on an instance, so the shared template in CakePrefabs keeps its own.
        // The first template of the type is taken; with none, the result is null, which callers
        // must check.
        for (const auto& ref : data->CakePrefabs)
            if (Cake* t = ref.get(); t && t->CakeType() == type)
                return GameObject::instantiate(*t->gameObject())->getComponent<Cake>();
        return nullptr;
    }
    CakeData* data = nullptr;
    QuestionData* questions = nullptr;
};

TEST_F(ZerizCakes, TheShippedDataCoversEveryValueAndEveryLevelHasATemplate) {
    EXPECT_TRUE(data->Validate());
    EXPECT_TRUE(questions->Validate());
    std::set<CakeType> atZero, atTwelve;
    for (int i = 0; i < 200; ++i) {
        Random::seed(1000 + i);
        // Both draws share one seeding, so the level 12 cake continues the random sequence that
        // the level 0 draw began.
        Cake* low = data->GetRandomCake(0);
        Cake* high = data->GetRandomCake(12);
        ASSERT_TRUE(low && high);
        atZero.insert(low->CakeType());
        atTwelve.insert(high->CakeType());
        GameObject::destroy(low->gameObject());
        GameObject::destroy(high->gameObject());
    }
    // Set equality fails both on a third type and on one of the two never turning up in 200 draws.
    EXPECT_EQ(atZero, (std::set<CakeType>{CakeType::Donut, CakeType::Cupcake}));
    EXPECT_EQ(atTwelve.size(), 7u);
    for (const auto& ref : data->CakePrefabs) {
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->MaxCandles(), 6);
        EXPECT_EQ(ref->_numberCandles.size(), 2u);
        EXPECT_TRUE(ref->HasToppingImage());
        EXPECT_TRUE(ref->_candlesParent && ref->_numberedCandlesParent);
    }
    step();
}

TEST_F(ZerizCakes, ValuesByLevelStayInTheirRanges) {
    Cake* cake = workbench(CakeType::Single);
    ASSERT_TRUE(cake);
    // The levels sit on both sides of each change: flavours at 3, toppings at 2 and 4, candles at
    // 6, numbered candles at 7, prices at 10.
    for (int32_t level : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 15}) {
        std::set<int> flavours, toppings, colours;
        int numbered = 0, coloured = 0;
        for (int i = 0; i < 400; ++i) {
            // The seeds of two levels never overlap: level 1 uses 1000 to 1399, level 2 uses 2000
            // to 2399.
            Random::seed(static_cast<uint64_t>(level * 1000 + i));
            CakeData::DrawValues(*cake, level);
            flavours.insert(index(cake->Flavor()));
            toppings.insert(index(cake->ToppingType()));
            if (cake->CandleType() == CandleType::Numbered) {
                ++numbered;
                EXPECT_GE(cake->CandleNumber(), 18);
                EXPECT_LT(cake->CandleNumber(), 59);
            } else if (cake->CandleType() == CandleType::Colored) {
                ++coloured;
                colours.insert(index(cake->CandleColor()));
                int shown = 0;
                // One cake is reused for all draws, so this also proves that old candles are
                // hidden: a draw of 5 followed by a draw of 2 must leave 2 active.
                for (const auto& c : cake->_candles) shown += c->gameObject()->activeSelf();
                EXPECT_EQ(shown, cake->CandleCount());
                EXPECT_TRUE(cake->_candlesParent->activeSelf());
                EXPECT_FALSE(cake->_numberedCandlesParent->activeSelf());
                EXPECT_GE(cake->CandleCount(), 1);
                EXPECT_LT(cake->CandleCount(), 6);
            }
            if (level > 9) {
                EXPECT_GE(cake->Price, 8);
                EXPECT_LT(cake->Price, 29);
            } else {
                EXPECT_EQ(cake->Price, 0);
            }
        }
        SCOPED_TRACE(level);
        EXPECT_EQ(*flavours.rbegin(), level < 3 ? 1 : 4);  // the upper end is never drawn
        EXPECT_EQ(*flavours.begin(), 0);
        // Equality needs each listed topping to appear at least once in the 400 draws, and nothing
        // else.
        const std::set<int> expectedToppings = level <= 1 ? std::set<int>{-1} : level < 4 ? std::set<int>{0, 1} : std::set<int>{0, 1, 2, 3};
        EXPECT_EQ(toppings, expectedToppings);
        EXPECT_TRUE(level > 5 || numbered + coloured == 0);
        if (level == 6) {
            EXPECT_EQ(coloured, 400);
            EXPECT_EQ(numbered, 0);
        }
        if (level >= 7) {
            // Between 160 and 240 of the 400 draws must be numbered.
            EXPECT_NEAR(numbered / 400.0, 0.5, 0.1);
            EXPECT_EQ(colours, (std::set<int>{0, 1}));
        }
    }
}

TEST_F(ZerizCakes, NegationsFromLevel5DoubleStatementsFrom12AndTheTruthfulShare) {
    Cake* cake = workbench(CakeType::Double);
    ASSERT_TRUE(cake);
    for (int32_t level : {0, 1, 4, 5, 6, 11, 12, 15}) {
        int negated = 0, doubles = 0, singles = 0, truthfulSingles = 0, wholeTruthfulDoubles = 0;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            Random::seed(static_cast<uint64_t>(77 + level * 10000 + i));
            // The cake's values are drawn before the question, since the statement is judged
            // against them.
            CakeData::DrawValues(*cake, level);
            QuestionData::Draw d = questions->DrawQuestion(*cake, level);
            const CakeQuestion& q = d.question;
            // CandleColorNeg is left out because it must stay false, as checked below.
            const bool neg = q.CakeTypeNeg || q.FlavorNeg || q.ToppingNeg || q.CandleCountNeg || q.CandleNumberNeg || q.PriceNeg;
            negated += neg;
            EXPECT_FALSE(q.CandleColorNeg);
            EXPECT_EQ(d.text.find(QuestionData::kNot) != std::string::npos, neg);
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            EXPECT_EQ(d.text.rfind("The double cake", 0), 0u) << d.text;
            if (d.parts == 2) {
                ++doubles;
                EXPECT_NE(d.text.find(" and"), std::string::npos);
                // A double statement with just one true part does not count as truthful.
                wholeTruthfulDoubles += d.truthfulParts == 2;
            } else {
                ++singles;
                truthfulSingles += d.truthfulParts == 1;
            }
            if (level <= 1) {
                EXPECT_TRUE(q.Topping == ToppingType::None && q.CandleType == CandleType::None && q.Price == 0);
            }
        }
        SCOPED_TRACE(level);
        EXPECT_EQ(negated > 0, level >= 5);
        // From level 12, 720 to 880 of the 2000 statements must be double.
        EXPECT_NEAR(static_cast<double>(doubles) / n, level < 12 ? 0.0 : 0.4, 0.04);
        if (level >= 12) {
            EXPECT_NEAR(static_cast<double>(wholeTruthfulDoubles) / doubles, 0.4, 0.05);
        }
        EXPECT_NEAR(static_cast<double>(truthfulSingles) / singles, 0.64, 0.04);
    }
}

} // namespace
} // namespace zeriz_test
