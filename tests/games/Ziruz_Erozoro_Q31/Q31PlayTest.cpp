// A whole play of Q31 through "Q31" with scripted pointer input on the simulated clock: each
// alien's order is read from its recipe text, stacked, made, filled and dragged to its
// window; some orders are failed on purpose (a wrong drink, a wrong burger) and one is left to
// time out, until the 120 s of play are over.
#include <algorithm>
#include <map>

#include "tests/games/Ziruz_Erozoro_Q31/Q31Harness.h"

namespace {

using engine::Ref;

class Q31PlayTest : public qtest::Q31Harness {
protected:
    Q31_Alien* nextAlien(const std::vector<Q31_Alien*>& skip) const {
        for (auto& a : lc().aliens)
            if (Q31_Alien* x = a.get(); x && x->atBooth() && !x->leaving() && std::find(skip.begin(), skip.end(), x) == skip.end())
                return x;
        return nullptr;
    }
};

TEST_F(Q31PlayTest, AWholePlayThroughTheLauncherAddress) {
    ASSERT_TRUE(startQ31(2));
    EXPECT_EQ(lc().level, 2);
    shot("q31_1_start_panel");
    advance(2);
    shot("q31_2_opening");
    tap(screen({540, 700}));
    advance(1.5);
    shot("q31_2_closing");
    ASSERT_TRUE(rt->stepUntil([&] { return lc().started(); }, 60 * 5));

    int correctBurgers = 0, correctDrinks = 0, wrongDrinks = 0, wrongBurgers = 0, timedOut = 0;
    std::map<int, bool> waveFailed;  // wave number -> an order of it failed
    std::vector<Q31_Alien*> skip;
    Ref<Q31_Alien> lateAlien;
    int handled = 0;
    bool shotEarly = false, shotLate = false;
    while (true) {
        ASSERT_TRUE(rt->stepUntil([&] { return mc->playEnded() || nextAlien(skip) || lc().time >= 112; }, 60 * 60));
        if (mc->playEnded() || lc().time >= 112) break;
        Q31_Alien* a = nextAlien(skip);
        Ref<Q31_Alien> ar(a);
        const int wave = lc().wavesStarted();
        waveFailed.try_emplace(wave, false);
        ++handled;
        const std::string recipe = a->foodString + " ";
        EXPECT_EQ(mc->recipeBurger(recipe), a->foodID);
        EXPECT_LT(a->recipeIndex(), lc().level + 10);

        if (handled == 3) {
            // Left alone: it times out (the other aliens are served meanwhile).
            skip.push_back(a);
            lateAlien = ar;
            ++timedOut;
            waveFailed[wave] = true;
            continue;
        }
        if (handled == 5) {
            // The wrong burger: a recipe of the menu that is not the order.
            const std::string other = recipe == mc->MenuStrings[0] ? mc->MenuStrings[1] : mc->MenuStrings[0];
            Q31_Food* wrong = makeBurger(other);
            ASSERT_TRUE(wrong);
            dragTo(wrong, a->window());
            advance(0.3);
            EXPECT_TRUE(ar && ar->orderFailed);
            ++wrongBurgers;
            waveFailed[wave] = true;
            continue;
        }
        if (!shotEarly) {
            stack(recipe);
            shot("q31_3_stacked");
            clickMake();
            advance(0.4);
            shot("q31_3_falling");
        }
        Q31_Food* burger = shotEarly ? makeBurger(recipe) : (advance(0.5), restingAt(platePoint(), true));
        ASSERT_TRUE(burger) << recipe;
        if (!shotEarly) {
            shot("q31_3_burger_made");
            shotEarly = true;
        }
        dragTo(burger, a->window());
        advance(0.3);
        ASSERT_TRUE(ar);
        EXPECT_TRUE(ar->gotFood);
        ++correctBurgers;
        const bool wrongDrink = handled == 4;
        Q31_Food* cup = fillCup(wrongDrink ? (a->drinkID == 9 ? 10 : 9) : a->drinkID);
        ASSERT_TRUE(cup);
        EXPECT_TRUE(cup->drinkReady);
        if (!shotLate && handled > 6) {
            shot("q31_4_late_play");
            shotLate = true;
        }
        dragTo(cup, a->window());
        advance(0.3);
        if (wrongDrink) {
            EXPECT_TRUE(ar->orderFailed);
            ++wrongDrinks;
            waveFailed[wave] = true;
        } else {
            EXPECT_TRUE(ar->orderSucceed);
            ++correctDrinks;
        }
    }
    ASSERT_GE(handled, 6);
    EXPECT_FALSE(lateAlien) << "the alien left to wait has timed out and gone";

    // The end: 120 s after the start panel closed.
    ASSERT_TRUE(rt->stepUntil([&] { return !mc || mc->playEnded(); }, 60 * 30));
    ASSERT_TRUE(mc);
    EXPECT_FLOAT_EQ(lc().time, 120);
    const int waves = lc().wavesStarted();
    const int32_t finalLevel = lc().level;
    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > 0; }, 60 * 10));
    shot("q31_5_game_over");
    auto r = expectOneHandOver();
    ASSERT_TRUE(r);

    // The level: one step for every fully served wave that was over before the end.
    int32_t level = 2;
    for (auto& [wave, failed] : waveFailed)
        if (wave < waves && !failed) level = std::min(10, level + 1);
    EXPECT_GT(level, 2);
    EXPECT_EQ(finalLevel, level);
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, Q31::kLevelPoints[static_cast<size_t>(level)]);
    EXPECT_EQ(r->stat, correctBurgers);

    const IQRealtimeDB::StatData expected{
        {"numberOfCorrectBurgerOrdersTotal", int32_t(correctBurgers)},
        {"numberOfCorrectDrinkOrdersTotal", int32_t(correctDrinks)},
        {"numberOfIncorrectBurgerOrdersTotal", int32_t(wrongBurgers)},
        {"numberOfIncorrectDrinkOrdersTotal", int32_t(wrongDrinks)},
        {"numberOfTimedOutOrdersTotal", int32_t(timedOut)},
    };
    EXPECT_EQ(lastStats(Q31_MainController::kGameId), expected);
    const IQRealtimeDB::StatDescriptions descriptions{
        {"0-numberOfCorrectBurgerOrdersTotal", "Burgers served "},
        {"1-numberOfCorrectDrinkOrdersTotal", "Drinks served "},
        {"2-numberOfIncorrectDrinkOrdersTotal", "Wrong drinks served "},
        {"3-numberOfIncorrectBurgerOrdersTotal", "Wrong burgers served "},
        {"4-numberOfTimedOutOrdersTotal", "Orders timed out "},
    };
    EXPECT_EQ(lastStatDescriptions(Q31_MainController::kGameId), descriptions);
    EXPECT_TRUE(gameOverViewShows(r->score, correctBurgers));
    EXPECT_EQ(logCount("Correct Food"), correctBurgers);
    EXPECT_EQ(logCount("Correct Drink"), correctDrinks);
    EXPECT_EQ(playedCount("Q31_BurgerReady"), correctBurgers + wrongBurgers);
    EXPECT_EQ(playedCount("Q31_TouchToContinue"), 1);
}

} // namespace
