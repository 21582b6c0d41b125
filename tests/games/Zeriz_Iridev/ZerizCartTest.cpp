// The cart and the street in the loaded scene: the move-in, the cover sequence's timing, the
// price tag, the crossing walkers and cars, the rain, and the still street after the round.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "tests/games/Zeriz_Iridev/ZerizHarness.h"

namespace zeriz_test {
namespace {

// These tests run the real scene frame by frame and read positions, active flags and sound counts
// between steps. Durations are taken from Time::time, and a change is only noticed once a frame
// has ended, so the timing checks allow two frames of slack.
class ZerizCart : public ZerizHarness {};

TEST_F(ZerizCart, TheCartRollsInWithWholeWheelTurnsAndTheCoverShowsTheCakeFor2Seconds) {
    untilRound();
    CartController* c = cart();
    // The wheels turn past 360 degrees: their turns are summed frame by frame.
    float lastBig = c->_wheelBig->localEulerAngles().z, turnedBig = 0;
    bool moved = false;
    while (!c->GetCake()) {
        step();
        const float now = c->_wheelBig->localEulerAngles().z;
        float delta = now - lastBig;
        // The angle wraps at 360, so a step from 350 to 10 reads as -340 and becomes +20. This
        // holds as long as a wheel turns less than 180 degrees in a frame.
        if (delta < -180) delta += 360;
        if (delta > 180) delta -= 360;
        turnedBig += delta;
        lastBig = now;
        moved |= c->transform()->localPosition().x < c->_xOffset;
        // Ends the loop if the cake never arrives.
        ASSERT_LT(Time::time, 100.0);
    }
    EXPECT_TRUE(moved);
    // Four whole turns, 4 * 360.
    EXPECT_NEAR(turnedBig, 1440, 2);
    EXPECT_EQ(c->transform()->localPosition().x, 0);
    EXPECT_EQ(level()->_gamePanel->transform()->localScale().x, 1);  // the zoom starts now
    const double shownAt = Time::time;
    Cake* cake = c->GetCake();
    Transform* cover = c->_cover.get();
    advance(1.0);
    EXPECT_FLOAT_EQ(level()->_gamePanel->transform()->localScale().x, LevelBehaviour::kZoom);
    EXPECT_TRUE(cake->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cover->localPosition().y, c->_coverYOffset);
    // Angles read back between 0 and 360, so a negative rotation of -20, for example, would read
    // as 340.
    EXPECT_NEAR(cover->localEulerAngles().z, 360 + c->_coverRotation, 0.01);
    EXPECT_FALSE(panel()->Asking());
    ASSERT_TRUE(untilAsked());
    // Covered again, and asked, 3 s after the cover lifted.
    EXPECT_NEAR(Time::time - shownAt, 3.0, 2 * kFrame);
    EXPECT_FALSE(cake->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cover->localPosition().y, 0);
}

TEST_F(ZerizCart, OnlyACakeWithScaleWithAnimationIsSquashedAndOnlyAPriceShowsTheTag) {
    untilRound(10);
    // Waiting for the question lets the scene's own cover sequence finish before the test starts
    // another on the same cart.
    ASSERT_TRUE(untilAsked());
    CartController* c = cart();
    for (bool squash : {false, true}) {
        Cake* made = GameManager::CakeData()->GetRandomCake(10);
        ASSERT_TRUE(made);
        made->_scaleWithAnimation = squash;
        // Level 10 draws a price of its own, so it is overwritten to choose the case, and before
        // SetCake, after which the tag is checked.
        made->Price = squash ? 12 : 0;
        c->SetCake(made);
        EXPECT_EQ(c->_priceTag->activeSelf(), squash);
        if (squash) {
            EXPECT_EQ(c->_priceText->text(), "$12");
        }
        c->CoverSequence(2);
        step();
        Transform* body = made->CakeTransform();
        // The squash scales a body separate from the cake's root transform.
        EXPECT_NE(body, made->transform());
        float lowest = 1;
        // 200 frames are about 3.3 s. The lowest scale shows how far the squash goes, and the
        // final scale shows that it stays there.
        for (int i = 0; i < 200; ++i) {
            lowest = std::min(lowest, body->localScale().y);
            step();
        }
        EXPECT_FLOAT_EQ(lowest, squash ? 0.25f : 1.0f);
        EXPECT_FLOAT_EQ(body->localScale().y, squash ? 0.25f : 1.0f);
    }
}

TEST_F(ZerizCart, AWalkerWaitsBetweenCrossingsAndIsHeardOncePerCrossing) {
    untilRound();
    // The scene's own walkers are stopped so that their heels don't add to the count.
    street()->Active = false;
    // A street of one walker, under the game's canvas.
    GameObject* walker = UI::object(street()->gameObject(), "Walker", {80, 190})->gameObject();
    auto* env = UI::object(street()->gameObject(), "OneWalker", {10, 10})->gameObject()->addComponent<EnvironmentController>();
    // The walker is assigned before Initialize, and the single entry in Movers is checked
    // afterwards.
    env->_woman1 = walker;
    step();
    env->Initialize();
    env->Active = true;
    // The count starts from here because the intro has already played this sound.
    const int heels = playedCount("Zeriz_Heels_Tap");
    ASSERT_EQ(env->Movers().size(), 1u);
    EXPECT_GE(env->Movers()[0].delay, 1.0f);
    EXPECT_LE(env->Movers()[0].delay, 4.0f);
    int crossings = 0;
    // Holds the time the walker came to rest, or -1 while it is walking. The first move to the
    // right records the wait and sets -1; the jump back to the start sets a new time.
    double stillSince = Time::time;
    float lastX = walker->transform()->localPosition().x;
    std::vector<double> waits;
    // 2400 frames, or 40 s.
    for (int i = 0; i < 60 * 40; ++i) {
        step();
        const float x = walker->transform()->localPosition().x;
        if (x < lastX) {  // back at its start
            ++crossings;
            stillSince = Time::time;
        } else if (x == lastX && stillSince < 0) {
            stillSince = Time::time;
        } else if (x > lastX && stillSince >= 0) {
            waits.push_back(Time::time - stillSince);
            stillSince = -1;
        }
        lastX = x;
    }
    ASSERT_GE(crossings, 2);
    for (double w : waits) {
        EXPECT_GE(w, 1.0 - 2 * kFrame);
        EXPECT_LE(w, 4.0 + 2 * kFrame);
    }
    // Once per crossing, at half its offset short of the middle (the last one may be under way).
    const int heard = playedCount("Zeriz_Heels_Tap") - heels;
    EXPECT_GE(heard, crossings);
    EXPECT_LE(heard, crossings + 1);
}

TEST_F(ZerizCart, ShowersAndDrySpellsAlternateAndTheStreetStandsStillAfterTheRound) {
    untilRound();
    EnvironmentController* env = street();
    GameObject* rain = env->_rain.get();
    EXPECT_FALSE(rain->activeSelf());
    const double start = Time::time;
    // The limit of 960 frames is 16 s, one more than the longest dry spell allowed.
    ASSERT_TRUE(rt->stepUntil([&] { return rain->activeSelf(); }, 60 * 16));
    const double firstShower = Time::time - start;
    EXPECT_GE(firstShower, 10 - 2 * kFrame);
    EXPECT_LE(firstShower, 15 + 2 * kFrame);
    const double showerStart = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return !rain->activeSelf(); }, 60 * 16));
    const double shower = Time::time - showerStart;
    EXPECT_GE(shower, 10 - 2 * kFrame);
    EXPECT_LE(shower, 15 + 2 * kFrame);

    ASSERT_TRUE(rt->stepUntil([&] { return level()->_finished; }, 60 * 60));
    // One more frame lets the street react to the end of the round.
    step();
    EXPECT_FALSE(env->Active);
    EXPECT_FALSE(env->_woman1->activeSelf());
    EXPECT_FALSE(env->_woman2->activeSelf());
    EXPECT_FALSE(env->_car->gameObject()->activeSelf());
    EXPECT_FALSE(env->_car2->gameObject()->activeSelf());
    // The round may end in a shower or a dry spell, so the test only requires that the rain no
    // longer changes.
    const bool rainShown = rain->activeSelf();
    const float x = env->_woman1->transform()->localPosition().x;
    advance(1);  // the result is handed over 1.5 s after the end
    EXPECT_EQ(env->_woman1->transform()->localPosition().x, x);
    EXPECT_EQ(rain->activeSelf(), rainShown);
}

} // namespace
} // namespace zeriz_test
