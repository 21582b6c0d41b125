// The kitchen: containers and their refill, the dispensers' pour, what each food takes and
// refuses (and what that costs in stock), judging a serve, dragging foods, the trash can.
#include <map>

#include "games/Ziruz_Erozoro/BurgerFood.h"
#include "games/Ziruz_Erozoro/DrinkContainer.h"
#include "games/Ziruz_Erozoro/FriesFood.h"
#include "games/Ziruz_Erozoro/ServeButton.h"
#include "tests/games/Ziruz_Erozoro/ZiruzHarness.h"

namespace ziruz_test {
namespace {

using IT = IngredientType;

// Runs each test with the first customer already ordering and with patience and ordering time
// frozen, so taps, drags and the test's own steps are what change the kitchen. Checks read the
// game's own objects directly, and freshKitchen puts the same scene back to its start within a
// test.
class ZiruzKitchenTest : public ZiruzHarness {
protected:
    // The order matters: the harness registers the scene and seeds the random numbers,
    // untilOrdering loads the game and skips the intro, and freezeClocks needs the customer and
    // level that this load creates.
    void SetUp() override {
        ZiruzHarness::SetUp();
        untilOrdering();
        freezeClocks();
    }
    // A fresh kitchen: full containers, empty hidden foods, taking taps.
    void freshKitchen() {
        // The table tests call this before each row, on the same loaded game, so that stock,
        // refills and half-built foods of one row don't leak into the next.
        for (const auto& ref : level()->_containers) ref->Initialize();
        area()->Initialize();
        area()->Active = true;
        // One frame passes so that whatever follows the foods step by step, such as the serve
        // button's visibility, has caught up before the test looks.
        step();
    }
    int stockOf(IT t) { return container(t)->Stock(); }
};

TEST_F(ZiruzKitchenTest, AContainerEmptiesShowsItsRefillSignAndRefillsOnATap) {
    freshKitchen();
    Container* beef = container(IT::Beef);
    ASSERT_EQ(beef->MaxStock(), 5);
    // The sprite index is the number of portions taken: 0 when full, 5 - 4 = 1 after the first
    // tap, 4 when one portion is left.
    EXPECT_EQ(beef->_foodSprite->sprite, beef->_sprites[0]);
    EXPECT_FALSE(beef->_refillPanel->activeSelf());
    // Bread first and then beef: a burger takes as many patties as there are taps.
    tapContainer(IT::BreadBottom);
    for (int i = 0; i < 5; ++i) {
        tapContainer(IT::Beef);
        EXPECT_EQ(beef->Stock(), 4 - i);
        // At stock 0 the index would be 5. No sprite is checked for that state, because the food
        // sprite's object is hidden then and the refill panel takes over.
        if (beef->Stock() > 0) {
            EXPECT_EQ(beef->_foodSprite->sprite, beef->_sprites[static_cast<size_t>(5 - beef->Stock())]);
        }
    }
    // One bun and five patties: the tap that takes the last portion still places it.
    EXPECT_EQ(placed(food(FoodType::Burger)).size(), 6u);
    EXPECT_FALSE(beef->_foodSprite->gameObject()->activeSelf());
    EXPECT_TRUE(beef->_refillPanel->activeSelf());
    EXPECT_TRUE(beef->_refillSprite->activeSelf());

    // Sounds are compared with this earlier count, so the second tap can be shown to add no whoosh
    // of its own.
    const int playedStart = playedCount("Ziruz_RefillStart_Whoosh");
    tapContainer(IT::Beef);  // starts the refill
    EXPECT_TRUE(beef->_refillTimerRunning);
    EXPECT_FALSE(beef->_refillSprite->activeSelf());
    EXPECT_EQ(playedCount("Ziruz_RefillStart_Whoosh"), playedStart + 1);
    advance(0.4);
    EXPECT_TRUE(beef->_refillSlider->gameObject()->activeSelf());
    // After 0.4 s the slider stands near 0.4, so a refill lasts about a second. The tolerance of
    // 0.05 is three frames at 60 a second.
    EXPECT_NEAR(beef->_refillSlider->value(), 0.4f, 0.05f);
    tapContainer(IT::Beef);  // during the refill: nothing
    EXPECT_EQ(playedCount("Ziruz_RefillStart_Whoosh"), playedStart + 1);
    EXPECT_EQ(beef->Stock(), 0);
    EXPECT_EQ(placed(food(FoodType::Burger)).size(), 6u);
    // The stock read 0 partway through the refill and is back at 5 when it ends; the timer, panel
    // and slider must already be reset in that same step.
    ASSERT_TRUE(rt->stepUntil([&] { return beef->Stock() == 5; }, 120));
    EXPECT_FALSE(beef->_refillTimerRunning);
    EXPECT_FALSE(beef->_refillPanel->activeSelf());
    EXPECT_FALSE(beef->_refillSlider->gameObject()->activeSelf());
    EXPECT_EQ(beef->_foodSprite->sprite, beef->_sprites[0]);
    EXPECT_EQ(playedCount("Ziruz_RefillComplete"), 1);
}

// Each row taps containers in order, then compares the pieces on all three foods and the stock
// spent. In the first row the second bread tap becomes the top bun and closes the burger, so the
// lettuce and third bread are refused free of charge: bread 2, lettuce 0. In the ketchup row the
// tap before the fries costs 1, the one after them costs 1 and the repeat costs 0, which makes 2.
TEST_F(ZiruzKitchenTest, TheAddRulesAndTheStockTheyTake) {
    struct Case {
        const char* name;
        std::vector<IT> taps;  // Red_Soda etc. pour; the case waits for every pour at its end
        // The number of sauce places left on the fries for this row; with 1, the ketchup takes the
        // only slot and the mustard finds none.
        int sauceSlots;
        std::vector<IT> burger, fries, drink;
        // Only the types listed here are checked, so a type that must cost nothing needs an
        // explicit 0.
        std::map<IT, int> stockUsed;
    } cases[] = {
        {"bread is the bottom bun, then the top bun, which completes the burger",
         {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Lettuce, IT::BreadBottom},
         2,
         {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadTop},
         {},
         {},
         {{IT::BreadBottom, 2}, {IT::Beef, 1}, {IT::Cheddar, 1}, {IT::Lettuce, 0}}},
        {"a burger begun without bread keeps its first piece at the bottom",
         {IT::Chicken, IT::BreadBottom},
         2,
         {IT::Chicken, IT::BreadTop},
         {},
         {},
         {{IT::Chicken, 1}, {IT::BreadBottom, 1}}},
        {"sauce before fries is refused but costs its stock; the same sauce twice costs nothing",
         {IT::Ketchup, IT::Fries, IT::Ketchup, IT::Ketchup, IT::Mustard},
         2,
         {},
         {IT::Fries, IT::Ketchup, IT::Mustard},
         {},
         {{IT::Ketchup, 2}, {IT::Fries, 1}, {IT::Mustard, 1}}},
        {"fries twice costs nothing", {IT::Fries, IT::Fries}, 2, {}, {IT::Fries}, {}, {{IT::Fries, 1}}},
        {"a sauce without a free slot is refused but costs its stock",
         {IT::Fries, IT::Ketchup, IT::Mustard},
         1,
         {},
         {IT::Fries, IT::Ketchup},
         {},
         {{IT::Mustard, 1}, {IT::Ketchup, 1}}},
        {"two sodas during one pour both take stock, the first is added",
         {IT::Red_Soda, IT::Green_Soda, IT::Red_Soda},
         2,
         {},
         {},
         {IT::Red_Soda},
         {{IT::Red_Soda, 2}, {IT::Green_Soda, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshKitchen();
        auto* fries = dynamic_cast<FriesFood*>(food(FoodType::Fries));
        // The fries object outlives the row, so its slots are copied before the cut and put back
        // at the end. The checks in between are EXPECTs, which let a failing row still reach that
        // restore.
        std::vector<Ref<Transform>> slots = fries->_sauceSlots;
        fries->_sauceSlots.resize(static_cast<size_t>(c.sauceSlots));
        std::map<IT, int> before;
        for (const auto& [t, n] : c.stockUsed) before[t] = stockOf(t);
        // The taps follow one another without waiting for a pour, which is what makes the three
        // sodas of the last row fall within one pour.
        for (IT t : c.taps) tapContainer(t);
        // A soda joins the drink only when its pour ends, so the foods can't be compared before
        // this.
        untilPoured();
        EXPECT_EQ(placed(food(FoodType::Burger)), c.burger);
        EXPECT_EQ(placed(food(FoodType::Fries)), c.fries);
        EXPECT_EQ(placed(food(FoodType::Drink)), c.drink);
        for (const auto& [t, n] : c.stockUsed) EXPECT_EQ(before[t] - stockOf(t), n) << enumName(t);
        fries->_sauceSlots = slots;
    }
    // A second soda on a filled glass is refused at the tap: no stock, no pour.
    const int blue = stockOf(IT::Blue_Soda);
    // This relies on the last row of the table having left a red soda in the glass. A row added
    // after it must also end with a filled glass, or this tap would start a pour.
    tapContainer(IT::Blue_Soda);
    EXPECT_EQ(stockOf(IT::Blue_Soda), blue);
    EXPECT_FALSE(dynamic_cast<DrinkContainer*>(container(IT::Blue_Soda))->_pouring);
    // A full burger takes nothing more.
    freshKitchen();
    tapContainer(IT::BreadBottom);
    // Even turns tap tomato and odd ones lettuce, five and four taps, so nine taps don't fall on
    // one container's stock. With the bun that offers ten pieces, so the burger's limit must not
    // exceed ten for this check to hold.
    for (int i = 0; i < 9; ++i) tapContainer(i % 2 ? IT::Lettuce : IT::Tomato);
    EXPECT_EQ(placed(food(FoodType::Burger)).size(), static_cast<size_t>(BurgerFood::MaxIngredients));
    // Reaching the limit completes the burger even without a top bun.
    EXPECT_TRUE(food(FoodType::Burger)->IsComplete());
    const int onions = stockOf(IT::Onion);
    tapContainer(IT::Onion);
    EXPECT_EQ(stockOf(IT::Onion), onions);
}

TEST_F(ZiruzKitchenTest, APourShowsTheGlassForItsDurationThenTheSodaLands) {
    freshKitchen();
    auto* red = dynamic_cast<DrinkContainer*>(container(IT::Red_Soda));
    ASSERT_TRUE(red);
    EXPECT_FALSE(red->_glassSprite->gameObject()->activeSelf());
    tapContainer(IT::Red_Soda);
    const double tappedAt = Time::time;
    EXPECT_TRUE(red->_pouring);
    EXPECT_TRUE(red->_glassSprite->gameObject()->activeSelf());
    EXPECT_EQ(playedCount("Ziruz_DrinkPour_Slide"), 1);
    // The tap starts the pour but places nothing yet; the soda is listed on the drink in the step
    // that ends the pour, as checked below.
    EXPECT_TRUE(placed(food(FoodType::Drink)).empty());
    ASSERT_TRUE(rt->stepUntil([&] { return !red->_pouring; }, 120));
    // The pour lasts one second, give or take three frames for the steps of the tap and the wait.
    EXPECT_NEAR(Time::time - tappedAt, 1.0, 3 * kFrame);
    EXPECT_FALSE(red->_glassSprite->gameObject()->activeSelf());
    EXPECT_EQ(placed(food(FoodType::Drink)), std::vector<IT>{IT::Red_Soda});
    EXPECT_TRUE(shown(food(FoodType::Drink)));
}

TEST_F(ZiruzKitchenTest, AMissingIngredientTemplateIsRefusedLikeTheOthers) {
    freshKitchen();
    PrefabData* data = GameManager::PrefabData();
    // The templates are shared by the whole game, so the full list is kept here and put back
    // before the second onion tap.
    std::vector<Ref<Ingredient>> all = data->IngredientPrefabs;
    std::erase_if(data->IngredientPrefabs, [](const Ref<Ingredient>& i) { return i->Type() == IT::Onion; });
    tapContainer(IT::BreadBottom);
    tapContainer(IT::Onion);
    EXPECT_EQ(placed(food(FoodType::Burger)), std::vector<IT>{IT::BreadBottom});
    // One of five onions is spent although no piece appeared: stock is taken on the food's consent
    // at the tap, before the missing template stops the placing.
    EXPECT_EQ(stockOf(IT::Onion), 4);  // the food could take it at the tap
    data->IngredientPrefabs = all;
    tapContainer(IT::Onion);
    EXPECT_EQ(placed(food(FoodType::Burger)), (std::vector<IT>{IT::BreadBottom, IT::Onion}));
}

TEST_F(ZiruzKitchenTest, EvaluateOrdersComparesEveryShownFoodWithTheOrders) {
    // The order ends with a top bun, while the rows tap the bottom bun's container twice, because
    // the second bread tap places the top one.
    const Order burger{FoodType::Burger, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadTop}};
    const Order fries{FoodType::Fries, {IT::Fries, IT::Ketchup}};
    const Order drink{FoodType::Drink, {IT::Green_Soda}};
    const std::vector<IT> rightBurger = {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom};
    struct Case {
        const char* name;
        std::vector<Order> orders;
        std::vector<IT> taps;
        bool expected;
    } cases[] = {
        {"burger and drink as ordered", {burger, drink}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Green_Soda}, true},
        {"all three as ordered",
         {burger, fries, drink},
         {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Fries, IT::Ketchup, IT::Green_Soda},
         true},
        {"pieces in another order", {burger, drink}, {IT::BreadBottom, IT::Cheddar, IT::Beef, IT::BreadBottom, IT::Green_Soda}, false},
        {"an extra piece", {burger, drink}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::Onion, IT::BreadBottom, IT::Green_Soda}, false},
        {"the burger not closed", {burger, drink}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::Green_Soda}, false},
        {"another soda", {burger, drink}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Red_Soda}, false},
        {"another sauce", {burger, fries}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Fries, IT::Mustard}, false},
        {"a food missing", {burger, drink}, {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom}, false},
        {"one food more than ordered",
         {burger, drink},
         {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Green_Soda, IT::Fries},
         false},
        {"an empty food shown (a sauce before the fries) counts as a food",
         {burger, drink},
         {IT::BreadBottom, IT::Beef, IT::Cheddar, IT::BreadBottom, IT::Green_Soda, IT::Mustard},
         false},
        {"nothing built for nothing ordered", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshKitchen();
        // The row's orders replace the ones the customer came with, so the expected result doesn't
        // depend on the random order.
        customer()->_orders = c.orders;
        for (IT t : c.taps) tapContainer(t);
        // Without this wait the drink would still be empty when judged, and the rows that expect a
        // match would fail.
        untilPoured();
        EXPECT_EQ(level()->EvaluateOrders(), c.expected);
    }
}

