// Q31's aliens and their orders: success in either order, a second copy, wrong items, the
// time-out and its warning ticks, the recipes a level orders from, and a product dropped on
// the window of an alien that is leaving.
#include <algorithm>

#include "tests/games/Ziruz_Erozoro_Q31/Q31Harness.h"

namespace {

using engine::Ref;

// The helpers hand aliens around as Refs, since an alien is destroyed after its exit and the tests
// still ask about it then. A failed helper gives an empty Ref, which the caller must assert on
// before use.
class Q31OrderTest : public qtest::Q31Harness {
protected:
    // Starts at level 1 (one alien a wave) and waits for the first alien at its window.
    Ref<Q31_Alien> firstAlien() {
        // The order matters: touching the panel needs the controller that startQ31 sets, and
        // aliens come only once play has begun.
        if (!startQ31(1) || !touchToStart() || !stepUntilWaiting()) return {};
        return Ref<Q31_Alien>(waitingAlien());
    }
    // The next alien at its window, after the current one.
    Ref<Q31_Alien> nextAlien(const Ref<Q31_Alien>& after) {
        // The result of the wait is not used; if it ran out, the check below finds no new alien
        // and returns an empty Ref.
        rt->stepUntil([&] { Q31_Alien* a = waitingAlien(); return a && a != after.get(); }, 60 * 20);
        Q31_Alien* a = waitingAlien();
        return Ref<Q31_Alien>(a != after.get() ? a : nullptr);
    }
    void giveBurger(const Ref<Q31_Alien>& a, const std::string& recipe) {
        Q31_Food* b = makeBurger(recipe);
        ASSERT_TRUE(b) << recipe;
        dragTo(b, a->window());
        // Gives the alien time to take the burger and judge it before the caller reads its flags.
        advance(0.25);
    }
    void giveDrink(const Ref<Q31_Alien>& a, int cupId) {
        Q31_Food* c = fillCup(cupId);
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->drinkReady);
        dragTo(c, a->window());
        advance(0.25);
    }
    // foodString lacks the closing space that the menu's recipes and the stack text have, so it is
    // added before comparing or matching.
    static std::string orderOf(const Ref<Q31_Alien>& a) { return a->foodString + " "; }
    static int otherCup(const Ref<Q31_Alien>& a) { return a->drinkID == 9 ? 10 : 9; }
    std::string otherRecipe(const Ref<Q31_Alien>& a) const {
        // Any menu recipe other than the order will do: the first one, or the second if the first
        // was ordered.
        return orderOf(a) == mc->MenuStrings[0] ? mc->MenuStrings[1] : mc->MenuStrings[0];
    }
};

