// Q31's kitchen through the pointer handlers: the recipe text of a stack, the drop table, the
// plate, the drink machine and the bread press.
#include <optional>

#include "games/Ziruz_Erozoro_Q31/Q31_MakeButton.h"
#include "tests/games/Ziruz_Erozoro_Q31/Q31Harness.h"

namespace {

using engine::Ref;
using engine::Vec2;

// Every test here begins in a running play at level 1. They share one pattern: pointer input, a
// wait on the simulated clock, then a look at the controller's state. The length of each wait
// decides which moment of an animation is seen, so waits and checks can't be reordered.
class Q31KitchenTest : public qtest::Q31Harness {
protected:
    void SetUp() override {
        Q31Harness::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use mc without
        // a null check.
        ASSERT_TRUE(startQ31(1));
        ASSERT_TRUE(touchToStart());
    }
    // A window no alien waits at.
    int freeWindow() const {
        // Takes the lowest free index, so a result of 1 means window 0 is occupied; -1 means every
        // window is.
        for (int i = 0; i < Q31_MainController::kWindowCount; ++i)
            if (!mc->isOpeningOccupied[static_cast<size_t>(i)]) return i;
        return -1;
    }
};

TEST_F(Q31KitchenTest, TheRecipeTextOfAStackReadsFromTheTopDown) {
    // A pressed bread goes to making spot 0 by itself; the ingredients have to be dragged to the
    // spots below it.
    pressBread(14);
    dragTo(onSlot(5), makingSpot(1));
    dragTo(onSlot(1), makingSpot(3));  // an empty spot between them does not matter
    // Each id is followed by a space, the last one too. The menu's recipes are matched in that
    // form, so "14 5 1" without the final space is a different text.
    EXPECT_EQ(mc->stackText(), "14 5 1 ");
    EXPECT_EQ(mc->recipeBurger(mc->stackText()), 46);
    clickMake();
    EXPECT_EQ(playedCount("Q31_MakeButtonClicked"), 1);
    auto* button = mc->makeButton->getComponent<Q31_MakeButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->makeText->gameObject()->activeSelf()) << "hidden while the burger squeezes";
    EXPECT_TRUE(button->clickSequence.isPlaying());
    // The stack closes and falls onto the plate, the bread's bottom half drawn beneath it.
    EXPECT_FALSE(mc->isMiddleStackOpen);
    ASSERT_GT(mc->ingredientParent->transform()->childCount(), 0);
    EXPECT_EQ(mc->ingredientParent->transform()->child(0)->gameObject()->name(), "BreadBottom");
    // This wait and the 0.6 s one below add up to the 0.9 s that makeBurger allows for a burger to
    // reach the plate.
    advance(0.3);
    EXPECT_FALSE(mc->makeButton->activeSelf()) << "closed with the stack";
    advance(0.6);
    Q31_Food* burger = restingAt(platePoint(), true);
    ASSERT_TRUE(burger);
    EXPECT_EQ(burger->foodID, 46);
    // The click sequence is over and rewound for the next click.
    EXPECT_TRUE(button->makeText->gameObject()->activeSelf());
    // Stopped but still active: the sequence outlives its run, so another click can play it again.
    EXPECT_FALSE(button->clickSequence.isPlaying());
    EXPECT_TRUE(button->clickSequence.isActive());
    EXPECT_FLOAT_EQ(button->burgerTop->anchoredPosition().y, 60);
    EXPECT_EQ(mc->stackText(), "");  // the stack fell onto the plate
    EXPECT_TRUE(mc->isMiddleStackOpen);

    // Without a bread nothing matches, and make leaves the stack as it is.
    dragTo(onSlot(5), makingSpot(1));
    dragTo(onSlot(1), makingSpot(2));
    EXPECT_EQ(mc->stackText(), "5 1 ");
    EXPECT_EQ(mc->recipeBurger("5 1 "), -1);
    clickMake();
    // The same 0.9 s that was enough for the burger above, so an unchanged stack means nothing was
    // made, not that it is still falling.
    advance(0.9);
    EXPECT_EQ(mc->stackText(), "5 1 ");
    // Still the one from the first burger.
    EXPECT_EQ(playedCount("Q31_BurgerReady"), 1);
}