TEST_F(ZiruzKitchenTest, DraggingAFoodToTheTrashEmptiesItAndElsewherePutsItBack) {
    freshKitchen();
    GameObject* serve = level()->_serveButton->gameObject();
    EXPECT_FALSE(serve->activeSelf());
    tapContainer(IT::BreadBottom);
    tapContainer(IT::Beef);
    Food* burger = food(FoodType::Burger);
    EXPECT_TRUE(serve->activeSelf());
    const Vec3 home = burger->transform()->position();
    const Vec2 grab = screenOf(burger) + Vec2{0, 20};

    // Dropped on a container: back to its place, still built.
    drag(grab, screenOf(container(IT::Tomato)), 6);
    EXPECT_EQ(burger->transform()->position(), home);
    EXPECT_EQ(placed(burger).size(), 2u);
    // Letting go over a container is not a tap on it, so no tomato is spent.
    EXPECT_EQ(stockOf(IT::Tomato), 5);

    // Held over the can on the way, it follows the pointer.
    press(grab);
    moveTo(grab + Vec2{40, -60});
    moveTo(screenOf(trashCan()) + Vec2{0, 20});
    const Vec3 held = burger->transform()->position();
    EXPECT_FALSE(held == home);
    EXPECT_TRUE(area()->_tcOpen);
    step(5);
    release(screenOf(trashCan()) + Vec2{0, 20});
    // The thrown food is emptied, hidden and sent home, not destroyed; the same object is built on
    // again at the end of the test.
    EXPECT_FALSE(shown(burger));
    EXPECT_TRUE(placed(burger).empty());
    EXPECT_EQ(burger->transform()->position(), home);
    EXPECT_EQ(playedCount("Ziruz_TrashThrow"), 1);
    // The serve button follows the shown foods in a later step, so it is read only after one more
    // frame.
    step();
    EXPECT_FALSE(serve->activeSelf());
    // A new burger starts from its bottom bun again.
    tapContainer(IT::BreadBottom);
    EXPECT_EQ(placed(burger), std::vector<IT>{IT::BreadBottom});
}

