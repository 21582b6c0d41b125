// The Q58 penguin in the real scene: which moves it takes, riding a drifting floe, falling
// into the water or against a wall, crossing, and the level and counters that follow.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/games/Icy_Road/Q58Fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Q58PlayerTest : public qtest::Q58Fixture {
protected:
    // Waits until a floe of lane 0 will be under the start x when a forward jump lands, and
    // jumps; the floe, or nullptr when none came within the time.
    const Q58_Floe* jumpOntoLane0(Q58_GameController* g) {
        Q58_Player& p = player(g);
        const float x = p.transform()->position().x;
        const Q58_Floe* f = nullptr;
        rt->stepUntil([&] { return (f = floeUnder(lane(g, 0), x, Q58_Player::kJumpSeconds + 2.0f / 60, 1.2f)) != nullptr; }, 60 * 20);
        if (!f) return nullptr;
        g->MoveForward();
        return f;
    }
    // Until the penguin's jump has landed (its routine ran out).
    void land(Q58_GameController* g) { ASSERT_TRUE(rt->stepUntil([&] { return !player(g).inAir; }, 120)); }
};

TEST_F(Q58PlayerTest, MovesAreIgnoredInTheAirWhenFallenOrAcrossAndBackwardAtTheStart) {
    Q58_GameController* g = load(3);
    ASSERT_TRUE(g);
    Q58_Player& p = player(g);
    const Vec3 start = p.transform()->position();
    EXPECT_EQ(start, Q58_Player::startPos);
    EXPECT_TRUE(p.atStart);
    // Backward in the start area: nothing.
    g->MoveBackwards();
    EXPECT_FALSE(p.inAir);
    step(40);
    EXPECT_EQ(p.transform()->position(), start);
    EXPECT_EQ(g->jumpCount, 0);
    // Sideways there is allowed; a second move during the jump is ignored.
    g->MoveLeft();
    EXPECT_TRUE(p.inAir);
    step(10);
    g->MoveForward();
    g->MoveRight();
    land(g);
    EXPECT_NEAR(p.transform()->position().x, start.x - Q58_Player::lateralJumpOffset, 1e-3f);
    EXPECT_NEAR(p.transform()->position().z, start.z, 1e-3f);
    EXPECT_NEAR(p.transform()->position().y, start.y, 1e-3f);
    EXPECT_EQ(g->jumpCount, 1);
    EXPECT_TRUE(p.atStart);
    step(5);
    g->MoveRight();
    land(g);
    EXPECT_NEAR(p.transform()->position().x, start.x, 1e-3f);
    EXPECT_EQ(g->jumpCount, 2);
    // Fallen or across: nothing.
    for (bool dead : {true, false}) {
        p.isDead = dead;
        p.isSucceed = !dead;
        g->MoveForward();
        g->MoveLeft();
        EXPECT_FALSE(p.inAir);
        p.isDead = p.isSucceed = false;
    }
    EXPECT_EQ(g->jumpCount, 2);
}

TEST_F(Q58PlayerTest, TapsAndSwipesOnTheScreenMoveThePenguin) {
    Q58_GameController* g = load(3);
    ASSERT_TRUE(g);
    Q58_Player& p = player(g);
    const Vec2 c{270, 400};
    // A swipe to the right, then to the left, then one down (ignored at the start).
    drag(c, c + Vec2{200, 10});
    EXPECT_TRUE(p.inAir);
    land(g);
    EXPECT_NEAR(p.transform()->position().x, Q58_Player::startPos.x + 2, 1e-3f);
    step(3);
    drag(c, c + Vec2{-180, -40});
    land(g);
    EXPECT_NEAR(p.transform()->position().x, Q58_Player::startPos.x, 1e-3f);
    step(3);
    drag(c, c + Vec2{0, -300});
    EXPECT_FALSE(p.inAir);
    // The arrow keys of a desktop do the same.
    keyTap(SDLK_LEFT);
    EXPECT_TRUE(p.inAir);
    land(g);
    EXPECT_NEAR(p.transform()->position().x, Q58_Player::startPos.x - 2, 1e-3f);
    step(3);
    keyTap(SDLK_DOWN);
    EXPECT_FALSE(p.inAir);
    // A tap jumps ahead.
    tap(c);
    EXPECT_TRUE(p.inAir);
    EXPECT_NEAR(p.transform()->position().x, Q58_Player::startPos.x - 2, 1e-3f);
    EXPECT_EQ(g->jumpCount, 4);
    EXPECT_EQ(playedCount("Q58_PlayerJumped"), 4);
}

