// The life of Q1's ships frame by frame: served and sent off, served but left waiting,
// timed out, answered wrongly, and a wrong answer once the service is done; the number of
// ships on screen and the 2 s refill of a freed berth; the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "tests/games/Rurudi_Zurezudazo_Q1/Q1Fixture.h"

namespace {

using engine::Ref;

class Q1ShipTest : public qtest::Q1Fixture {
protected:
    // Seconds stepped until the ship is at its end point and gone.
    double secondsUntilGone(const Ref<Q1_Mover>& m, double maxSeconds = 30) {
        const double t0 = engine::Time::time;
        rt->stepUntil([&] { return !m; }, static_cast<int>(maxSeconds * 60));
        return engine::Time::time - t0;
    }
    // Starts a play at a level with no ship timing out and steps to the first waiting ship.
    Ref<Q1_Mover> firstWaitingShip(int32_t level) {
        g = start(level);
        if (!g) return {};
        noTimeOuts(g);
        return stepUntilShip(g, waiting);
    }
    // Answers a ship rightly and steps until its service is done.
    bool serve(Q1_Mover* m) {
        g->moverClicked(m);
        g->setButtonID(m->selectedAnswer);
        return rt->stepUntil([m] { return m->taskCompleted; }, 5 * 60);
    }

    Q1_PathController* g = nullptr;
};

TEST_F(Q1ShipTest, AServedShipSentOffLeavesAlongItsArcInTenSeconds) {
    Ref<Q1_Mover> m = firstWaitingShip(2);
    ASSERT_TRUE(m);
    // Docked: its collider is a trigger, and a tap still finds it.
    ASSERT_TRUE(m->capsuleCollider);
    EXPECT_TRUE(m->capsuleCollider->isTrigger());
    EXPECT_GE(m->selectedAnswer, 6);
    EXPECT_LE(m->selectedAnswer, 8);
    EXPECT_GE(playedCount("Q1_SHOW_TASK"), 1);
    tapShip(m.get());
    EXPECT_EQ(g->currentlySelectedMover.get(), m.get());
    EXPECT_TRUE(m->selectionShown());
    tapButton(g, m->selectedAnswer);
    EXPECT_TRUE(m->startIndicatorBarProcess);
    EXPECT_FALSE(m->selectionShown());
    EXPECT_EQ(playedCount("Q1_SUCCESS"), 1);

    // The service: the bar grows to 3 in about 3 s, the ship cannot be picked meanwhile.
    step(2);
    EXPECT_TRUE(m->serviceAnimationMade());
    EXPECT_FALSE(m->selectable);
    const double t0 = engine::Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return m->taskCompleted; }, 5 * 60));
    EXPECT_NEAR(engine::Time::time - t0, 3.0, 0.1);
    EXPECT_TRUE(m->selectable);
    EXPECT_FALSE(m->indicatorHolder->activeSelf());
    EXPECT_NEAR(m->indicatorBar_Mask->localScale().y, 3.0f, 0.05f);

    const int successes = g->numberOfSuccessfulShipsTotal, answered = g->answeredTasks;
    const engine::Vec3 berth = m->dest, end = m->ending;
    tapShip(m.get());
    EXPECT_TRUE(m->Departed);
    EXPECT_EQ(g->numberOfSuccessfulShipsTotal, successes + 1);
    EXPECT_EQ(g->answeredTasks, answered + 1);
    EXPECT_TRUE(m->berthGivenBack());
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, berth), 1);
    EXPECT_FALSE(g->readyToSpawn);
    EXPECT_FALSE(m->capsuleCollider->isTrigger());  // sailing again

    // Halfway out the ship is on the line from its berth, dipped for berths at x 0 or more.
    advance(5);
    ASSERT_TRUE(m);
    const float t = m->accum;
    const engine::Vec3 p = m->transform()->position();
    EXPECT_NEAR(p.x, berth.x + t * (end.x - berth.x), 1e-3f);
    const float dip = berth.x >= 0 ? 1.3f * std::sin(engine::kPi * t) : 0;
    EXPECT_NEAR(p.y, berth.y + t * (end.y - berth.y) - dip, 1e-3f);
    EXPECT_NEAR(secondsUntilGone(m) + 5, 10.0, 0.15);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 0);
}