TEST_F(Q31OrderTest, ARightBurgerAndARightDrinkSucceedInEitherOrder) {
    Ref<Q31_Alien> a = firstAlien();
    ASSERT_TRUE(a);
    EXPECT_TRUE(mc->isOpeningOccupied[static_cast<size_t>(a->windowIndex())]);
    // The dialog and the timer are drawn over the kitchen while the order is open.
    engine::Transform* dialogs = lc().alienFoodDialogParent->transform();
    EXPECT_EQ(a->foodDialog->transform()->parent(), dialogs);
    // Later siblings are drawn over earlier ones, so the timer comes last among the dialogs while
    // the alien itself is first under its own parent.
    EXPECT_EQ(a->timerContainer->transform()->siblingIndex(), dialogs->childCount() - 1);
    EXPECT_EQ(a->transform()->siblingIndex(), 0);
    // One second for each item of the recipe and a little more: three ids give 3.1 s.
    advance(static_cast<double>(idsOf(a->foodString).size()) + 0.1);
    EXPECT_TRUE(a->drinkIndicator->gameObject()->activeSelf()) << "the dialog shows one item a second, then the drink";
    giveBurger(a, orderOf(a));
    EXPECT_TRUE(a->gotFood);
    // Half an order keeps the alien waiting; it succeeds only when burger and drink have both been
    // accepted.
    EXPECT_FALSE(a->orderSucceed);
    giveDrink(a, a->drinkID);
    EXPECT_TRUE(a->orderSucceed);
    EXPECT_FALSE(a->orderFailed);
    EXPECT_FALSE(mc->isOpeningOccupied[static_cast<size_t>(a->windowIndex())]) << "freed as it starts to leave";
    EXPECT_EQ(a->foodDialog->transform()->parent(), a->transform()) << "back under the alien";
    EXPECT_EQ(lc().numberOfCorrectOrders, 1);
    EXPECT_LT(logIndex("Correct Food"), logIndex("Correct Drink"));

    Ref<Q31_Alien> b = nextAlien(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(lc().level, 2) << "the wave of one was served";
    // The drink goes first this time, the reverse of the first alien's order.
    giveDrink(b, b->drinkID);
    EXPECT_TRUE(b->gotDrink);
    giveBurger(b, orderOf(b));
    EXPECT_TRUE(b->orderSucceed);
    EXPECT_EQ(mc->numberOfCorrectBurgerOrdersTotal, 2);
    EXPECT_EQ(mc->numberOfCorrectDrinkOrdersTotal, 2);
    EXPECT_EQ(mc->numberOfIncorrectBurgerOrdersTotal + mc->numberOfIncorrectDrinkOrdersTotal + mc->numberOfTimedOutOrdersTotal, 0);
    EXPECT_EQ(logCount("Correct Food"), 2);
    EXPECT_EQ(logCount("Correct Drink"), 2);
}

TEST_F(Q31OrderTest, ASecondCopyOrAWrongItemFailsOnceAndCountsItsStatistic) {
    struct Case {
        const char* what;
        // What the case adds to each of the controller's four totals. A second copy counts twice:
        // its first delivery as correct, the second as wrong.
        int burgers, drinks, wrongBurgers, wrongDrinks;
    };
    Ref<Q31_Alien> a = firstAlien();
    ASSERT_TRUE(a);
    const Case cases[] = {
        {"a second copy of the burger", 1, 0, 1, 0},
        {"a second full drink", 0, 1, 0, 1},
        {"a wrong burger", 0, 0, 1, 0},
        {"a wrong drink", 0, 0, 0, 1},
    };
    // The controller's totals are never reset between cases, so the expected values are summed up
    // along the way.
    int burgers = 0, drinks = 0, wrongBurgers = 0, wrongDrinks = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        if (i > 0) a = nextAlien(a);
        ASSERT_TRUE(a);
        if (i == 0) {
            // The first burger is accepted and the alien stays; the same burger again fails the
            // order.
            giveBurger(a, orderOf(a));
            giveBurger(a, orderOf(a));
        } else if (i == 1) {
            giveDrink(a, a->drinkID);
            giveDrink(a, a->drinkID);
        } else if (i == 2) {
            giveBurger(a, otherRecipe(a));
        } else {
            giveDrink(a, otherCup(a));
        }
        EXPECT_TRUE(a->orderFailed);
        EXPECT_FALSE(a->orderSucceed);
        burgers += c.burgers, drinks += c.drinks, wrongBurgers += c.wrongBurgers, wrongDrinks += c.wrongDrinks;
        EXPECT_EQ(mc->numberOfCorrectBurgerOrdersTotal, burgers);
        EXPECT_EQ(mc->numberOfCorrectDrinkOrdersTotal, drinks);
        EXPECT_EQ(mc->numberOfIncorrectBurgerOrdersTotal, wrongBurgers);
        EXPECT_EQ(mc->numberOfIncorrectDrinkOrdersTotal, wrongDrinks);
        // One failed alien a case, even in the first two, where a correct item was delivered
        // before the wrong one.
        EXPECT_EQ(lc().numberOfWrongOrders, static_cast<int>(i) + 1);
        // A product dropped on the window of the alien that is leaving is destroyed.
        Q31_Food* late = makeBurger(orderOf(a));
        // Made to the alien's own order, so it can't be refused as a wrong burger. The exit lasts
        // 4.8 s, which leaves time to make and drop it while the alien is still on its way out.
        ASSERT_TRUE(late);
        Ref<Q31_Food> lateRef(late);
        dragTo(late, a->window());
        step();
        EXPECT_FALSE(lateRef);
        advance(0.5);
        EXPECT_EQ(mc->numberOfIncorrectBurgerOrdersTotal, wrongBurgers) << "nothing more is counted";
    }
    // Staying at level 1 also keeps the waves at one alien, so each case's nextAlien comes from a
    // new wave.
    EXPECT_EQ(lc().level, 1) << "no wave was served";
    EXPECT_EQ(mc->numberOfTimedOutOrdersTotal, 0);
    EXPECT_EQ(playedCount("Q31_AlienOrderFailed"), 4);
}