TEST_F(Q31KitchenTest, EachKindOfItemReleasedOnEachKindOfSpot) {
    enum class Outcome { Destroyed, Kept, Back };
    struct Case {
        const char* what;
        // Number of the supply slot the item is taken from, which is also looked up again for the
        // refill.
        int id;
        std::optional<int> spot;  // none: far from every spot
        Outcome outcome;
    };
    const int window = freeWindow();
    ASSERT_GE(window, 0);
    // Window 1 is the middle one, where an ingredient is sent back instead of destroyed. If
    // freeWindow gives 1, window 0 is used although it is occupied; the ingredient and the empty
    // cup are expected to be destroyed there all the same.
    const int sideWindow = window == 1 ? 0 : window;
    const Case cases[] = {
        {"an ingredient on the cup holder", 0, Q31_MainController::kCupHolder, Outcome::Destroyed},
        {"an ingredient on a side window", 2, sideWindow, Outcome::Destroyed},
        {"an ingredient on the middle window", 3, 1, Outcome::Back},
        {"an empty cup on a side window", 9, sideWindow, Outcome::Destroyed},
        {"a cup on a making spot", 10, Q31_MainController::kFirstMakingSpot + 2, Outcome::Destroyed},
        {"an ingredient in the trash", 4, Q31_MainController::kTrash, Outcome::Destroyed},
        {"an ingredient on a making spot", 5, Q31_MainController::kFirstMakingSpot + 1, Outcome::Kept},
        {"an ingredient far from every spot", 6, std::nullopt, Outcome::Back},
        {"a cup on the cup holder", 9, Q31_MainController::kCupHolder, Outcome::Kept},
    };
    // The cases share one kitchen with no reset. A kept item stays where it was put, so the two
    // Kept cases use spots that no later case drops on; a new case has to respect that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Q31_Food* f = onSlot(c.id);
        ASSERT_TRUE(f);
        // The Ref turns empty when the item is destroyed, while the raw pointer f would dangle.
        Ref<Q31_Food> item(f);
        const Vec2 slot = f->currentPosition;
        const Vec2 target = c.spot ? spot(*c.spot) : Vec2{540, 1600};
        dragTo(f, target);
        step();
        switch (c.outcome) {
        case Outcome::Destroyed: EXPECT_FALSE(item); break;
        case Outcome::Kept:
            ASSERT_TRUE(item);
            // dragTo releases 12 units off on both axes, about 17 away from the target, so a
            // distance below 1 shows that the item snapped to the spot.
            EXPECT_LT((item->currentPosition - target).length(), 1);
            break;
        case Outcome::Back:
            ASSERT_TRUE(item);
            EXPECT_LT((item->currentPosition - slot).length(), 1);
            EXPECT_LT((item->position() - slot).length(), 1);
            break;
        }
        Q31_Food* refill = onSlot(c.id);
        ASSERT_TRUE(refill) << "the slot holds an item again";
        // An item sent back is itself the one found on the slot; in the other outcomes a new one
        // must have appeared.
        if (c.outcome != Outcome::Back) {
            EXPECT_NE(refill, item.get());
        }
    }
    // Five cases destroy their item, but just the drop on the trash spot plays this sound.
    EXPECT_EQ(playedCount("Q31_MoveToTrash"), 1);
    Q31_Food* onStack = restingAt(makingSpot(1));
    ASSERT_TRUE(onStack);
    EXPECT_EQ(onStack->transform()->parent(), mc->ingredientParent->transform());

    // Products: kept by a window only while an alien waits there.
    Q31_Food* burger = makeBurger("14 5 1 ");
    // The table left item 5 on making spot 1, the place this recipe gives its 5, so the stack can
    // still read "14 5 1 ".
    ASSERT_TRUE(burger);
    Ref<Q31_Food> product(burger);
    dragTo(burger, spot(window));
    step();
    EXPECT_FALSE(product);
}