TEST_F(Q1ShipTest, AServedShipLeftWaitingHalfFailsAndFreesItsBerthOnce) {
    Ref<Q1_Mover> m = firstWaitingShip(1);
    ASSERT_TRUE(m);
    ASSERT_TRUE(serve(m.get()));
    const engine::Vec3 berth = m->dest;
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, berth), 0);
    // Departure time at level 1: 6 s.
    const double t0 = engine::Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return m->taskHalfFailed; }, 8 * 60));
    EXPECT_NEAR(engine::Time::time - t0, 6.0, 0.05);
    EXPECT_TRUE(m->Departed);
    EXPECT_FALSE(m->taskFailed);
    EXPECT_EQ(g->numberOfHalfFailedShipsTotal, 1);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    EXPECT_EQ(g->numberOfTimedOutShips, 0);
    EXPECT_EQ(playedCount("Q1_FAIL"), 1);
    EXPECT_EQ(m->resultRenderer->sprite, m->failSprite);
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, berth), 1);
    step(60);  // within the 2 s before the berth is filled again
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, berth), 1);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    // A failed ship leaves at twice the pace: 5 s from its berth.
    EXPECT_NEAR(secondsUntilGone(m) + 1, 5.0, 0.15);
}

TEST_F(Q1ShipTest, AShipLeftUnansweredTimesOut) {
    Ref<Q1_Mover> m = firstWaitingShip(1);
    ASSERT_TRUE(m);
    m->timeLeftCounter = 2;
    const double t0 = engine::Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return m->taskFailed; }, 4 * 60));
    EXPECT_NEAR(engine::Time::time - t0, 2.0, 0.05);
    EXPECT_EQ(g->numberOfTimedOutShips, 1);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    EXPECT_EQ(g->numberOfHalfFailedShipsTotal, 0);
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, m->dest), 1);
    EXPECT_FALSE(m->selectable);
    // A tap on a failed ship selects nothing.
    tapShip(m.get());
    EXPECT_FALSE(g->currentlySelectedMover);
}

TEST_F(Q1ShipTest, AWrongAnswerFailsTheShipAndOneAfterTheServiceChangesNothing) {
    Ref<Q1_Mover> wrong = firstWaitingShip(1);
    ASSERT_TRUE(wrong);
    tapShip(wrong.get());
    const int32_t other = wrong->selectedAnswer == 6 ? 7 : 6;
    tapButton(g, other);
    EXPECT_TRUE(wrong->taskFailed);
    EXPECT_TRUE(wrong->Departed);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    EXPECT_EQ(g->answeredTasks, 1);
    EXPECT_EQ(countOf(g->AvaibleDestionationsList, wrong->dest), 1);
    // Pressing again changes nothing more.
    tapButton(g, other);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    EXPECT_EQ(g->answeredTasks, 1);

    Ref<Q1_Mover> m = stepUntilShip(g, [&](const Q1_Mover& s) { return waiting(s) && &s != wrong.get(); });
    ASSERT_TRUE(m);
    ASSERT_TRUE(serve(m.get()));
    m->wrongAnswer();
    EXPECT_FALSE(m->taskFailed);
    EXPECT_FALSE(m->Departed);
    EXPECT_EQ(g->numberOfFailedShipsTotal, 1);
    EXPECT_FALSE(m->berthGivenBack());
}

TEST_F(Q1ShipTest, AtMostFiveShipsAndAFreedBerthIsFilledTwoSecondsLater) {
    g = start(1);
    ASSERT_TRUE(g);
    noTimeOuts(g);
    // The first frame of play brings three ships at once.
    step();
    EXPECT_EQ(g->currentNumberOfMovers, 3);
    EXPECT_EQ(g->liveMovers().size(), 3u);
    EXPECT_TRUE(g->AvaibleDestionationsList.empty());
    int most = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        step();
        most = std::max(most, g->currentNumberOfMovers);
        ASSERT_LE(g->currentNumberOfMovers, 5);
        ASSERT_EQ(g->currentNumberOfMovers, static_cast<int>(g->Movers.size()));
        // Serve every ship at once and send it off: each frees its berth and leaves for 10 s.
        for (Q1_Mover* m : g->liveMovers())
            if (waiting(*m) || served(*m)) {
                const bool answer = waiting(*m);
                g->moverClicked(m);
                if (answer) g->setButtonID(m->selectedAnswer);
            }
    }
    EXPECT_EQ(most, 5);

    // A freed berth: no ship for it within 2 s, one right after.
    Ref<Q1_Mover> m = stepUntilShip(g, waiting);
    ASSERT_TRUE(m);
    while (g->currentNumberOfMovers >= 5) step();
    std::vector<Ref<Q1_Mover>> known(g->Movers.begin(), g->Movers.end());
    const auto aNewShip = [&] {
        for (Q1_Mover* s : g->liveMovers())
            if (std::none_of(known.begin(), known.end(), [s](const Ref<Q1_Mover>& k) { return k.get() == s; })) return true;
        return false;
    };
    g->moverClicked(m.get());
    g->setButtonID(0);
    const double t0 = engine::Time::time;
    ASSERT_TRUE(rt->stepUntil(aNewShip, 3 * 60));
    EXPECT_NEAR(engine::Time::time - t0, 2.0, 0.05);
}

} // namespace