TEST_F(Q58PlayerTest, APenguinOnADriftingFloeStaysOnItAndDriftsWithIt) {
    Q58_GameController* g = load(3);
    ASSERT_TRUE(g);
    Q58_Player& p = player(g);
    // A slow lane, so that the ride lasts.
    lane(g, 0).laneSpeed = 3;
    const Q58_Floe* floe = jumpOntoLane0(g);
    ASSERT_TRUE(floe);
    land(g);
    step(2);
    ASSERT_TRUE(p.onFloe);
    EXPECT_EQ(p.contactFloe.get(), floe);
    const float offset = p.transform()->position().x - floe->transform()->position().x;
    const float x0 = p.transform()->position().x;
    // Four seconds aboard: on the floe every frame, no fall, carried along with it.
    int offFrames = 0;
    for (int i = 0; i < 240; ++i) {
        step();
        offFrames += !p.onFloe;
        ASSERT_FALSE(p.isDead) << "frame " << i;
        EXPECT_NEAR(p.transform()->position().x - floe->transform()->position().x, offset, 0.02f) << "frame " << i;
    }
    EXPECT_EQ(offFrames, 0);
    EXPECT_NEAR(p.transform()->position().x - x0, 3.0f * static_cast<float>(lane(g, 0).flowDirection) * 4, 0.2f);
    EXPECT_EQ(playedCount("Q58_PlayerFail"), 0);
    // The floe rocks and comes back level.
    EXPECT_LT(std::fabs(floe->transform()->rotation().z), 0.02f);
}

TEST_F(Q58PlayerTest, AJumpIntoTheWaterAndATouchOfAWallEachGiveOneFall) {
    Q58_GameController* g = load(4);
    ASSERT_TRUE(g);
    Q58_Player& p = player(g);
    // Into the water: ahead when no floe will be there.
    const float x = p.transform()->position().x;
    ASSERT_TRUE(rt->stepUntil([&] { return floeUnder(lane(g, 0), x, 0.6f, -1.5f) == nullptr; }, 60 * 20));
    g->MoveForward();
    land(g);
    step(3);
    EXPECT_TRUE(p.isDead);
    EXPECT_EQ(playedCount("Q58_PlayerFail"), 1);
    EXPECT_TRUE(p.splashFx->activeSelf());
    // It sinks, then the lanes are rebuilt a level down and the penguin is back at the start.
    advance(1.1);
    EXPECT_LT(p.transform()->position().y, -2.9f);
    EXPECT_FALSE(p.splashFx->activeSelf());
    ASSERT_TRUE(rt->stepUntil([&] { return g->levelsPlayedCount == 1; }, 120));
    EXPECT_EQ(g->level, 3);
    EXPECT_EQ(g->levelsPassedCount, 0);
    EXPECT_EQ(p.transform()->position(), Q58_Player::startPos);
    EXPECT_TRUE(p.atStart);
    EXPECT_FALSE(p.isDead);
    EXPECT_TRUE(p.rb->isKinematic());
    step(30);
    EXPECT_EQ(playedCount("Q58_PlayerFail"), 1);

    // A wall: a sideways jump at the far left of the start area.
    p.transform()->setPosition({Q58_SceneBuilder::sceneData().leftBoundaryX + 0.9f, Q58_Player::startPos.y, Q58_Player::startPos.z});
    step(2);
    g->MoveLeft();
    ASSERT_TRUE(rt->stepUntil([&] { return p.isDead; }, 60));
    step(20);
    EXPECT_EQ(playedCount("Q58_PlayerFail"), 2);
    ASSERT_TRUE(rt->stepUntil([&] { return g->levelsPlayedCount == 2; }, 180));
    EXPECT_EQ(g->level, 2);
    EXPECT_EQ(g->jumpCount, 2);  // both jumps count, into the water too
}