TEST_F(ZiruzKitchenTest, TheTrashLidOpensWhileAFoodIsHeldOverItWithoutACloseInBetween) {
    freshKitchen();
    TrashCan* can = trashCan();
    // The lid's value runs from 1, closed, to 0, fully open.
    EXPECT_FLOAT_EQ(can->LidValue(), 1);
    tapContainer(IT::BreadBottom);
    const Vec2 grab = screenOf(food(FoodType::Burger)) + Vec2{0, 20};
    const Vec2 overCan = screenOf(can) + Vec2{0, 20};
    press(grab);
    moveTo(overCan);
    // The step after the updates sounds the change at once, the can's own step a frame later.
    EXPECT_EQ(playedCount("Ziruz_TrashOpen_Click"), 1);
    EXPECT_TRUE(can->_wasOpen);
    const double openedAt = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return can->LidValue() == 0; }, 60));
    // 2 / duration per second: open in half the lid's duration (a frame later than the change).
    EXPECT_NEAR(Time::time - openedAt, can->duration / 2 + kFrame, 2 * kFrame);
    step(90);  // held still over the can
    EXPECT_FLOAT_EQ(can->LidValue(), 0);
    // One click at the change and one from the can's own step make two; holding still for 90
    // frames must add none.
    EXPECT_EQ(playedCount("Ziruz_TrashOpen_Click"), 2);
    EXPECT_EQ(playedCount("Ziruz_TrashClose_Thud"), 0);
    EXPECT_TRUE(can->_wasOpen);

    // The food leaves the can but is still held, so the lid closes because of where the food is,
    // not because of a release.
    moveTo(grab + Vec2{30, 0});
    EXPECT_EQ(playedCount("Ziruz_TrashClose_Thud"), 1);
    const double closedAt = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return can->LidValue() == 1; }, 60));
    EXPECT_NEAR(Time::time - closedAt, can->duration / 2 + kFrame, 2 * kFrame);
    EXPECT_EQ(playedCount("Ziruz_TrashClose_Thud"), 2);
    release(grab);
    // A release away from the can keeps the burger.
    EXPECT_TRUE(shown(food(FoodType::Burger)));
}