TEST_F(Q31OrderTest, AnOrderTimesOutOnceAfterItsTimeWithWarningTicks) {
    Ref<Q31_Alien> a = firstAlien();
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->orderTimer, 40);
    const int warningsBefore = playedCount("Q31_AlienCountdownWarning");
    EXPECT_EQ(warningsBefore, 0);
    // Counted from the alien's arrival, this stops half a second before the first tick. The next 6
    // s lead to 40.5 s and cover the ticks at 35, 36, 37, 38, 39 and 40; 0.6 s more passes 41 s,
    // where the order fails.
    advance(34.5);
    EXPECT_EQ(playedCount("Q31_AlienCountdownWarning"), 0);
    advance(6);
    EXPECT_FALSE(a->orderFailed);
    EXPECT_EQ(playedCount("Q31_AlienCountdownWarning"), 6) << "the ticks at 35 to 40 s";
    advance(0.6);
    EXPECT_TRUE(a->orderFailed) << "41 s after it reached its window";
    EXPECT_EQ(playedCount("Q31_AlienCountdownWarning"), 6);
    EXPECT_EQ(mc->numberOfTimedOutOrdersTotal, 1);
    EXPECT_EQ(lc().numberOfWrongOrders, 1);
    // It leaves once; nothing counts it again.
    advance(6);
    // The 6 s waited are longer than the 4.8 s exit, so the alien is gone and the next wave has
    // begun.
    EXPECT_FALSE(a);
    EXPECT_EQ(mc->numberOfTimedOutOrdersTotal, 1);
    EXPECT_EQ(mc->numberOfIncorrectBurgerOrdersTotal + mc->numberOfIncorrectDrinkOrdersTotal, 0);
    EXPECT_EQ(lc().numberOfWrongOrders, 1);
    EXPECT_EQ(lc().wavesStarted(), 2);
    EXPECT_EQ(lc().level, 1);
}

TEST_F(Q31OrderTest, AliensOrderOnlyAmongTheLevelsRecipes) {
    Ref<Q31_Alien> a = firstAlien();
    ASSERT_TRUE(a);
    for (int level : {1, 10}) {
        SCOPED_TRACE(level);
        // Set directly while the alien waits; randomSelectFood is then called again and again on
        // the same alien, replacing its order each time.
        lc().level = level;
        int highest = -1;
        for (int i = 0; i < 200; ++i) {
            a->randomSelectFood();
            highest = std::max(highest, a->recipeIndex());
            EXPECT_EQ(mc->recipeBurger(orderOf(a)), a->foodID);
        }
        // Recipe indices run from 0 to level + 9: up to 10 at level 1, up to 19 at level 10. The
        // check is for equality, so the top recipe must also turn up; with even draws, 200 tries
        // miss one of 20 about 4 times in 100000.
        EXPECT_EQ(highest, level + 9);
    }
    // Reads the last order drawn at level 10.
    const auto ids = idsOf(a->foodString);
    EXPECT_EQ(a->activeIngredientCount, static_cast<int>(ids.size()));
    // A recipe starts with its bread, and bread ids begin at kFirstBread.
    EXPECT_GE(ids.front(), Q31::kFirstBread);
}

} // namespace