TEST_F(Q58PlayerTest, TheLevelAfterCrossingsAndFallsStaysWithinItsRangeAndScoresAtTheEnd) {
    Q58_GameController* g = load(2);
    ASSERT_TRUE(g);
    // Three crossings from level 2 and a fall: level 4, 500 points.
    for (bool success : {true, true, true, false}) g->ControlLevel(success);
    EXPECT_EQ(g->level, 4);
    EXPECT_EQ(g->levelsPlayedCount, 4);
    EXPECT_EQ(g->levelsPassedCount, 3);
    // Held at 9 and at 0, each still a level played.
    for (int i = 0; i < 7; ++i) g->ControlLevel(true);
    EXPECT_EQ(g->level, 9);
    for (int i = 0; i < 11; ++i) g->ControlLevel(false);
    EXPECT_EQ(g->level, 0);
    EXPECT_EQ(g->levelsPlayedCount, 22);
    for (int i = 0; i < 3; ++i) g->ControlLevel(true);
    g->ControlLevel(false);
    EXPECT_EQ(g->level, 2);
    // After the clock has run out, a crossing that ends changes nothing.
    engine::Ref<Q58_GameController> live(g);
    ASSERT_TRUE(rt->stepUntil([&] { return !live || live->playEnded(); }, 60 * 70));
    ASSERT_TRUE(live);
    g->ControlLevel(true);
    EXPECT_EQ(g->levelsPlayedCount, 26);
    EXPECT_EQ(g->level, 2);
    ASSERT_TRUE(stepUntilGameOver(10));
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 2);
    EXPECT_EQ(r->score, 300);
    EXPECT_EQ(r->stat, 13);
    EXPECT_EQ(lastStats(Q58_GameController::kGameId),
              (IQRealtimeDB::StatData{{"levelsPassed", int32_t(13)}, {"levelsFailed", int32_t(13)}, {"jumpCount", int32_t(0)}}));
}

TEST_F(Q58PlayerTest, ACrossingRaisesTheLevelAndTheFriendsDance) {
    Q58_GameController* g = load(5);
    ASSERT_TRUE(g);
    Q58_Player& p = player(g);
    // Stand the penguin before the finish lane and jump onto it.
    const float lastZ = g->finishCollider->transform()->position().z;
    p.transform()->setPosition({Q58_Player::startPos.x, Q58_Player::startPos.y, lastZ - Q58_Player::frontalJumpOffset});
    g->MoveForward();  // in the same frame: in the air before anything can find it off a floe
    ASSERT_TRUE(rt->stepUntil([&] { return p.isSucceed; }, 60));
    EXPECT_EQ(playedCount("Q58_PlayerSuccess"), 1);
    std::vector<Q58_Friend*> friends = engine::Engine::findObjectsOfType<Q58_Friend>();
    ASSERT_EQ(friends.size(), 2u);
    step(2);
    for (Q58_Friend* f : friends) EXPECT_TRUE(f->animator->isInState(Q58_Friend::isDancing));
    ASSERT_TRUE(rt->stepUntil([&] { return g->levelsPlayedCount == 1; }, 120));
    EXPECT_EQ(g->level, 6);
    EXPECT_EQ(g->levelsPassedCount, 1);
    EXPECT_FALSE(p.isSucceed);
    advance(2.5);
    for (Q58_Friend* f : friends) EXPECT_TRUE(f->animator->isInState(Q58_Friend::isIdling));
}

} // namespace
