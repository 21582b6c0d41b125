// Customers and their orders: the orders drawn by level with the shipped templates, the
// order pictures, the patience and its faces, the looks, and the data the game ships.
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteFactory.h"
#include "games/Ziruz_Erozoro/BurgerIngredient.h"
#include "games/Ziruz_Erozoro/DrinkIngredient.h"
#include "games/Ziruz_Erozoro/FriesFood.h"
#include "games/Ziruz_Erozoro/FriesIngredient.h"
#include "games/Ziruz_Erozoro/SauceIngredient.h"
#include "games/Ziruz_Erozoro/ZiruzErozoroArt.h"
#include "tests/games/Ziruz_Erozoro/ZiruzHarness.h"

namespace ziruz_test {
namespace {

using IT = IngredientType;

// Checks random draws in two ways: each drawn order must obey its recipe, and tallies over many
// draws must show that the permitted outcomes really turn up. Display, patience and looks are
// checked on a live customer, reached by stepping the game until it is ordering. The fixture adds
// nothing to the harness, so a test that needs the scene or the shipped data first calls startPlay
// or untilOrdering. Tests that need different data fill or copy a PrefabData of their own and
// leave the shipped one untouched.
class ZiruzOrdersTest : public ZiruzHarness {};

TEST_F(ZiruzOrdersTest, OrdersByLevelFollowTheirRecipesOverManySeeds) {
    startPlay();
    const PrefabData* data = GameManager::PrefabData();
    ASSERT_TRUE(data);
    const std::set<IT> extras = {IT::Cheddar, IT::Lettuce, IT::Tomato, IT::Onion};
    const std::set<IT> sodas = {IT::Red_Soda, IT::Green_Soda, IT::Blue_Soda};
    // The levels straddle the step from two orders to three: 2 is the last with two, 3 the first
    // with three. A negative level behaves like a low one, and 40 shows that the count stops at
    // three.
    for (int32_t lv : {-4, 1, 2, 3, 9, 40}) {
        std::map<FoodType, int> secondFood;
        std::map<size_t, int> burgerSizes;
        std::set<IT> meats, sauces, drinks;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            // Seeding before each draw repeats the same 400 draws per level on every run, so the
            // tallies below do not vary by chance.
            Random::seed(seed);
            const std::vector<Order> orders = Customer::DrawOrders(lv, *data);
            // Must stop the test on a mismatch, because orders[1] is read below.
            ASSERT_EQ(orders.size(), lv > 2 ? 3u : 2u) << "level " << lv;
            EXPECT_EQ(orders[0].FoodType, FoodType::Burger);
            std::set<FoodType> types;
            for (const Order& o : orders) types.insert(o.FoodType);
            EXPECT_EQ(types.size(), orders.size());  // each food at most once
            ++secondFood[orders[1].FoodType];
            for (const Order& o : orders) {
                const auto& in = o.Ingredients;
                switch (o.FoodType) {
                case FoodType::Burger: {
                    // Bottom bun, meat, one or two extras, top bun: four or five in all. The lower
                    // bound also keeps the in[1] and begin() + 2 accesses below within the list.
                    ASSERT_GE(in.size(), 4u);
                    ASSERT_LE(in.size(), 5u);
                    ++burgerSizes[in.size()];
                    EXPECT_EQ(in.front(), IT::BreadBottom);
                    EXPECT_EQ(in.back(), IT::BreadTop);
                    meats.insert(in[1]);
                    EXPECT_TRUE(in[1] == IT::Beef || in[1] == IT::Chicken);
                    // Takes what lies between the meat and the top bun. With five ingredients that
                    // is indexes 2 and 3, so the set must hold 5 - 3 = 2 entries; a repeated extra
                    // would collapse it to 1.
                    std::set<IT> middle(in.begin() + 2, in.end() - 1);
                    EXPECT_EQ(middle.size(), in.size() - 3);  // no extra twice
                    for (IT t : middle) EXPECT_TRUE(extras.count(t)) << enumName(t);
                    break;
                }
                case FoodType::Fries:
                    // Two sauces in the pool: exactly one, whatever was drawn.
                    ASSERT_EQ(in.size(), 2u);
                    EXPECT_EQ(in[0], IT::Fries);
                    EXPECT_TRUE(in[1] == IT::Ketchup || in[1] == IT::Mustard);
                    sauces.insert(in[1]);
                    break;
                case FoodType::Drink:
                    ASSERT_EQ(in.size(), 1u);
                    EXPECT_TRUE(sodas.count(in[0]));
                    drinks.insert(in[0]);
                    break;
                }
            }
        }
        EXPECT_EQ(meats.size(), 2u);
        EXPECT_EQ(sauces.size(), 2u);
        EXPECT_EQ(drinks, sodas);
        // Each draw holds one burger, so 400 are split over the two sizes; asking for more than 80
        // of each leaves a wide margin around an even split.
        EXPECT_GT(burgerSizes[4], 80);
        EXPECT_GT(burgerSizes[5], 80);
        // With only two orders, the second is either fries or a drink, as the burger already has
        // the first place. Over 400 draws both must come up more than 150 times.
        if (lv <= 2) {
            EXPECT_GT(secondFood[FoodType::Fries], 150) << "level " << lv;
            EXPECT_GT(secondFood[FoodType::Drink], 150) << "level " << lv;
        }
    }
}

TEST_F(ZiruzOrdersTest, ACustomerOrdersOneToThreeTimesInARowByLevel) {
    // The pairs 9/10 and 14/15 sit on either side of the levels where the maximum rises.
    struct Band {
        int32_t level, most;
    } bands[] = {{-3, 1}, {1, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {60, 3}};
    for (const Band& b : bands) {
        EXPECT_EQ(LevelBehaviour::MaxOrdersInARow(b.level), b.most) << b.level;
        std::set<int32_t> drawn;
        // The set drops repeats, so its lowest value, highest value and size together prove there
        // is no gap: with a maximum of 3 it must be exactly {1, 2, 3}.
        for (int i = 0; i < 200; ++i) drawn.insert(LevelBehaviour::DrawOrderCount(b.level));
        EXPECT_EQ(*drawn.begin(), 1) << b.level;
        EXPECT_EQ(*drawn.rbegin(), b.most) << b.level;
        EXPECT_EQ(static_cast<int32_t>(drawn.size()), b.most) << b.level;
    }
}

TEST_F(ZiruzOrdersTest, OrderPicturesStackOnTheSpritesLayerAndGoWithTheFeedback) {
    untilOrdering(5);  // level 5: three orders
    Customer* c = customer();
    ASSERT_EQ(c->Orders().size(), 3u);
    EXPECT_TRUE(c->_speechBalloon->activeSelf());
    size_t pictures = 0;
    for (const Order& o : c->Orders()) pictures += o.Ingredients.size();
    ASSERT_EQ(c->_orderSprites.size(), pictures);
    const int sprites = SortingLayers::value(Customer::kPictureSortingLayer);
    // Runs on across all orders, while idx restarts for each one, since the pictures lie in one
    // flat list in order of food and then ingredient.
    size_t k = 0;
    for (const Order& o : c->Orders()) {
        const float n = static_cast<float>(o.Ingredients.size());
        for (size_t idx = 0; idx < o.Ingredients.size(); ++idx, ++k) {
            GameObject* go = c->_orderSprites[k].get();
            ASSERT_TRUE(go);
            SCOPED_TRACE(go->name());
            const auto* r = go->getComponent<SpriteRenderer>();
            ASSERT_TRUE(r);
            EXPECT_EQ(go->name(), enumName(o.Ingredients[idx]));
            EXPECT_EQ(r->sortingLayerID, sprites);
            EXPECT_EQ(r->sprite, GameManager::PrefabData()->GetIngredientSprite(o.Ingredients[idx]));
            EXPECT_EQ(go->transform()->localScale(), (Vec3{1, 1, 1}));
            const Vec3 p = go->transform()->localPosition();
            const float i = static_cast<float>(idx);
            switch (o.FoodType) {
            case FoodType::Burger:
                EXPECT_EQ(go->parent(), c->_burgerSpritesParent->gameObject());
                // Each ingredient sorts one above the one before it, so a five-piece burger takes
                // -11 to -7 from bottom to top bun.
                EXPECT_EQ(r->sortingOrder, -11 + static_cast<int>(idx));
                EXPECT_FLOAT_EQ(p.x, 0);
                // Pieces are 0.1 apart and shifted down by half the stack: four pieces sit at
                // -0.2, -0.1, 0 and 0.1.
                EXPECT_FLOAT_EQ(p.y, 0.1f * i - 0.05f * n);
                break;
            case FoodType::Fries:
                EXPECT_EQ(go->parent(), c->_friesSpritesParent->gameObject());
                EXPECT_EQ(r->sortingOrder, -11 + static_cast<int>(idx));
                EXPECT_FLOAT_EQ(p.x, idx == 0 ? 0.0f : 0.2f);
                EXPECT_FLOAT_EQ(p.y, 0);
                break;
            case FoodType::Drink:
                EXPECT_EQ(go->parent(), c->_drinkSpritesParent->gameObject());
                EXPECT_EQ(r->sortingOrder, -11);
                EXPECT_EQ(p, (Vec3{0, 0, 0}));
                break;
            }
        }
    }
    // Copied first because GiveFeedback empties the customer's list, and the references are needed
    // afterwards to see that the objects are gone.
    std::vector<Ref<GameObject>> made = c->_orderSprites;
    c->GiveFeedback(true);
    EXPECT_TRUE(c->_orderSprites.empty());
    EXPECT_TRUE(c->_feedbackAnimator->gameObject()->activeSelf());
    // The animator state and the destruction are checked only after a frame has run, unlike the
    // emptied list and the activated feedback object.
    step();
    EXPECT_TRUE(c->_feedbackAnimator->isInState(Customer::kSuccessState));
    for (const auto& r : made) EXPECT_FALSE(r);  // destroyed with the pictures' removal
}

TEST_F(ZiruzOrdersTest, PatienceFacesStepDownAndTimeUpIsRaisedOnce) {
    // Five faces over 30 s give bands of 6 s. Exactly 24 s is still face 4, while 23.9 s is face
    // 3. A full patience would work out as 5 and is held at 4, and negative time is held at 0.
    struct Face {
        float left;
        int index;
    } faces[] = {{30, 4}, {24, 4}, {23.9f, 3}, {18, 3}, {12.5f, 2}, {6, 1}, {5.99f, 0}, {0, 0}, {-2, 0}};
    for (const Face& f : faces) EXPECT_EQ(Customer::EmojiIndex(5, f.left, 30), f.index) << f.left;
    EXPECT_EQ(Customer::EmojiIndex(5, 0.9f, 0.5f), 4);  // a patience below 1 s counts as 1 s
    // With no faces there is no valid index, so the result is -1 and not 0.
    EXPECT_EQ(Customer::EmojiIndex(0, 3, 30), -1);

    untilOrdering();
    Customer* c = customer();
    EXPECT_TRUE(c->_emojiSprite->gameObject()->activeSelf());
    EXPECT_EQ(c->_emojiSprite->sprite, c->_emojis.back());
    int raised = 0;
    c->TimeUp.add([&] { ++raised; });
    // Jumps straight into the lowest band, so the first emoji must show without the ones between
    // having been passed through.
    c->setTimer(5.5f);
    step();
    EXPECT_EQ(c->_emojiSprite->sprite, c->_emojis.front());
    ASSERT_TRUE(rt->stepUntil([&] { return raised > 0; }, 400));
    EXPECT_FLOAT_EQ(c->Timer(), 0);
    // The round reacts at once here; a customer left running raises nothing more.
    c->setTimerRunning(true);
    // The timer is running again but already at zero, so these frames show that the event comes
    // from reaching zero, not from being there.
    step(30);
    EXPECT_EQ(raised, 1);
    c->setTimerRunning(false);
    EXPECT_FALSE(c->_emojiSprite->gameObject()->activeSelf());
}

TEST_F(ZiruzOrdersTest, LooksNeverRepeatAndFewerThanTwoKeepTheCurrentOne) {
    PrefabData data;
    EXPECT_EQ(data.GetRandomCustomerSprite(nullptr), nullptr);
    auto a = SpriteFactory::circle(8), b = SpriteFactory::circle(9);
    data.CustomerSprites = {a};
    EXPECT_EQ(data.GetRandomCustomerSprite(nullptr), a);
    EXPECT_EQ(data.GetRandomCustomerSprite(a), a);
    // With two looks and the current one excluded, each draw after the first has a single choice,
    // so the looks must alternate.
    data.CustomerSprites = {a, b};
    SpritePtr look = nullptr;
    for (int i = 0; i < 20; ++i) {
        SpritePtr next = data.GetRandomCustomerSprite(look);
        EXPECT_NE(next, look);
        look = next;
    }

    untilOrdering();
    Customer* c = customer();
    std::set<Sprite*> seen;
    // Forty resets are enough for every look to turn up, which the count of distinct sprites
    // checks afterwards.
    for (int i = 0; i < 40; ++i) {
        SpritePtr before = c->_customerSprite->sprite;
        c->ResetSprite();
        EXPECT_NE(c->_customerSprite->sprite, before);
        seen.insert(c->_customerSprite->sprite.get());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(ZiruzErozoroArt::kCustomerLooks));
}

TEST_F(ZiruzOrdersTest, AFoodWithoutATemplateIsNeverOrdered) {
    startPlay();
    // A copy, so that removing the fries template leaves the game's own data whole.
    PrefabData data = *GameManager::PrefabData();
    data.FoodPrefabs.erase(std::remove_if(data.FoodPrefabs.begin(), data.FoodPrefabs.end(),
                                          [](const Ref<Food>& f) { return f->Type() == FoodType::Fries; }),
                           data.FoodPrefabs.end());
    EXPECT_FALSE(data.GetIngredientList(FoodType::Fries));
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random::seed(seed);
        // Covers both order counts: two at level 1, and three at level 5 when all templates are
        // present.
        for (int32_t lv : {1, 5}) {
            for (const Order& o : Customer::DrawOrders(lv, data)) EXPECT_NE(o.FoodType, FoodType::Fries);
        }
    }
    // Level 5 would draw three foods, but only two have templates, so the list comes out shorter
    // instead of repeating a food.
    Random::seed(3);
    EXPECT_EQ(Customer::DrawOrders(5, data).size(), 2u);  // burger and drink
    EXPECT_TRUE(logged("No Fries template to order from"));
}

TEST_F(ZiruzOrdersTest, TheShippedDataHasATemplateForEveryTypeAndEnoughLooks) {
    startPlay();
    const PrefabData* data = GameManager::PrefabData();
    ASSERT_TRUE(data);
    EXPECT_GE(data->CustomerSprites.size(), 2u);
    // The lists are compared as vectors, so the order of the ingredients counts as well as their
    // presence.
    const std::map<FoodType, std::vector<IT>> accepts = {
        {FoodType::Burger, {IT::BreadBottom, IT::BreadTop, IT::Beef, IT::Chicken, IT::Cheddar, IT::Lettuce, IT::Tomato, IT::Onion}},
        {FoodType::Fries, {IT::Fries, IT::Ketchup, IT::Mustard}},
        {FoodType::Drink, {IT::Red_Soda, IT::Green_Soda, IT::Blue_Soda}}};
    for (const auto& [type, list] : accepts) {
        int templates = 0;
        // Adds 1 for each match. The null test comes first so that an empty entry is skipped and
        // not dereferenced.
        for (const auto& f : data->FoodPrefabs) templates += f && f->Type() == type;
        EXPECT_EQ(templates, 1) << enumName(type);
        EXPECT_EQ(data->GetIngredientList(type), list) << enumName(type);
    }
    auto* fries = dynamic_cast<FriesFood*>(food(FoodType::Fries));
    ASSERT_TRUE(fries);
    // There is a slot for each sauce, although an order asks for only one.
    EXPECT_EQ(fries->_sauceSlots.size(), 2u);
    const std::map<IT, float> heights = {{IT::BreadBottom, 0.3f}, {IT::BreadTop, 0.3f}, {IT::Beef, 0.25f}, {IT::Chicken, 0.25f},
                                         {IT::Cheddar, 0.1f},     {IT::Lettuce, 0.1f},  {IT::Tomato, 0.1f}, {IT::Onion, 0.1f}};
    // Walks every named ingredient type, so one added without a template fails here. A type that
    // matches none of the earlier branches is expected to be a drink.
    for (const auto& [t, name] : EnumNames<IT>::entries) {
        SCOPED_TRACE(std::string(name));
        Ingredient* i = data->GetIngredient(t);
        ASSERT_TRUE(i);
        EXPECT_TRUE(i->Sprite());
        if (heights.count(t)) {
            auto* b = dynamic_cast<BurgerIngredient*>(i);
            ASSERT_TRUE(b);
            EXPECT_FLOAT_EQ(b->Height(), heights.at(t));
            EXPECT_FALSE(b->_boxCollider->enabled());
        } else if (t == IT::Fries) {
            auto* f = dynamic_cast<FriesIngredient*>(i);
            ASSERT_TRUE(f);
            const size_t pieces = f->_pivot->gameObject()->children().size();
            EXPECT_GE(pieces, 6u);
            // The piece count times the step between pieces must stay below the animation time, so
            // there is a step for every piece before it ends.
            EXPECT_LT(static_cast<float>(pieces), FriesFood::kAnimateSeconds / FriesIngredient::kPieceStep);
        } else if (t == IT::Ketchup || t == IT::Mustard) {
            EXPECT_TRUE(dynamic_cast<SauceIngredient*>(i));
        } else {
            EXPECT_TRUE(dynamic_cast<DrinkIngredient*>(i));
        }
    }
    // Every container gives a type some food takes, with 4 or 5 stock pictures.
    ASSERT_EQ(level()->_containers.size(), 13u);
    for (const auto& ref : level()->_containers) {
        const Container* c = ref.get();
        EXPECT_GE(c->MaxStock(), 4);
        EXPECT_LE(c->MaxStock(), 5);
        bool taken = false;
        // Looks through all foods in the area; one that accepts the container's type is enough.
        for (const auto& f : area()->Foods()) taken |= f->HasType(c->IngredientType());
        EXPECT_TRUE(taken) << enumName(c->IngredientType());
    }
}

} // namespace
} // namespace ziruz_test