TEST_F(Q31KitchenTest, ANewBurgerDiscardsTheOneLeftOnThePlate) {
    // Held by a Ref because making the second burger destroys this one.
    Ref<Q31_Food> first(makeBurger("14 5 1 "));
    ASSERT_TRUE(first);
    Q31_Food* second = makeBurger("14 5 4 ");
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->foodID, 47);
    // restingAt stops at its first match and would not notice two burgers lying on each other, so
    // they are counted.
    int onPlate = 0;
    for (Q31_Food* f : mc->livingFoods())
        if (Q31_MainController::near(f->currentPosition, platePoint(), Q31_MainController::kNear)) ++onPlate;
    EXPECT_EQ(onPlate, 1);
}

TEST_F(Q31KitchenTest, ACupLiftedBeforeItIsFullFillsAgainFromZero) {
    Q31_Food* f = onSlot(10);
    ASSERT_TRUE(f);
    Ref<Q31_Food> cup(f);
    const Vec2 holder = spot(Q31_MainController::kCupHolder);
    dragTo(f, holder);
    advance(1.5);
    // The bound stays below the 1.5 s waited, so the exact frame in which filling begins does not
    // matter.
    EXPECT_GT(mc->drinkFillingTimer, 1.2f);
    EXPECT_EQ(playedCount("Q31_DrinkFilling"), 1);
    // Lifted: the fill stops and starts over.
    press(screen(cup->currentPosition));
    // Moved by hand instead of with dragTo, which would release the cup before its state in
    // mid-drag could be read.
    moveTo(screen({holder.x - 60, holder.y + 60}));
    moveTo(screen({holder.x - 120, holder.y + 120}));
    EXPECT_TRUE(cup->isDragging);
    EXPECT_FLOAT_EQ(mc->drinkFillingTimer, 0);
    release(screen({holder.x + 12, holder.y - 12}));
    EXPECT_TRUE(cup->onCupHolder);
    // Together with the first 1.5 s this makes 4 s on the holder, more than a fill takes. The cup
    // is still not ready, so the earlier time was dropped; it becomes ready between 2.5 and 3.2 s
    // of the new fill.
    advance(2.5);
    EXPECT_FALSE(cup->drinkReady);
    advance(0.7);
    EXPECT_TRUE(cup->drinkReady);
    EXPECT_TRUE(cup->isProduct);
    EXPECT_EQ(playedCount("Q31_DrinkFilling"), 2);
    EXPECT_EQ(playedCount("Q31_DrinkReady"), 1);
    EXPECT_EQ(mc->drinkMachineLight->color(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(Q31KitchenTest, PressingABreadOnTheStackRemovesIt) {
    pressBread(12);
    Q31_Food* bread = restingAt(makingSpot(0));
    ASSERT_TRUE(bread);
    EXPECT_EQ(bread->foodID, 12);
    EXPECT_TRUE(onSlot(12)) << "a fresh bread in its slot";
    Ref<Q31_Food> r(bread);
    // The extra parentheses keep the commas of the braced value from splitting the macro's
    // arguments.
    EXPECT_EQ(bread->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    // A bread takes two places: the item rests on making spot 0 and its bottom half on spot 6,
    // which then counts as taken although no item of its own lies there.
    EXPECT_LT((bread->breadBottomPosition() - makingSpot(6)).length(), 1);
    EXPECT_FALSE(mc->checkSpotAvailable(makingSpot(6)));
    tap(screen(bread->currentPosition));
    step();
    EXPECT_FALSE(r);
    EXPECT_EQ(mc->stackText(), "");
    // Another bread replaces the one on the stack.
    pressBread(11);
    pressBread(13);
    EXPECT_EQ(mc->stackText(), "13 ");
}

} // namespace