TEST_F(ZiruzKitchenTest, TheServeButtonRecoilsWhilePressedAndServesOnRelease) {
    freshKitchen();
    // The button is hidden while nothing is built, so a single bun is placed to bring it up.
    tapContainer(IT::BreadBottom);
    ServeButton* button = level()->_serveButton.get();
    auto* sprite = button->getComponent<SpriteRenderer>();
    const SpritePtr normal = sprite->sprite;
    const Vec3 labelAt = button->_textTransform->localPosition();
    press(screenOf(button));
    EXPECT_EQ(sprite->sprite, button->_pressedSprite);
    EXPECT_FLOAT_EQ(button->_textTransform->localPosition().y, labelAt.y - button->textRecoilAmount);
    // The press only moves the label and swaps the sprite; the order stays open until the release.
    EXPECT_TRUE(level()->Ordering());
    release(screenOf(button));
    EXPECT_EQ(sprite->sprite, normal);
    EXPECT_EQ(button->_textTransform->localPosition(), labelAt);
    EXPECT_FALSE(level()->Ordering());  // served (wrongly: a bun alone)
    // The game was loaded anew for this test, so this one wrong serve is the whole count.
    EXPECT_EQ(level()->_customerUpset, 1);
}

} // namespace
} // namespace ziruz_test
